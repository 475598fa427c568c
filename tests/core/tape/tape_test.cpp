/*
 * Checks the seconds-to-text conversion of times, the wording and results of tape entries, and the
 * list that holds them. The entry tests run field texts through the real calculator or fraction
 * rules, unwrap the successful result, and hand it to the entry builder with one fixed time. The
 * tape tests skip that path and use small made-up entries whose times double as labels. They
 * follow a tape through loading, adding, deleting and clearing, and compare its entries with the
 * pending changes, totals and edit counter it keeps beside them.
 */
#include "core/tape/tape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/calculator/calculator_entry.h"
#include "core/calculator/time_arithmetic.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"
#include "core/tape/tape_entry.h"

namespace tempovex {
namespace {

// The time given to the entries built from calculator and fraction results, so CheckEntries can
// compare it without a field in the case. It also stands in the table below, which ties the number
// to its text.
constexpr std::int64_t kMay1 = 1714566896;  // 2024-05-01T12:34:56Z

// The cases sit where calendar arithmetic tends to slip: -1 must fall back into the previous day,
// 2000 has a 29 February, and 1900 and 2100 have none. 4107542399 is the last second of February
// 2100, so the next one is already 1 March.
TEST(IsoTime, WritesAndReadsUtc) {
    struct TimeCase {
        std::int64_t time;
        const char* text;
    };
    // Worked out apart, by Python's calendar.timegm.
    const TimeCase cases[] = {
        {0, "1970-01-01T00:00:00Z"},
        {-1, "1969-12-31T23:59:59Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {kMay1, "2024-05-01T12:34:56Z"},
        {-2203891200, "1900-03-01T00:00:00Z"},
        {4107542399, "2100-02-28T23:59:59Z"},
        {kLatestEntryTime, "9999-12-31T23:59:59Z"},
        {kEarliestEntryTime, "0000-01-01T00:00:00Z"},
    };
    for (const TimeCase& c : cases) {
        // Both directions are checked per row, so two opposite errors cannot cancel out as they
        // could in a round trip alone.
        EXPECT_EQ(IsoTimeText(c.time), c.text) << c.time;
        EXPECT_EQ(ParseIsoTime(c.text), c.time) << c.text;
    }
    // Beyond the four-digit years, the nearest end.
    EXPECT_EQ(IsoTimeText(kLatestEntryTime + 1), "9999-12-31T23:59:59Z");
    EXPECT_EQ(IsoTimeText(kEarliestEntryTime - 1), "0000-01-01T00:00:00Z");
    // Every day and every second of a day through two leap years reads back.
    for (std::int64_t t = 946684800 - 86400; t < 946684800 + 5 * 366 * 86400; t += 86400 - 7) {
        // The step is 86393 seconds, seven short of a day, so no date is skipped and the time of
        // day slips back each round: 1999-12-31T00:00:00, then 23:59:53 that same day, then
        // 2000-01-01T23:59:46.
        EXPECT_EQ(ParseIsoTime(IsoTimeText(t)), t) << IsoTimeText(t);
    }
}

// The format is fixed in width and punctuation. "+024" fills the four places of the year and would
// get past a length check followed by a number parser that takes signs.
TEST(IsoTime, ReadsOnlyWhatItWrites) {
    for (const char* text : {
             "2024-02-30T00:00:00Z",
             "2023-02-29T00:00:00Z",
             "2024-13-01T00:00:00Z",
             "2024-00-01T00:00:00Z",
             "2024-05-01T24:00:00Z",
             "2024-05-01T12:60:00Z",
             "2024-05-01T12:34:60Z",
             "2024-05-01 12:34:56Z",
             "2024-05-01T12:34:56",
             "2024-05-01T12:34:56.5Z",
             "2024-5-01T12:34:56Z",
             "+024-05-01T12:34:56Z",
             "",
         }) {
        // An impossible date is refused, not rolled over: 2024-02-30 does not become 1 March.
        EXPECT_EQ(ParseIsoTime(text), std::nullopt) << text;
    }
}

struct EntryCase {
    TapeEntry entry;
    std::string operation;
    double result;
};

// Results are compared exactly, without a tolerance. That is why expected values such as 10.0 / 3
// are written as arithmetic and not as rounded decimals.
void CheckEntries(const std::vector<EntryCase>& cases) {
    for (const EntryCase& c : cases) {
        EXPECT_EQ(c.entry.operation, c.operation);
        EXPECT_EQ(c.entry.result, c.result) << c.operation;
        EXPECT_EQ(c.entry.time, kMay1) << c.operation;
    }
}

// The calculator's operator for the sign "=" is pressed under.
Operator OperatorOf(std::string_view sign) {
    if (sign == "+") return Operator::Add;
    if (sign == "-") return Operator::Subtract;
    if (sign == "x") return Operator::Multiply;
    // Whatever is not one of the three signs above counts as division, "/" included.
    return Operator::Divide;
}

// The calculator's result for these fields, as "=" gives it.
CalculationResult Calculated(const char* sign, const char* H1, const char* M1, const char* S1,
                             const char* H2, const char* M2, const char* S2, const char* K,
                             const char* separator = ".") {
    // std::get throws when Calculate returns something other than a result. The entries of a list
    // are built before CheckEntries runs, so one refused input stops the whole test instead of
    // failing one row.
    return std::get<CalculationResult>(
        Calculate({OperatorOf(sign), {H1, M1, S1}, {H2, M2, S2}, K}, separator));
}

TapeEntry FromCalculator(const char* sign, const char* H1, const char* M1, const char* S1,
                         const char* H2, const char* M2, const char* S2, const char* K,
                         const char* separator = ".") {
    // The separator goes to the calculation alone. The entry is made from the result, so its text
    // has a decimal point whichever separator the fields were read with.
    return CalculatorEntry(kMay1, Calculated(sign, H1, M1, S1, H2, M2, S2, K, separator));
}

TEST(CalculatorEntry, WritesTheSumOrProductAndItsResult) {
    // The text is rounded to seven decimals while the result keeps full precision. With &H10 hours
    // (16) and 59.99999999 seconds, the rounding carries into the minute and gives 16:01:00, yet
    // the result stays 57600 + 59.99999999.
    CheckEntries({
        {FromCalculator("+", "1", "30", "0", "0", "45", "30", ""), "1:30:00 + 0:45:30 = 2:15:30",
         8130},
        {FromCalculator("-", "2", "0", "0", "0", "45", "30", ""), "2:00:00 - 0:45:30 = 1:14:30",
         4470},
        {FromCalculator("x", "1", "0", "0", "", "", "", "2.5"), "1:00:00 x 2.5 = 2:30:00", 9000},
        // The result itself, not the seven places its fields show.
        {FromCalculator("/", "0", "0", "10", "", "", "", "3"), "0:00:10 / 3 = 0:00:03.3333333",
         10.0 / 3},
        // Each set as the duration it holds.
        {FromCalculator("+", "0", "90", "0", "0", "0", "75.5", ""),
         "1:30:00 + 0:01:15.5 = 1:31:15.5", 5475.5},
        // The locale's comma is read, and written as a point.
        {FromCalculator("x", "1", "0", "0,5", "", "", "", "2,5", ","),
         "1:00:00.5 x 2.5 = 2:30:01.25", 9001.25},
        // A set beyond the clock's limit is written in seconds.
        {FromCalculator("/", "0", "0", "9E+99", "", "", "", "1E+99"), "9E+99 Sec / 1E+99 = 0:00:09",
         9},
        // The operands as the fields' texts are read, whatever they look
        // like: minutes past 59, commas, a point where the locale writes a
        // comma, exponents, hexadecimal, decimals beyond the seventh.
        {FromCalculator("+", "0", "90", "00", "0", "0", "0", ""), "1:30:00 + 0:00:00 = 1:30:00",
         5400},
        {FromCalculator("+", "0", "0", "1,5", "0", "0", "0,25", "", ","),
         "0:00:01.5 + 0:00:00.25 = 0:00:01.75", 1.75},
        {FromCalculator("-", "1", "0", "0,5", "0", "0", "1.25", "", ","),
         "1:00:00.5 - 0:00:01.25 = 0:59:59.25", 3599.25},
        {FromCalculator("+", "1e2", "1E+1", "1D1", "0", "0", "0", ""),
         "100:10:10 + 0:00:00 = 100:10:10", 360610},
        {FromCalculator("+", "0", "0", "0.1234567", "0", "0", "1.123456789", ""),
         "0:00:00.1234567 + 0:00:01.1234568 = 0:00:01.2469135", 0.1234567 + 1.123456789},
        {FromCalculator("+", "&H10", "0", "59.99999999", "0", "0", "0", ""),
         "16:01:00 + 0:00:00 = 16:01:00", 57600 + 59.99999999},
        {FromCalculator("x", "1", "0", "0", "", "", "", "2.5e-1"), "1:00:00 x 0.25 = 0:15:00", 900},
        {FromCalculator("x", "1", "0", "0", "", "", "", "-0"), "1:00:00 x 0 = 0:00:00", 0},
        {FromCalculator("x", "0", "0", "1e-7", "", "", "", "1e5", ","),
         "0:00:00.0000001 x 100000 = 0:00:00.01", 1e-7 * 1e5},
        // The hidden second set has no part in the entry of "x" and "/".
        {FromCalculator("/", "1", "0", "0", "5", "7.5", "99", "7"), "1:00:00 / 7 = 0:08:34.2857143",
         3600.0 / 7},
    });
}

TEST(FractionEntries, WriteTheConversionAndItsDuration) {
    // The conversion and the entry get the same text, unit and separator, so both must read the
    // value alike: "1,75" with a comma is 1.75 hours, or 6300 seconds.
    const auto converted = [](const char* value, ConverterUnit unit, const char* separator = ".") {
        return ConverterEntry(kMay1, value, unit,
                              std::get<ConverterResult>(ConvertFraction(value, unit, separator)),
                              separator);
    };
    // The opposite direction, from hours, minutes and seconds to one number. The unit changes the
    // text but not the stored result: 1:30:00 reads as 1.5, 90 or 5400, and the result is 5400
    // seconds each time.
    const auto created = [](const char* h, const char* m, const char* s, CreatorUnit unit,
                            const char* separator = ".") {
        return CreatorEntry(kMay1, h, m, s, unit,
                            std::get<CreatorResult>(CreateFraction(h, m, s, unit, separator)),
                            separator);
    };
    CheckEntries({
        {converted("1.75", ConverterUnit::Hours), "1.75 Hrs = 1:45:00", 6300},
        {converted("90", ConverterUnit::Minutes), "90 Min = 1:30:00", 5400},
        {converted("1,75", ConverterUnit::Hours, ","), "1.75 Hrs = 1:45:00", 6300},
        // The value's duration, not its fields' "12.44440", cut to eight
        // characters.
        {converted("0.00345678", ConverterUnit::Hours), "0.00345678 Hrs = 0:00:12.444408",
         3600 * 0.00345678},
        {created("1", "30", "0", CreatorUnit::Hours), "1:30:00 = 1.5 Hrs", 5400},
        {created("1", "30", "0", CreatorUnit::Minutes), "1:30:00 = 90 Min", 5400},
        {created("1", "30", "0", CreatorUnit::Seconds), "1:30:00 = 5400 Sec", 5400},
        {created("0", "0", "1,5", CreatorUnit::Seconds, ","), "0:00:01.5 = 1.5 Sec", 1.5},
        {created("0", "0", "9E+99", CreatorUnit::Seconds), "9E+99 Sec = 9E+99 Sec", 9e99},
    });
}

TEST(EntryLine, ShowsTheOperationAndEveryFormInTheLocale) {
    const TapeEntry sum = FromCalculator("+", "1", "30", "0", "0", "45", "30", "");
    // The bracket repeats the result as clock time, hours, minutes and seconds: 8130 / 3600 is
    // 2.258333333 and 8130 / 60 is 135.5.
    EXPECT_EQ(EntryLine(sum, "."),
              "1:30:00 + 0:45:30 = 2:15:30  [2:15:30; 2.258333333 Hrs; 135.5 Min; 8130 Sec]");
    const TapeEntry product = FromCalculator("x", "1", "0", "0", "", "", "", "2,5", ",");
    // The comma returns only for display: the entry's own text holds "2.5", and the separator
    // passed here turns it into "2,5".
    EXPECT_EQ(EntryLine(product, ","),
              "1:00:00 x 2,5 = 2:30:00  [2:30:00; 2,5 Hrs; 150 Min; 9000 Sec]");
    EXPECT_EQ(product.TimeText(), "2024-05-01T12:34:56Z");
}

// The time is also written into the operation, so a failed comparison shows which entry is meant.
// The default result of 60 makes a total easy to foresee.
TapeEntry Entry(std::int64_t time, double result = 60) {
    return {time, "entry " + std::to_string(time), result};
}

// Covers the times from `from` up to but not including `from + count`: Entries(0, 3) holds 0, 1
// and 2.
std::vector<TapeEntry> Entries(std::int64_t from, std::int64_t count) {
    std::vector<TapeEntry> entries;
    for (std::int64_t t = from; t < from + count; ++t) entries.push_back(Entry(t));
    return entries;
}

// Results come newest last; an entry brought back by Undo takes its place
// by time, after the entries of its second, and takes its removal back.
TEST(Tape, AddsInOrderOfTime) {
    Tape tape;
    tape.Load(Entries(0, 3));
    tape.Add(Entry(3));
    EXPECT_EQ(tape.Entries(), Entries(0, 4));
    // Delete takes positions, not times. The two agree here because the loaded times start at 0
    // without gaps.
    const std::size_t second[] = {1};
    const std::vector<TapeEntry> gone = tape.Delete(second);
    EXPECT_EQ(gone, std::vector{Entry(1)});
    EXPECT_EQ(tape.Changes().removed, std::vector{Entry(1)});
    tape.Add(Entry(1));
    EXPECT_EQ(tape.Entries(), Entries(0, 4));
    // Entry(1) is missing from the added list because its return cancelled the pending removal.
    // The loaded entries are missing too, since loading is not a change to be written.
    EXPECT_EQ(tape.Changes().added, std::vector{Entry(3)});
    EXPECT_TRUE(tape.Changes().removed.empty());

    TapeEntry sameSecond = Entry(1);
    sameSecond.operation = "later in that second";
    tape.Add(sameSecond);
    // Position 2 is right after Entry(0) and Entry(1): a newcomer goes behind those that share its
    // second.
    EXPECT_EQ(tape.Entries()[2], sameSecond);
    EXPECT_EQ(tape.Entries().size(), 5u);
    // Many at once land as one at a time would, the tape's own first within
    // a second.
    Tape many;
    many.Load({Entry(1), Entry(3), Entry(5)});
    TapeEntry alsoThree = Entry(3);
    alsoThree.operation = "also 3";
    // The batch is deliberately out of order, and one of its entries shares its second with a
    // loaded one.
    many.Add(std::vector{Entry(6), alsoThree, Entry(0)});
    EXPECT_EQ(many.Entries(),
              (std::vector{Entry(0), Entry(1), Entry(3), alsoThree, Entry(5), Entry(6)}));
    EXPECT_EQ(many.Changes().added.size(), 3u);
    EXPECT_EQ(many.Total(), 6 * 60);

    // Nothing is cut from the tape in memory: the file's limit archives.
    Tape big;
    big.Load(Entries(0, static_cast<std::int64_t>(kTapeLimit) + 5));
    big.Add(Entry(static_cast<std::int64_t>(kTapeLimit) + 5));
    // The limit plus 5 were loaded and one was added, so neither Load nor Add trims.
    EXPECT_EQ(big.Entries().size(), kTapeLimit + 6);
}

TEST(Tape, DeletesAndClearsAndRemembersWhatWent) {
    Tape tape;
    tape.Load(Entries(0, 4));
    tape.Add(Entry(4));
    tape.Add(Entry(5));
    // Positions refer to the tape as it was before the call, so removing 0 does not shift what 2
    // and 5 mean. The repeated 2 counts once, and 99, past the end, is ignored.
    const std::vector<std::size_t> chosen = {0, 2, 2, 5, 99};
    EXPECT_EQ(tape.Delete(chosen), (std::vector{Entry(0), Entry(2), Entry(5)}));
    EXPECT_EQ(tape.Entries(), (std::vector{Entry(1), Entry(3), Entry(4)}));
    // An entry added and deleted before a write is not written at all.
    EXPECT_EQ(tape.Changes().added, std::vector{Entry(4)});
    // Entry(5) is in neither list: it was added after the load and went again before any write.
    EXPECT_EQ(tape.Changes().removed, (std::vector{Entry(0), Entry(2)}));

    tape.Clear();
    EXPECT_TRUE(tape.Entries().empty());
    EXPECT_TRUE(tape.Changes().added.empty());
    // Clear appends to the earlier removals. Entry(4) is left out because it was still waiting to
    // be added, so its addition is simply dropped.
    EXPECT_EQ(tape.Changes().removed, (std::vector{Entry(0), Entry(2), Entry(1), Entry(3)}));

    // Load replaces the entries and also discards the pending changes.
    tape.Load(Entries(7, 2));
    EXPECT_TRUE(tape.Changes().Empty());
}

TEST(Tape, TotalsAndAveragesTheResults) {
    Tape tape;
    EXPECT_EQ(tape.Total(), 0);
    // An empty tape has a total of 0 but no average, as there is no count to divide by.
    EXPECT_EQ(tape.Average(), std::nullopt);
    tape.Add(Entry(1, 5400));
    tape.Add(Entry(2, 2730.5));
    // A result of zero still counts as an entry, so the divisor below is 3. The values are
    // multiples of one half, which doubles hold exactly.
    tape.Add(Entry(3, 0));
    EXPECT_EQ(tape.Total(), 8130.5);
    EXPECT_EQ(tape.Average(), 8130.5 / 3);
    const std::vector<std::size_t> first = {0};
    tape.Delete(first);
    EXPECT_EQ(tape.Total(), 2730.5);
    EXPECT_EQ(tape.Average(), 2730.5 / 2);
    tape.Clear();
    EXPECT_EQ(tape.Average(), std::nullopt);
    EXPECT_EQ(tape.Total(), 0);
}

// Edits counts the changes that are more than entries at the end, which a
// list showing the tape must write again whole.
TEST(Tape, CountsTheEditsThatAreNotAtTheEnd) {
    // These two share a time with a loaded entry and differ only in their operation, which makes
    // the order within one second visible.
    TapeEntry alsoTwo = Entry(2);
    alsoTwo.operation = "also 2";
    TapeEntry stillTwo = Entry(2);
    stillTwo.operation = "still 2";
    struct Case {
        const char* name;
        std::function<void(Tape&)> change;
        bool edit;
    };
    // Each change runs on a tape holding the times 0 and 2. Time 1 lands between them and is an
    // edit, while 2, 3 and 4 go to the end and are not.
    const Case cases[] = {
        {"a newer entry", [](Tape& t) { t.Add(Entry(3)); }, false},
        {"one of the last second", [&](Tape& t) { t.Add(alsoTwo); }, false},
        {"an older one", [](Tape& t) { t.Add(Entry(1)); }, true},
        {"newer ones at once",
         [](Tape& t) {
             // Given newest first, yet no edit: once sorted, 3 and 4 both follow the existing 2.
             t.Add(std::vector{Entry(4), Entry(3)});
         },
         false},
        {"ones of the last second at once",
         [&](Tape& t) {
             t.Add(std::vector{alsoTwo, stillTwo});
         },
         false},
        {"an older one among them",
         [](Tape& t) {
             // One entry that lands in the middle makes the whole batch an edit, even though 4
             // belongs at the end.
             t.Add(std::vector{Entry(4), Entry(1)});
         },
         true},
        {"a deletion", [](Tape& t) { t.Delete(std::vector<std::size_t>{0}); }, true},
        {"a deletion of nothing", [](Tape& t) { t.Delete(std::vector<std::size_t>{7}); }, false},
        {"a clear", [](Tape& t) { t.Clear(); }, true},
        {"the same entries loaded",
         [](Tape& t) {
             t.Load({Entry(0), Entry(2)});
         },
         false},
        {"other entries loaded", [](Tape& t) { t.Load({Entry(0)}); }, true},
    };
    for (const Case& c : cases) {
        Tape tape;
        tape.Load({Entry(0), Entry(2)});
        // Read after the load, so whatever loading does to the counter stays out of the
        // comparison. The check below asks whether the counter moved, not by how much.
        const std::uint64_t before = tape.Edits();
        c.change(tape);
        EXPECT_EQ(tape.Edits() != before, c.edit) << c.name;
    }
    Tape empty;
    empty.Clear();
    empty.Add(std::vector{Entry(1)});
    // Clearing an empty tape removes nothing, and a first entry lands at the end, so the counter
    // stays at 0.
    EXPECT_EQ(empty.Edits(), 0u);

    // Entries of one second brought at once keep their order.
    Tape tape;
    tape.Load({Entry(0)});
    tape.Add(std::vector{alsoTwo, stillTwo});
    EXPECT_EQ(tape.Entries(), (std::vector{Entry(0), alsoTwo, stillTwo}));
}

}  // namespace
}  // namespace tempovex
