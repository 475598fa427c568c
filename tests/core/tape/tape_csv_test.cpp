#include "core/tape/tape_csv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/tape/tape.h"
#include "core/tape/tape_merge.h"

namespace tempovex {
namespace {

constexpr std::int64_t kMay1 = 1714566896;  // 2024-05-01T12:34:56Z
const std::string kHeader = "Time Of Entry,Operation,Result h:mm:ss,Hours,Minutes,Seconds\r\n";
const std::string kRow =
    "2024-05-01T12:34:56Z,1:30:00 + 0:45:30 = 2:15:30,2:15:30,2.258333333,135.5,8130\r\n";

std::string Show(const TapeReading& reading) {
    if (const auto* damage = std::get_if<TapeDamage>(&reading)) {
        std::ostringstream out;
        out << *damage;
        return out.str();
    }
    return std::to_string(std::get<std::vector<TapeEntry>>(reading).size()) + " entries";
}

TEST(TapeCsv, WritesTheHeaderAndOneRowAnEntry) {
    const std::vector<TapeEntry> entries = {
        {kMay1, "1:30:00 + 0:45:30 = 2:15:30", 8130},
        {kMay1 + 1, "0:00:10 / 3 = 0:00:03.3333333", 3.3333333},
        {kMay1 + 2, "a \"quoted\", two-part\r\noperation", 1e99},
    };
    EXPECT_EQ(TapeCsv(entries),
              kHeader + kRow +
                  "2024-05-01T12:34:57Z,0:00:10 / 3 = 0:00:03.3333333,0:00:03.3333333,"
                  "0.000925926,0.055555555,3.3333333\r\n"
                  "2024-05-01T12:34:58Z,\"a \"\"quoted\"\", two-part\r\noperation\",,"
                  "2.77777777777778E+95,1.66666666666667E+97,1e+99\r\n");
    EXPECT_EQ(TapeCsv({}), kHeader);
}

TEST(TapeCsv, ReadsBackTheSameEntries) {
    std::vector<TapeEntry> entries = {
        {kMay1, "1:30:00 + 0:45:30 = 2:15:30", 8130},
        {kMay1, "1:30:00 + 0:45:30 = 2:15:30", 8130},
        {0, "", 0},
        {kLatestEntryTime, "\"", 359999999.9999999},
        {kEarliestEntryTime, ",,,", 1e-7},
        {-1, "\r\n\n", 5e-324},
        {kMay1, "\xC3\xBC \xE2\x88\xB6 \xF0\x9F\x98\x80", 1.7976931348623157e308},
    };
    std::mt19937_64 random(4180);
    for (int i = 0; i < 200; ++i) {
        const auto units = static_cast<double>(random() % 3600000000000000);
        entries.push_back({kMay1 + i, "random " + std::to_string(i), units / 1e7});
    }
    const TapeReading reading = ReadTapeCsv(TapeCsv(entries));
    ASSERT_TRUE(std::holds_alternative<std::vector<TapeEntry>>(reading)) << Show(reading);
    EXPECT_EQ(std::get<std::vector<TapeEntry>>(reading), entries);
}

TEST(TapeCsv, ReadsWhatEditorsAndOtherProgramsMayLeave) {
    const TapeEntry entry{kMay1, "1:30:00 + 0:45:30 = 2:15:30", 8130};
    const std::string rowLf =
        "2024-05-01T12:34:56Z,1:30:00 + 0:45:30 = 2:15:30,2:15:30,2.258333333,135.5,8130\n";
    const std::string headerLf = "Time Of Entry,Operation,Result h:mm:ss,Hours,Minutes,Seconds\n";
    const std::string rowQuoted =
        "\"2024-05-01T12:34:56Z\",\"1:30:00 + 0:45:30 = 2:15:30\",\"2:15:30\",\"2.258333333\","
        "\"135.5\",\"8130\"\r\n";
    const std::string rowOtherForms =
        "2024-05-01T12:34:56Z,1:30:00 + 0:45:30 = 2:15:30,02:15:30,2.25833333333,135.50,8.13e3\r\n";
    struct GoodCase {
        const char* name;
        std::string file;
        std::vector<TapeEntry> entries;
    };
    const GoodCase cases[] = {
        {"empty", "", {}},
        {"header only", kHeader, {}},
        {"byte order mark", "\xEF\xBB\xBF" + kHeader + kRow, {entry}},
        {"line feeds alone", headerLf + rowLf, {entry}},
        {"no last line break", kHeader + kRow.substr(0, kRow.size() - 2), {entry}},
        {"every field quoted", kHeader + rowQuoted, {entry}},
        {"numbers written otherwise", kHeader + rowOtherForms, {entry}},
    };
    for (const GoodCase& c : cases) {
        const TapeReading reading = ReadTapeCsv(c.file);
        ASSERT_TRUE(std::holds_alternative<std::vector<TapeEntry>>(reading))
            << c.name << ": " << Show(reading);
        EXPECT_EQ(std::get<std::vector<TapeEntry>>(reading), c.entries) << c.name;
    }
}

// A row with the given fields in place of the good row's.
std::string RowWith(const char* time, const char* clock, const char* hours, const char* minutes,
                    const char* seconds) {
    return std::string(time) + ",1:30:00 + 0:45:30 = 2:15:30," + clock + "," + hours + "," +
           minutes + "," + seconds + "\r\n";
}

std::string Good(const char* seconds) {
    return RowWith("2024-05-01T12:34:56Z", "2:15:30", "2.258333333", "135.5", seconds);
}

TEST(TapeCsv, ReportsEveryDamageAndReadsNothingOfIt) {
    const char* t = "2024-05-01T12:34:56Z";
    struct DamageCase {
        const char* name;
        std::string file;
        TapeDamage damage;
    };
    using F = TapeFault;
    const DamageCase cases[] = {
        // Not UTF-8.
        {"Latin-1 byte",
         kHeader + kRow + "2024-05-01T12:34:56Z,caf\xE9,,0,0,0\r\n",
         {F::BadEncoding, 3}},
        {"UTF-16 with its byte order mark",
         std::string("\xFF\xFET\0i\0m\0e\0", 10),
         {F::BadEncoding, 1}},
        {"UTF-16 without one", std::string("T\0i\0m\0e\0", 8), {F::BadEncoding, 1}},
        {"a NUL", kHeader + std::string("\0", 1), {F::BadEncoding, 2}},
        {"an overlong slash", kHeader + "\xC0\xAF", {F::BadEncoding, 2}},
        {"a surrogate", kHeader + "\xED\xA0\x80", {F::BadEncoding, 2}},
        {"beyond U+10FFFF", kHeader + "\xF4\x90\x80\x80", {F::BadEncoding, 2}},
        {"a cut-off character", kHeader + kRow + "\xE2\x88", {F::BadEncoding, 3}},
        // Not RFC 4180.
        {"a quoted field never closed",
         kHeader + kRow + "2024-05-01T12:34:56Z,\"1:30:00,2:15:30,2.258333333,135.5,8130\r\n",
         {F::BadCsv, 3}},
        {"a quote in an unquoted field",
         kHeader + "2024-05-01T12:34:56Z,1:30\" x,2:15:30,2.258333333,135.5,8130\r\n",
         {F::BadCsv, 2}},
        {"text after a closing quote",
         kHeader + "2024-05-01T12:34:56Z,\"1:30\"x,2:15:30,2.258333333,135.5,8130\r\n",
         {F::BadCsv, 2}},
        {"a carriage return alone", kHeader + kRow.substr(0, kRow.size() - 1), {F::BadCsv, 2}},
        {"a quoted line break counts as a line",
         kHeader + "2024-05-01T12:34:56Z,\"two\nlines\",2:15:30,2.258333333,135.5,8130\r\n" +
             "2024-05-01T12:34:56Z,x\"\r\n",
         {F::BadCsv, 4}},
        // Not the header.
        {"another header",
         "Time,Operation,Result,Hours,Minutes,Seconds\r\n" + kRow,
         {F::WrongHeader, 1}},
        {"a header in another case",
         "time of entry,operation,result h:mm:ss,hours,minutes,seconds\r\n" + kRow,
         {F::WrongHeader, 1}},
        {"a header of five",
         "Time Of Entry,Operation,Result h:mm:ss,Hours,Minutes\r\n" + kRow,
         {F::WrongHeader, 1}},
        {"no header", kRow + kRow, {F::WrongHeader, 1}},
        // Not six fields.
        {"five fields",
         kHeader + std::string(t) + ",op,2:15:30,2.258333333,135.5\r\n",
         {F::WrongFieldCount, 2}},
        {"seven fields",
         kHeader + kRow.substr(0, kRow.size() - 2) + ",\r\n",
         {F::WrongFieldCount, 2}},
        {"an empty line between", kHeader + kRow + "\r\n" + kRow, {F::WrongFieldCount, 3}},
        {"an empty line at the end", kHeader + kRow + "\r\n", {F::WrongFieldCount, 3}},
        // Not the time as written.
        {"month 13",
         kHeader + RowWith("2024-13-01T00:00:00Z", "2:15:30", "2.258333333", "135.5", "8130"),
         {F::BadTime, 2}},
        {"a local time",
         kHeader + RowWith("2024-05-01 12:34:56", "2:15:30", "2.258333333", "135.5", "8130"),
         {F::BadTime, 2}},
        {"no time",
         kHeader + RowWith("", "2:15:30", "2.258333333", "135.5", "8130"),
         {F::BadTime, 2}},
        // Not numbers.
        {"seconds in words", kHeader + Good("many"), {F::BadNumber, 2}},
        {"a decimal comma", kHeader + Good("\"8130,0\""), {F::BadNumber, 2}},
        {"negative seconds", kHeader + Good("-8130"), {F::BadNumber, 2}},
        {"infinite seconds", kHeader + Good("inf"), {F::BadNumber, 2}},
        {"not a number", kHeader + Good("nan"), {F::BadNumber, 2}},
        {"beyond the doubles", kHeader + Good("1e999"), {F::BadNumber, 2}},
        {"no seconds", kHeader + Good(""), {F::BadNumber, 2}},
        {"a plus sign", kHeader + Good("+8130"), {F::BadNumber, 2}},
        {"a blank before", kHeader + Good(" 8130"), {F::BadNumber, 2}},
        {"hours in words",
         kHeader + RowWith(t, "2:15:30", "two", "135.5", "8130"),
         {F::BadNumber, 2}},
        {"no minutes",
         kHeader + RowWith(t, "2:15:30", "2.258333333", "", "8130"),
         {F::BadNumber, 2}},
        {"a clock of 61 minutes",
         kHeader + RowWith(t, "2:61:00", "2.258333333", "135.5", "8130"),
         {F::BadNumber, 2}},
        // Columns that disagree.
        {"other hours",
         kHeader + RowWith(t, "2:15:30", "3", "135.5", "8130"),
         {F::Disagreement, 2}},
        {"other minutes",
         kHeader + RowWith(t, "2:15:30", "2.258333333", "135.6", "8130"),
         {F::Disagreement, 2}},
        {"another clock",
         kHeader + RowWith(t, "2:15:31", "2.258333333", "135.5", "8130"),
         {F::Disagreement, 2}},
        {"no clock",
         kHeader + RowWith(t, "", "2.258333333", "135.5", "8130"),
         {F::Disagreement, 2}},
        {"a clock beyond its limit",
         kHeader + RowWith(t, "2:15:30", "2.77777777777778E+95", "1.66666666666667E+97", "1e99"),
         {F::Disagreement, 2}},
        // The first damage counts, after good rows too.
        {"two damaged rows", kHeader + kRow + Good("x") + Good("-1"), {F::BadNumber, 3}},
    };
    for (const DamageCase& c : cases) {
        EXPECT_EQ(Show(ReadTapeCsv(c.file)), Show(c.damage)) << c.name;
    }
}

TapeEntry Entry(std::int64_t time, const char* operation = "1:00:00 + 0:00:00 = 1:00:00") {
    return {time, operation, 3600};
}

TEST(MergeTape, KeepsTheEntriesOfBothCopies) {
    const TapeEntry a = Entry(1, "a");
    const TapeEntry b = Entry(2, "b");
    const TapeEntry c = Entry(3, "c");
    const TapeEntry d = Entry(4, "d");
    struct MergeCase {
        const char* name;
        std::vector<TapeEntry> onDisk;
        TapeChanges mine;
        std::vector<TapeEntry> merged;
    };
    const MergeCase cases[] = {
        {"nothing changed", {a, b}, {}, {a, b}},
        {"both added, in time order", {a, c}, {{b, d}, {}}, {a, b, c, d}},
        {"same second: the file's first",
         {Entry(5, "x")},
         {{Entry(5, "y")}, {}},
         {Entry(5, "x"), Entry(5, "y")}},
        {"mine removed", {a, b, c}, {{}, {b}}, {a, c}},
        {"removed by both", {a, c}, {{}, {b}}, {a, c}},
        {"added and removed", {a, b}, {{d}, {a}}, {b, d}},
        // Equal entries count as often as they occur.
        {"one of two equal entries removed", {a, a}, {{}, {a}}, {a}},
        {"an equal entry added", {a}, {{a}, {}}, {a, a}},
        {"cleared here, added there", {a, b, c}, {{}, {a, b}}, {c}},
        {"an empty file", {}, {{a}, {b}}, {a}},
    };
    for (const MergeCase& c : cases) {
        EXPECT_EQ(MergeTape(c.onDisk, c.mine), (MergedTape{c.merged, 0})) << c.name;
    }
}

TEST(MergeTape, KeepsTheNewestTenThousand) {
    std::vector<TapeEntry> onDisk;
    for (std::int64_t t = 0; t < 9999; ++t) onDisk.push_back(Entry(2 * t));
    const TapeChanges mine{{Entry(1), Entry(30000), Entry(30001)}, {Entry(2)}};
    const MergedTape merged = MergeTape(onDisk, mine);
    // 9,998 of the file's and three of mine: the file's oldest goes, and
    // mine of second 1 takes its place in time order.
    EXPECT_EQ(merged.dropped, 1u);
    ASSERT_EQ(merged.entries.size(), kTapeLimit);
    EXPECT_EQ(merged.entries[0], Entry(1));
    EXPECT_EQ(merged.entries[1], Entry(4));
    EXPECT_EQ(merged.entries.back(), Entry(30001));
}

// Two copies of the program sharing one file: each adds and deletes, then
// writes by reading the file, merging its changes and writing the whole.
TEST(MergeTape, TwoCopiesLoseNoneOfEachOthersEntries) {
    std::string file;
    const auto read = [&file] { return std::get<std::vector<TapeEntry>>(ReadTapeCsv(file)); };
    const auto write = [&](Tape& tape) {
        const MergedTape merged = MergeTape(read(), tape.Changes());
        file = TapeCsv(merged.entries);
        tape.Load(merged.entries);
    };
    Tape first;
    Tape second;
    first.Add(Entry(1, "first 1"));
    write(first);
    second.Load(read());

    first.Add(Entry(2, "first 2"));
    second.Add(Entry(3, "second 3"));
    const std::vector<std::size_t> oldest = {0};
    second.Delete(oldest);
    second.Add(Entry(4, "second 4"));
    write(second);
    first.Add(Entry(5, "first 5"));
    write(first);

    const std::vector<TapeEntry> expected = {Entry(2, "first 2"), Entry(3, "second 3"),
                                             Entry(4, "second 4"), Entry(5, "first 5")};
    EXPECT_EQ(read(), expected);
    EXPECT_EQ(first.Entries(), expected);
    first.Clear();
    write(first);
    EXPECT_TRUE(read().empty());
}

}  // namespace
}  // namespace tempovex
