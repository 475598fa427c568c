/*
 * Table tests for reading a pasted text as a duration, for telling a plain number from a duration,
 * and for deciding what a paste does to a field. The parsing tests pass rows of text, separator
 * and expected parts to Check, which writes both sides in one string format and compares them.
 * That string leaves out the total in seconds, so a test of its own compares the total. The paste
 * tests compare whole outcomes: filled fields, a refusal with its message, or a paste left as
 * typed. The tests share no state and need no order.
 */
#include "core/duration/duration_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace tempovex {
namespace {

// Goes in the hours place of a row whose text must be refused. Check tells the two kinds of row
// apart by this null pointer, so a row that expects a reading needs an hours text even for zero
// hours.
constexpr const char* kRefused = nullptr;

struct ParseCase {
    const char* text;
    const char* separator;
    // Hours, minutes and seconds as pasted, or kRefused.
    const char* hours;
    // The empty defaults let a refused row end after kRefused, where Check reads neither of these
    // two.
    const char* minutes = "";
    const char* seconds = "";
};

// Gives a parse result the same shape as the expected text in Check. The text for a refusal has no
// bars, so it cannot be mistaken for fields. totalSeconds is not part of it, so a wrong total does
// not fail the tests that use Check.
std::string Show(const std::optional<DurationFields>& fields) {
    if (!fields) return "not a duration";
    return fields->hours + " | " + fields->minutes + " | " + fields->seconds;
}

void Check(const ParseCase& c) {
    const std::optional<DurationFields> got = ParseDuration(c.text, c.separator);
    // The null test must come first, because making a std::string from a null pointer is
    // undefined.
    const std::string want =
        c.hours ? std::string(c.hours) + " | " + c.minutes + " | " + c.seconds : "not a duration";
    // EXPECT_EQ does not end the test, so the caller's loop goes on and one run reports each
    // failing row.
    EXPECT_EQ(Show(got), want) << "text \"" << c.text << "\" separator \"" << c.separator << "\"";
}

TEST(ParseDuration, ReadsClockTexts) {
    // Some literals are split after a byte escape because a hex escape takes in every hex digit
    // that follows: without the split, the digits 25 would become part of the escape.
    const ParseCase cases[] = {
        {"1:30:00", ".", "1", "30", "0"},
        {"1:30:00.25", ".", "1", "30", "0.25"},
        {"01:30", ".", "1", "30", "0"},
        {"1:30:5", ".", "1", "30", "5"},
        {"1:5:07", ".", "1", "5", "7"},
        {"0:00:00", ".", "0", "0", "0"},
        {"0:00", ".", "0", "0", "0"},
        {"123:05:07", ".", "123", "5", "7"},
        {"0001:00:00", ".", "1", "0", "0"},
        // Leading zeros are no significant digits.
        {"00000000000001:00:00", ".", "1", "0", "0"},
        // The locale's separator or a point; a comma only where the locale
        // writes one, so "1:30:00,25" is no duration in a point locale.
        {"1:30:00,25", ",", "1", "30", "0,25"},
        {"1:30:00.25", ",", "1", "30", "0,25"},
        {"1:30:00,25", ".", kRefused},
        {"1:30:00\xD9\xAB"
         "25",
         "\xD9\xAB", "1", "30",
         "0\xD9\xAB"
         "25"},
        // Seven decimals, halves to even, carried through the minutes and
        // hours.
        {"0:00:00.1234567", ".", "0", "0", "0.1234567"},
        {"0:00:00.12345675", ".", "0", "0", "0.1234568"},
        {"0:00:00.12345665", ".", "0", "0", "0.1234566"},
        {"0:00:00.123456650000000000001", ".", "0", "0", "0.1234567"},
        {"0:00:00.00000005", ".", "0", "0", "0"},
        {"0:59:59.99999995", ".", "1", "0", "0"},
        {"0:00:00.000", ".", "0", "0", "0"},
        // The largest clock text read and the first one refused.
        {"99999:59:59.9999999", ".", "99999", "59", "59.9999999"},
        {"99999:59:59.99999995", ".", kRefused},
        {"100000:00:00", ".", kRefused},
        {"99999999999999999999:00:00", ".", kRefused},
        // Minutes and seconds of a clock are below 60 and one or two digits.
        {"1:60:00", ".", kRefused},
        {"1:30:60", ".", kRefused},
        {"1:99", ".", kRefused},
        {"1:030:00", ".", kRefused},
        {"1:30:000", ".", kRefused},
        // Only the seconds have decimals; "1:30.5" could as well be a
        // stopwatch's minutes and seconds.
        {"1.5:30", ".", kRefused},
        {"1:30.5", ".", kRefused},
        {"1:30:00.", ".", kRefused},
        {"1:30:.5", ".", kRefused},
        {"1:30:", ".", kRefused},
        {":30", ".", kRefused},
        {"1::30", ".", kRefused},
        {"1:30:00:00", ".", kRefused},
        {"1 : 30", ".", kRefused},
        {"1:30 PM", ".", kRefused},
        {"1:30:00\n2:00:00", ".", kRefused},
        // No tool takes a negative duration.
        {"-1:30:00", ".", kRefused},
        {"+1:30:00", ".", kRefused},
    };
    for (const ParseCase& c : cases) Check(c);
}

// A last number without a unit takes the next smaller one: 1h30.5 is 30.5 minutes, so 1:30:30, and
// 2d3 is 2 * 24 + 3 = 51 hours. After seconds there is no smaller unit, so 1s30 is refused. The
// first number may exceed its place, as in 90m, but later ones may not. Decimals that are all zero
// do not count as decimals, which is why 1.0h 30m is read and 1.5h 30m is not.
TEST(ParseDuration, ReadsUnits) {
    // Two rows show rounding at the edges. 1e-10h is 0.00000036 s, or 3.6 ten-millionths, and
    // gives 0.0000004. 99999.99999999999h is only 0.000000036 s short of 100,000 hours, rounds up
    // to the limit and is refused.
    const ParseCase cases[] = {
        {"1h 30m 5s", ".", "1", "30", "5"},
        {"1h30m5s", ".", "1", "30", "5"},
        {"1 h 30 m", ".", "1", "30", "0"},
        {"1H 30M 5S", ".", "1", "30", "5"},
        {"1 hr 30 mins", ".", "1", "30", "0"},
        {"2 hours 15 minutes 30 seconds", ".", "2", "15", "30"},
        {"1 Hour 1 Minute 1 Second", ".", "1", "1", "1"},
        {"2 DAYS 3 HOURS", ".", "51", "0", "0"},
        {"1 Day 1 Hr", ".", "25", "0", "0"},
        {"1.75 Hrs", ".", "1", "45", "0"},
        {"90 Min", ".", "1", "30", "0"},
        {"5400 Sec", ".", "1", "30", "0"},
        {"1h30", ".", "1", "30", "0"},
        {"1h 30", ".", "1", "30", "0"},
        {"1m30", ".", "0", "1", "30"},
        {"1h30.5", ".", "1", "30", "30"},
        {"90m", ".", "1", "30", "0"},
        {"1.5h", ".", "1", "30", "0"},
        {".5h", ".", "0", "30", "0"},
        {"5400s", ".", "1", "30", "0"},
        {"90m 30s", ".", "1", "30", "30"},
        // Days become hours.
        {"2d 3h", ".", "51", "0", "0"},
        {"2d3", ".", "51", "0", "0"},
        {"1d2", ".", "26", "0", "0"},
        {"1.5d", ".", "36", "0", "0"},
        {"2 days 3:00:00", ".", "51", "0", "0"},
        {"1 day 3:15:30.5", ".", "27", "15", "30.5"},
        {"1d 23:59", ".", "47", "59", "0"},
        // The locale's separator or a point.
        {"1,5h", ",", "1", "30", "0"},
        {"1.5h", ",", "1", "30", "0"},
        {"1,5h", ".", kRefused},
        {"0,5s", ",", "0", "0", "0,5"},
        // Read exactly, not through a double: 1.1 h is 3960 s, not a hair
        // more.
        {"1.1h", ".", "1", "6", "0"},
        {"0.1h", ".", "0", "6", "0"},
        {"1.333333h", ".", "1", "19", "59.9988"},
        {"0.00000015s", ".", "0", "0", "0.0000002"},
        {"0.000000051s", ".", "0", "0", "0.0000001"},
        // An exponent, as the program writes very small and very large
        // numbers.
        {"5E-05 Min", ".", "0", "0", "0.003"},
        {"1e3s", ".", "0", "16", "40"},
        {"1.5E+3 Sec", ".", "0", "25", "0"},
        {"1E-99999 h", ".", "0", "0", "0"},
        {"1e-10h", ".", "0", "0", "0.0000004"},
        {"1e+12h", ".", kRefused},
        {"1E+99 Sec", ".", kRefused},
        {"2e", ".", kRefused},
        // An e without digits after it is no exponent, and no unit either.
        {"1eh", ".", kRefused},
        {"1e-h", ".", kRefused},
        {"1e+s", ".", kRefused},
        // Limits: below 100,000 hours.
        {"99999h 59m 59.9999999s", ".", "99999", "59", "59.9999999"},
        {"100000h", ".", kRefused},
        {"6000000m", ".", kRefused},
        {"99999.99999999999h", ".", kRefused},
        {"4166d 15h", ".", "99999", "0", "0"},
        {"99999999999999999999h", ".", kRefused},
        {"01234567890123h", ".", kRefused},
        {"1234567890123s", ".", kRefused},
        // A later number is below its place, as on a clock.
        {"1h 60m", ".", kRefused},
        {"1h 59.5m", ".", "1", "59", "30"},
        {"2d 24h", ".", kRefused},
        {"1 day 24:00:00", ".", kRefused},
        {"1m 60s", ".", kRefused},
        // Each unit once, largest first.
        {"1h 1h", ".", kRefused},
        {"30m 1h", ".", kRefused},
        {"1h 30m 1h", ".", kRefused},
        {"1h 30m 1m", ".", kRefused},
        {"1s30", ".", kRefused},
        {"1h 3:00", ".", kRefused},
        // Only the last number has decimals.
        {"1.5h 30m", ".", kRefused},
        {"1.5d 3:00:00", ".", kRefused},
        {"1.0h 30m", ".", "1", "30", "0"},
        // Anything else.
        {"5.h", ".", kRefused},
        {"h", ".", kRefused},
        {"1x", ".", kRefused},
        {"1 hours ago", ".", kRefused},
        {"1h, 30m", ".", kRefused},
        {"1h 30 15", ".", kRefused},
        {"-1h", ".", kRefused},
        {"1h -30m", ".", kRefused},
    };
    for (const ParseCase& c : cases) Check(c);
}

// The no-break space counts as a blank both around the text and between its parts, and the
// full-width colon and the ratio sign count as colons.
TEST(ParseDuration, IgnoresBlanksAroundAndReadsWideColons) {
    const ParseCase cases[] = {
        {" 1:30:00 ", ".", "1", "30", "0"},
        {"1:30:00\n", ".", "1", "30", "0"},
        {"\t1:30:00\r\n", ".", "1", "30", "0"},
        {"\n1h 30m\n", ".", "1", "30", "0"},
        {"\xC2\xA0"
         "1:30\xC2\xA0",
         ".", "1", "30", "0"},
        {"1h\xC2\xA0"
         "30m",
         ".", "1", "30", "0"},
        {"1\xEF\xBC\x9A"
         "30\xEF\xBC\x9A"
         "00",
         ".", "1", "30", "0"},
        {"1\xE2\x88\xB6"
         "30",
         ".", "1", "30", "0"},
        // A plain number and nothing at all are no durations.
        {"5400", ".", kRefused},
        {"1.5", ".", kRefused},
        {"", ".", kRefused},
        {" \n", ".", kRefused},
    };
    for (const ParseCase& c : cases) Check(c);
}

// The totals are compared for exact equality, without a tolerance, so a total added up with
// floating-point error would fail. The row 2d 3h expects 51 * 3600 = 183600.
TEST(ParseDuration, GivesTheTotalOfTheFields) {
    struct TotalCase {
        const char* text;
        double total;
    };
    const TotalCase cases[] = {
        {"1:30:00", 5400},
        {"1:30:00.25", 5400.25},
        {"2d 3h", 183600},
        {"0:00:00.1", 0.1},
        {"99999:59:59.9999999", 359999999.9999999},
    };
    for (const TotalCase& c : cases) {
        const std::optional<DurationFields> fields = ParseDuration(c.text);
        // Reading through an empty optional is undefined, so a refused text has to end the test
        // here; the rows after it then do not run.
        ASSERT_TRUE(fields) << c.text;
        EXPECT_EQ(fields->totalSeconds, c.total) << c.text;
    }
}

// A sign, a bare leading or trailing point and an exponent with digits belong to a number here,
// though ParseDuration refuses a sign and the text 5.h. Blanks are ignored around the number but
// not inside it, so 1 000 is not plain.
TEST(IsPlainNumber, TellsOneNumberFromADuration) {
    struct PlainCase {
        const char* text;
        const char* separator;
        bool plain;
    };
    const PlainCase cases[] = {
        {"5", ".", true},     {" 5 \r\n", ".", true}, {"-2", ".", true},     {"+2", ".", true},
        {"1.5", ".", true},   {".5", ".", true},      {"5.", ".", true},     {"1,5", ",", true},
        {"1.5", ",", true},   {"1,5", ".", false},    {"1E+15", ".", true},  {"5e-05", ".", true},
        {"1e", ".", false},   {".", ".", false},      {"-", ".", false},     {"--1", ".", false},
        {"", ".", false},     {"1:30", ".", false},   {"1h", ".", false},    {"1d2", ".", false},
        {"&H1F", ".", false}, {"1 000", ".", false},  {"12abc", ".", false},
    };
    for (const PlainCase& c : cases) {
        EXPECT_EQ(IsPlainNumber(c.text, c.separator), c.plain)
            << "text \"" << c.text << "\" separator \"" << c.separator << "\"";
    }
}

// Blank text is not a plain number, yet it pastes as typed instead of being refused. The same 1,5
// is a number with a comma as separator and a refusal with the default one. Wrapping the expected
// value in PasteOutcome makes the comparison cover both the kind of outcome and its contents.
TEST(ReadPaste, FillsTheSetOrPastesAsBeforeOrRefuses) {
    EXPECT_EQ(ReadPaste("5"), PasteOutcome(PasteAsTyped{}));
    EXPECT_EQ(ReadPaste("1,5", ","), PasteOutcome(PasteAsTyped{}));
    EXPECT_EQ(ReadPaste(""), PasteOutcome(PasteAsTyped{}));
    EXPECT_EQ(ReadPaste(" \n"), PasteOutcome(PasteAsTyped{}));
    EXPECT_EQ(ReadPaste("1:30:00,5", ","), PasteOutcome(DurationFields{"1", "30", "0,5", 5400.5}));
    EXPECT_EQ(ReadPaste("abc"), PasteOutcome(Refusal{"Not A Duration: abc", false}));
    EXPECT_EQ(ReadPaste("1,5"), PasteOutcome(Refusal{"Not A Duration: 1,5", false}));
    EXPECT_EQ(ReadPaste("1:60:00"), PasteOutcome(Refusal{"Not A Duration: 1:60:00", false}));
}

// A row of the Tape stands for its result only as its window writes it.
TEST(ReadPaste, ReadsARowOfTheTapeAsItsResult) {
    // Two clock texts stand before the result in this row, so getting 2:15:30 shows that the first
    // form in the brackets is read, not the first duration in the text.
    const std::string row =
        "1:30:00 + 0:45:30 = 2:15:30  [2:15:30; 2.258333333 Hrs; 135.5 Min; 8130 Sec]";
    EXPECT_EQ(ReadPaste(row), PasteOutcome(DurationFields{"2", "15", "30", 8130}));
    EXPECT_EQ(ReadPaste("x  [0:00:00.25]"), PasteOutcome(DurationFields{"0", "0", "0.25", 0.25}));
    // Each of these breaks one condition: a single row, some text before the brackets, two blanks
    // before them, a closing bracket, and a duration inside.
    const std::string others[] = {row + "\n" + row, "  [2:15:30]", "x [2:15:30]", "x  [2:15:30",
                                  "x  [soon]"};
    for (const std::string& other : others) {
        const PasteOutcome got = ReadPaste(other);
        const auto* refusal = std::get_if<Refusal>(&got);
        // The pointer is null when the outcome is not a refusal, so this must stop the test before
        // the message is read.
        ASSERT_TRUE(refusal) << other;
        // Only the start is compared, since a long paste is cut in the message.
        EXPECT_TRUE(refusal->message.starts_with("Not A Duration: ")) << other;
    }
}

// The length is a limit on the trimmed text in characters, and a longer text is refused, not cut:
// 1.55 does not become 1.5. The full-width row has nine bytes but three characters, and it is kept
// as plain ASCII. +2024 and 9:3:0 fit their lengths, so it is their form that is refused.
TEST(ReadNumberPaste, TakesWhatTheFieldReadsWholeOrNothing) {
    struct NumberCase {
        const char* text;
        FieldReads reads;
        std::size_t length;
        const char* kept;  // the field's text afterwards, or nullptr: refused
    };
    const NumberCase cases[] = {
        {"1.5", FieldReads::Number, 3, "1.5"},
        {" -2E+3 \n", FieldReads::Number, 5, "-2E+3"},
        {"1.55", FieldReads::Number, 3, nullptr},
        {"1:30", FieldReads::Number, 6, nullptr},
        {"\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95", FieldReads::Number, 3, "1.5"},
        {"2024", FieldReads::Digits, 4, "2024"},
        {"+2024", FieldReads::Digits, 5, nullptr},
        {"9:30", FieldReads::Time, 5, "9:30"},
        {":30", FieldReads::Time, 5, nullptr},
        {"9:3:0", FieldReads::Time, 5, nullptr},
    };
    for (const NumberCase& c : cases) {
        const NumberPasteOutcome want =
            c.kept ? NumberPasteOutcome(std::string(c.kept)) : NumberPasteOutcome(PasteRefused{});
        EXPECT_EQ(ReadNumberPaste(c.text, c.reads, c.length), want) << c.text;
    }
    EXPECT_EQ(ReadNumberPaste(" \r\n", FieldReads::Digits, 4), NumberPasteOutcome(PasteAsTyped{}));
}

// Blanks at both ends go, and a tab or a line end becomes one space, with a carriage return and
// line feed pair counting as one line end.
TEST(NotADurationMessage, ShowsThePasteOnOneShortLine) {
    EXPECT_EQ(NotADurationMessage("  one\r\ntwo\tthree\n"), "Not A Duration: one two three");
    EXPECT_EQ(NotADurationMessage("one\ntwo\rthree"), "Not A Duration: one two three");
    // A line feed and then a carriage return are two line ends.
    EXPECT_EQ(NotADurationMessage("one\n\rtwo"), "Not A Duration: one  two");
    const std::string fortyOne(41, 'x');
    EXPECT_EQ(NotADurationMessage(fortyOne),
              "Not A Duration: " + std::string(40, 'x') + "\xE2\x80\xA6");
    // Exactly 40 characters stay whole; the ellipsis appears from the 41st on.
    EXPECT_EQ(NotADurationMessage(std::string(40, 'x')), "Not A Duration: " + std::string(40, 'x'));
    // Characters, not bytes, are counted: 41 two-byte letters.
    std::string umlauts;
    for (int i = 0; i < 41; ++i) umlauts += "\xC3\xBC";
    // 80 bytes are 40 of these letters. A cut counted in bytes would keep only 20 of them.
    EXPECT_EQ(NotADurationMessage(umlauts),
              "Not A Duration: " + umlauts.substr(0, 80) + "\xE2\x80\xA6");
}

}  // namespace
}  // namespace tempovex
