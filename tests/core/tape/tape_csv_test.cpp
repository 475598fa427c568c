/*
 * Checks the tape's CSV form from both sides: the bytes TapeCsv writes, the entries and damage
 * ReadTapeCsv gets from them, the separators SpreadsheetCsv puts in, and the wording of
 * DamageText. Most tests are tables of cases run by a loop that adds the case's name to a failure
 * and goes on to the next. Files are put together from kHeader, kRow and kOtherRow; kEntry and
 * kOtherEntry hold the same two rows as values, so text and value must change together. The shared
 * constants are const, so the tests can run in any order. The PrintTo overloads only serve failure
 * messages.
 */
#include "core/tape/tape_csv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/tape/tape.h"

namespace tempovex {

// Readable failures: an entry with its result to the last bit.
void PrintTo(const TapeEntry& entry, std::ostream* out) {
    // std::to_chars writes no terminating NUL. The zeroed array supplies it, and the end passed
    // below holds back the last byte so that it stays zero. The shortest form of a double takes at
    // most 24 characters, so 31 are enough.
    char result[32] = {};
    // Without a precision, to_chars gives the shortest digits that read back as the same double.
    // Two results that differ in the last bit therefore print differently, which a stream's
    // default six digits would hide.
    std::to_chars(result, result + sizeof result - 1, entry.result);
    *out << "{" << entry.TimeText() << ", \"" << entry.operation << "\", " << result << "}";
}

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads stand in the namespace
// of the types and outside the unnamed one below, where the lookup would miss them.
void PrintTo(const TapeReading& reading, std::ostream* out) {
    *out << reading.entries.size() << " entries:";
    for (const TapeEntry& entry : reading.entries) {
        *out << " ";
        // Called directly, so that an entry inside a reading looks the same as an entry printed
        // alone.
        PrintTo(entry, out);
    }
    *out << "; damage:";
    for (const TapeDamage& damage : reading.damage) *out << " " << damage << ";";
}

namespace {

// Midnight of that day is 1714521600, and 12:34:56 adds 45296 seconds, which makes 1714566896.
constexpr std::int64_t kMay1 = 1714566896;  // 2024-05-01T12:34:56Z
const std::string kHeader = "Time Of Entry,Operation,Result h:mm:ss,Hours,Minutes,Seconds\r\n";
// The last four columns are one result in four forms: 8130 seconds are 2 h 15 min 30 s, 8130 / 60
// = 135.5 minutes and 8130 / 3600 = 2.2583333333333333 hours. Several tests cut the last one or
// two characters off this row, so it has to end in \r\n.
const std::string kRow =
    "2024-05-01T12:34:56Z,1:30:00 + 0:45:30 = 2:15:30,2:15:30,2.2583333333333333,135.5,8130\r\n";
const TapeEntry kEntry{kMay1, "1:30:00 + 0:45:30 = 2:15:30", 8130};
const std::string kOtherRow =
    "2024-05-01T12:35:00Z,1:00:00 x 2.5 = 2:30:00,2:30:00,2.5,150,9000\r\n";
// Four seconds after kMay1 is 12:35:00, the time in kOtherRow. The two entries differ in every
// field, so a row that is lost, doubled or out of order shows up.
const TapeEntry kOtherEntry{kMay1 + 4, "1:00:00 x 2.5 = 2:30:00", 9000};

TEST(TapeCsv, WritesTheHeaderAndOneRowAnEntry) {
    struct RowCase {
        const char* name;
        TapeEntry entry;
        std::string row;
    };
    // The clock column stays empty for 1e99 and for -3600, while the number columns are still
    // written. A cell is quoted for a comma, a quote or a blank at either end, since the reader
    // drops blanks around an unquoted cell. The guard is an apostrophe put first. It also goes
    // before negative numbers, and before an apostrophe that already precedes a formula, so that
    // '=1 is not read back as =1. A guarded tab needs no quotes, because the cell no longer begins
    // with a blank. Each byte of a line break becomes one space, so \r\n leaves two.
    const RowCase cases[] = {
        {"a sum", kEntry, kRow},
        // The hours and minutes are the result divided, to the last bit,
        // not the Tape's nine places: 8.571428572 would be another result.
        {"a seventh of an hour",
         {kMay1, "1:00:00 / 7 = 0:08:34.2857143", 3600.0 / 7},
         "2024-05-01T12:34:56Z,1:00:00 / 7 = 0:08:34.2857143,0:08:34.2857143,0.14285714285714288,"
         "8.571428571428573,514.2857142857143\r\n"},
        // Nine places wrote "3E-09" hours, which is not 0.0000123 seconds.
        {"a tiny result",
         {kMay1, "0:00:00.0000123 = 0.0000123 Sec", 0.0000123},
         "2024-05-01T12:34:56Z,0:00:00.0000123 = 0.0000123 Sec,0:00:00.0000123,"
         "3.416666666666667e-09,2.0500000000000002e-07,1.23e-05\r\n"},
        {"beyond the clock's limit",
         {kMay1, "9E+99 Sec = 9E+99 Sec", 1e99},
         "2024-05-01T12:34:56Z,9E+99 Sec = 9E+99 Sec,,2.777777777777778e+95,1.6666666666666665e+97,"
         "1e+99\r\n"},
        {"a negative zero", {kMay1, "0", -0.0}, "2024-05-01T12:34:56Z,0,0:00:00,0,0,0\r\n"},
        {"quotes and commas",
         {kMay1, "a \"quoted\", two-part", 0},
         "2024-05-01T12:34:56Z,\"a \"\"quoted\"\", two-part\",0:00:00,0,0,0\r\n"},
        {"blanks at the ends",
         {kMay1, " x\t", 0},
         "2024-05-01T12:34:56Z,\" x\t\",0:00:00,0,0,0\r\n"},
        {"a blank first only", {kMay1, " x", 0}, "2024-05-01T12:34:56Z,\" x\",0:00:00,0,0,0\r\n"},
        {"a blank last only", {kMay1, "x ", 0}, "2024-05-01T12:34:56Z,\"x \",0:00:00,0,0,0\r\n"},
        // A spreadsheet never runs a cell as a formula.
        {"an equals sign", {kMay1, "=1+1", 0}, "2024-05-01T12:34:56Z,'=1+1,0:00:00,0,0,0\r\n"},
        {"a plus sign", {kMay1, "+1", 0}, "2024-05-01T12:34:56Z,'+1,0:00:00,0,0,0\r\n"},
        {"a minus sign",
         {kMay1, "-1+cmd|' /C calc'!A0", 0},
         "2024-05-01T12:34:56Z,'-1+cmd|' /C calc'!A0,0:00:00,0,0,0\r\n"},
        {"an at sign", {kMay1, "@SUM(1)", 0}, "2024-05-01T12:34:56Z,'@SUM(1),0:00:00,0,0,0\r\n"},
        {"a tab first", {kMay1, "\t=1", 0}, "2024-05-01T12:34:56Z,'\t=1,0:00:00,0,0,0\r\n"},
        {"the guard's own mark", {kMay1, "'=1", 0}, "2024-05-01T12:34:56Z,''=1,0:00:00,0,0,0\r\n"},
        {"a negative result", {kMay1, "x", -3600}, "2024-05-01T12:34:56Z,x,,'-1,'-60,'-3600\r\n"},
        // One line a row, and UTF-8 throughout, so every row reads back.
        {"line breaks",
         {kMay1, "two\r\nlines\rand\none", 0},
         "2024-05-01T12:34:56Z,two  lines and one,0:00:00,0,0,0\r\n"},
        {"not UTF-8",
         {kMay1, std::string("caf\xE9 \0", 6), 0},
         "2024-05-01T12:34:56Z,caf\xEF\xBF\xBD \xEF\xBF\xBD,0:00:00,0,0,0\r\n"},
        // Each byte of a sequence that is no character is replaced.
        {"a surrogate",
         {kMay1, "a\xED\xA0\x80", 0},
         "2024-05-01T12:34:56Z,a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD,0:00:00,0,0,0\r\n"},
    };
    for (const RowCase& c : cases) {
        const std::vector<TapeEntry> entries = {c.entry};
        // Compares the whole file, line ends included, so a stray byte after the row fails as
        // well.
        EXPECT_EQ(TapeCsv(entries), kHeader + c.row) << c.name;
    }
    // No entries still give the heading row, and ReadTapeCsv takes such a file as an empty tape
    // without damage.
    EXPECT_EQ(TapeCsv({}), kHeader);
}

TEST(TapeCsv, ReadsBackTheSameEntries) {
    // The fixed entries are the edges: a repeated entry that must stay two, an empty operation,
    // the earliest and latest times, a second before the epoch, the smallest and largest doubles,
    // and operations made of quotes, commas, blanks and apostrophes. For 5e-324 seconds the hours
    // and minutes round to zero, so the result can only come back from the seconds column.
    std::vector<TapeEntry> entries = {
        kEntry,
        kEntry,
        {0, "", 0},
        {kLatestEntryTime, "\"", 359999999.9999999},
        {kEarliestEntryTime, ",,,", 1e-7},
        {-1, "a \"quoted\", two-part operation", 5e-324},
        {kMay1, "\xC3\xBC \xE2\x88\xB6 \xF0\x9F\x98\x80", 1.7976931348623157e308},
        {kMay1, "  blanks\t", 3600.0 / 7},
        {kMay1, "=1+1", 0.0000123},
        {kMay1, "'=1+1", 1},
        {kMay1, "'90", 1},
        {kMay1, "'", 1},
        {kMay1, "\t-", 1},
    };
    // Results of whole ten-millionths of a second, and of any bits below
    // the clock's limit and beyond it.
    std::mt19937_64 random(4180);
    // The generator has a fixed seed and a sequence laid down by the C++ standard, so a failure
    // repeats with the same entries. The index in each operation tells which round failed.
    for (int i = 0; i < 200; ++i) {
        // The modulus 3.6e15 is below 2^53, so the conversion to double is exact. Divided by 1e7
        // it keeps results under 360000000 seconds, which is 100000 hours; the largest possible is
        // 359999999.9999999.
        const auto units = static_cast<double>(random() % 3600000000000000);
        entries.push_back({kMay1 + i, "random " + std::to_string(i), units / 1e7});
        // Dropping 11 of the 64 bits leaves 53, as many as a double holds, so nothing is rounded.
        // Scaling by 2^-53 then gives a value from 0 up to but not including 1.
        const double bits = std::ldexp(static_cast<double>(random() >> 11), -53);
        // The factor runs from 2^-100 in the first round to 2^99 in the last, so the results cover
        // tiny fractions of a second as well as about 6e29 seconds.
        entries.push_back({kMay1 + i, "bits " + std::to_string(i), bits * std::pow(2.0, i - 100)});
    }
    // The empty second list matters as much as the entries: a row that is read but also reported
    // as damaged fails here.
    EXPECT_EQ(ReadTapeCsv(TapeCsv(entries)), (TapeReading{entries, {}}));
}

TEST(SpreadsheetCsv, WritesTheRowsInTheLocale) {
    const std::vector<TapeEntry> sum = {kEntry};
    // 5400.25 seconds have a fraction in all four result columns, so each one has to show the
    // chosen decimal separator. The point inside the operation is text and stays as it is.
    const std::vector<TapeEntry> fraction = {{kMay1, "1.5 Hrs = 1:30:00.25", 5400.25}};
    // The operation needs the formula guard and also contains the semicolon used as separator, so
    // the apostrophe must end up inside the quotes.
    const std::vector<TapeEntry> guarded = {{kMay1, "=1;2", 0.5}};
    struct SheetCase {
        const char* name;
        const char* listSeparator;
        const char* decimalSeparator;
        // A reference to one of the vectors above, which live until the test ends.
        const std::vector<TapeEntry>& entries;
        std::string file;
    };
    // A result cell is quoted when its decimal separator is also the list separator, as with
    // commas for both. The Arabic separator is the two bytes D9 AB, and its literals are split
    // after \xAB because a hex escape would otherwise swallow the digits that follow. Separators
    // that are empty, a quote or a line break are not used: the file then comes out with comma and
    // point, exactly as TapeCsv writes it.
    const SheetCase cases[] = {
        {"the tape file's own", ",", ".", sum, kHeader + kRow},
        {"a decimal comma", ";", ",", fraction,
         "Time Of Entry;Operation;Result h:mm:ss;Hours;Minutes;Seconds\r\n"
         "2024-05-01T12:34:56Z;1.5 Hrs = 1:30:00.25;1:30:00,25;1,5000694444444445;"
         "90,00416666666666;5400,25\r\n"},
        {"the separator in a cell is quoted", ";", ".", guarded,
         "Time Of Entry;Operation;Result h:mm:ss;Hours;Minutes;Seconds\r\n"
         "2024-05-01T12:34:56Z;\"'=1;2\";0:00:00.5;0.0001388888888888889;"
         "0.008333333333333333;0.5\r\n"},
        {"a decimal comma between commas", ",", ",", fraction,
         kHeader +
             "2024-05-01T12:34:56Z,1.5 Hrs = 1:30:00.25,\"1:30:00,25\",\"1,5000694444444445\","
             "\"90,00416666666666\",\"5400,25\"\r\n"},
        {"tabs and an Arabic decimal separator", "\t", "\xD9\xAB", fraction,
         "Time Of Entry\tOperation\tResult h:mm:ss\tHours\tMinutes\tSeconds\r\n"
         "2024-05-01T12:34:56Z\t1.5 Hrs = 1:30:00.25\t1:30:00\xD9\xAB"
         "25\t1\xD9\xAB"
         "5000694444444445\t90\xD9\xAB"
         "00416666666666\t5400\xD9\xAB"
         "25\r\n"},
        // Separators no row could be split by again.
        {"no separators", "", "", sum, kHeader + kRow},
        {"a quote and a line break", "\"", "\n", sum, kHeader + kRow},
    };
    for (const SheetCase& c : cases) {
        EXPECT_EQ(SpreadsheetCsv(c.entries, c.listSeparator, c.decimalSeparator), c.file) << c.name;
    }
}

TEST(ReadTapeCsv, ReadsWhatEditorsAndOtherProgramsMayLeave) {
    const std::string rowLf =
        "2024-05-01T12:34:56Z,1:30:00 + 0:45:30 = 2:15:30,2:15:30,2.2583333333333333,135.5,8130\n";
    const std::string headerLf = "Time Of Entry,Operation,Result h:mm:ss,Hours,Minutes,Seconds\n";
    const std::string rowQuoted =
        "\"2024-05-01T12:34:56Z\",\"1:30:00 + 0:45:30 = 2:15:30\",\"2:15:30\","
        "\"2.2583333333333333\",\"135.5\",\"8130\"\r\n";
    // The columns are compared as values and not as text: 02:15:30 is the same clock, 8.13e3 is
    // 8130, and 2.25833333333 hours are only about 3e-12 off.
    const std::string rowOtherForms =
        "2024-05-01T12:34:56Z,1:30:00 + 0:45:30 = 2:15:30,02:15:30,2.25833333333,135.50,8.13e3\r\n";
    // Blanks are dropped on both sides of a field, also outside its quotes, where other text would
    // be BadCsv.
    const std::string rowBlanks =
        " 2024-05-01T12:34:56Z\t, \"1:30:00 + 0:45:30 = 2:15:30\" ,2:15:30 ,\t2.2583333333333333,"
        "135.5 , 8130 \r\n";
    // As the program wrote them before: nine places, and an exponent where
    // nine places leave one digit.
    const std::string rowNinePlaces =
        "2024-05-01T12:34:56Z,1:30:00 + 0:45:30 = 2:15:30,2:15:30,2.258333333,135.5,8130\r\n";
    // 0.0000123 / 3600 is about 3.417e-09 hours, so 3E-09 is off by some 4e-10 and still agrees.
    // The entry gets its result from the seconds column; 3E-09 hours would give 0.0000108.
    const std::string rowTiny =
        "2024-05-01T12:34:56Z,0:00:00.0000123 = 0.0000123 Sec,0:00:00.0000123,3E-09,2.05E-07,"
        "1.23e-05\r\n";
    const TapeEntry tiny{kMay1, "0:00:00.0000123 = 0.0000123 Sec", 0.0000123};
    // The reader takes the guard off again and does not work out the operation: =1+1 stands beside
    // 8130 seconds without complaint.
    const std::string rowGuarded =
        "2024-05-01T12:34:56Z,'=1+1,2:15:30,2.2583333333333333,135.5,8130\r\n";
    // An apostrophe is only taken off where it guards something. Before a 9 it belongs to the
    // operation, and removing it would change the text.
    const std::string rowMarked =
        "2024-05-01T12:34:56Z,'90,2:15:30,2.2583333333333333,135.5,8130\r\n";
    struct GoodCase {
        const char* name;
        std::string file;
        std::vector<TapeEntry> entries;
    };
    // A byte order mark and a heading row are skipped at the start and again in the middle, which
    // lets two files be joined end to end. Lines may end in \r\n, \n or \r alone, and lines of
    // nothing but blanks do not count as rows, even before the heading. An empty file is an empty
    // tape and lacks no header.
    const GoodCase cases[] = {
        {"empty", "", {}},
        {"header only", kHeader, {}},
        {"byte order mark", "\xEF\xBB\xBF" + kHeader + kRow, {kEntry}},
        {"line feeds alone", headerLf + rowLf + rowLf, {kEntry, kEntry}},
        {"carriage returns alone",
         "Time Of Entry,Operation,Result h:mm:ss,Hours,Minutes,Seconds\r" +
             kRow.substr(0, kRow.size() - 1) + kOtherRow.substr(0, kOtherRow.size() - 1),
         {kEntry, kOtherEntry}},
        {"no last line break", kHeader + kRow.substr(0, kRow.size() - 2), {kEntry}},
        {"blanks on a line at the end", kHeader + kRow + "\t \r\n", {kEntry}},
        {"blank lines between and around",
         "\r\n \r\n" + kHeader + "\n\n" + kRow + " \t \r\n\r" + kOtherRow + "\r\n\r\n",
         {kEntry, kOtherEntry}},
        {"a space at the end", kHeader + kRow + " ", {kEntry}},
        {"a line break appended", kHeader + kRow + "\r\n", {kEntry}},
        {"every field quoted", kHeader + rowQuoted, {kEntry}},
        {"blanks around the fields", kHeader + rowBlanks, {kEntry}},
        {"numbers written otherwise", kHeader + rowOtherForms, {kEntry}},
        {"the old nine places", kHeader + rowNinePlaces + rowTiny, {kEntry, tiny}},
        {"hours as far off as still agrees",
         kHeader + "2024-05-01T12:34:56Z,op,0:00:00,1e-09,0,0\r\n",
         {{kMay1, "op", 0}}},
        {"two files joined",
         "\xEF\xBB\xBF" + kHeader + kRow + "\xEF\xBB\xBF" + kHeader + kOtherRow,
         {kEntry, kOtherEntry}},
        {"a formula's guard", kHeader + rowGuarded, {{kMay1, "=1+1", 8130}}},
        {"a mark that is no guard", kHeader + rowMarked, {{kMay1, "'90", 8130}}},
    };
    for (const GoodCase& c : cases) {
        EXPECT_EQ(ReadTapeCsv(c.file), (TapeReading{c.entries, {}})) << c.name;
    }
}

// A row with the given fields in place of the good row's.
std::string RowWith(const char* time, const char* clock, const char* hours, const char* minutes,
                    const char* seconds) {
    // The fields go in exactly as given, without quoting. A value with a comma must bring its own
    // quotes, as "8130,0" does below, or the row would have seven fields and fail for another
    // reason.
    return std::string(time) + ",1:30:00 + 0:45:30 = 2:15:30," + clock + "," + hours + "," +
           minutes + "," + seconds + "\r\n";
}

// Everything but the seconds matches 8130, so the seconds alone decide the outcome: 8131 is a
// valid number that disagrees, while "many" is no number.
std::string Good(const char* seconds) {
    return RowWith("2024-05-01T12:34:56Z", "2:15:30", "2.2583333333333333", "135.5", seconds);
}

// A negative zero in a hand-edited file is read as zero, never written
// back as "-0".
TEST(ReadTapeCsv, ReadsANegativeZeroAsZero) {
    const TapeReading reading =
        ReadTapeCsv(kHeader + "2024-05-01T12:34:56Z,op,0:00:00,-0,-0.0,-0\r\n");
    // Stops the test on a mismatch, because the next line reads the first entry and there might be
    // none.
    ASSERT_EQ(reading, (TapeReading{{{kMay1, "op", 0}}, {}}));
    // Needed beside the comparison above, since -0.0 == 0.0 holds and would hide the sign.
    EXPECT_FALSE(std::signbit(reading.entries[0].result));
    EXPECT_EQ(TapeCsv(reading.entries), kHeader + "2024-05-01T12:34:56Z,op,0:00:00,0,0,0\r\n");
}

TEST(ReadTapeCsv, ADamagedLineCostsThatLineOnly) {
    const char* t = "2024-05-01T12:34:56Z";
    using F = TapeFault;
    // Most cases put the bad line between two good rows: line 3.
    const auto between = [](const std::string& line) { return kHeader + kRow + line + kOtherRow; };
    // What every case built with between must still yield: the rows before and after the bad line,
    // in order.
    const std::vector<TapeEntry> both = {kEntry, kOtherEntry};
    struct DamageCase {
        const char* name;
        std::string file;
        TapeReading reading;
    };
    const DamageCase cases[] = {
        // Not UTF-8.
        {"a Latin-1 byte",
         between(std::string(t) + ",caf\xE9,,0,0,0\r\n"),
         {both, {{F::BadEncoding, 3}}}},
        {"a NUL", between(std::string("\0\r\n", 3)), {both, {{F::BadEncoding, 3}}}},
        {"an overlong slash", between("\xC0\xAF\r\n"), {both, {{F::BadEncoding, 3}}}},
        {"a surrogate", between("\xED\xA0\x80\r\n"), {both, {{F::BadEncoding, 3}}}},
        {"beyond U+10FFFF", between("\xF4\x90\x80\x80\r\n"), {both, {{F::BadEncoding, 3}}}},
        {"a cut-off character at the end",
         kHeader + kRow + "\xE2\x88",
         {{kEntry}, {{F::BadEncoding, 3}}}},
        {"a lead byte alone at the end of a line",
         between("x\xC3\r\n"),
         {both, {{F::BadEncoding, 3}}}},
        {"UTF-16 with its byte order mark",
         std::string("\xFF\xFET\0i\0m\0e\0", 10),
         {{}, {{F::BadEncoding, 1}}}},
        // Not RFC 4180; a quote left open ends with its line.
        {"a quoted field never closed",
         between(std::string(t) + ",\"1:30:00,2:15:30,2.258333333,135.5,8130\r\n"),
         {both, {{F::BadCsv, 3}}}},
        {"a quote in an unquoted field",
         between(std::string(t) + ",1:30\" x,2:15:30,2.258333333,135.5,8130\r\n"),
         {both, {{F::BadCsv, 3}}}},
        {"text after a closing quote",
         between(std::string(t) + ",\"1:30\"x,2:15:30,2.258333333,135.5,8130\r\n"),
         {both, {{F::BadCsv, 3}}}},
        {"a quoted line break",
         between(std::string(t) + ",\"two\nlines\",2:15:30,2.2583333333333333,135.5,8130\r\n"),
         {both, {{F::BadCsv, 3}, {F::BadCsv, 4}}}},
        // The first row: the header, an entry without it, or neither.
        {"no header", kRow + kOtherRow, {both, {{F::MissingHeader, 1}}}},
        {"another header",
         "Time,Operation,Result,Hours,Minutes,Seconds\r\n" + kRow,
         {{kEntry}, {{F::WrongHeader, 1}}}},
        {"a header in another case",
         "time of entry,operation,result h:mm:ss,hours,minutes,seconds\r\n" + kRow,
         {{kEntry}, {{F::WrongHeader, 1}}}},
        {"a header of five",
         "Time Of Entry,Operation,Result h:mm:ss,Hours,Minutes\r\n" + kRow,
         {{kEntry}, {{F::WrongHeader, 1}}}},
        {"a damaged entry first",
         RowWith(t, "2:15:30", "2.2583333333333333", "135.5", "8131") + kOtherRow,
         {{kOtherEntry}, {{F::Disagreement, 1}}}},
        {"a cut entry first",
         std::string(t) + ",x\r\n" + kOtherRow,
         {{kOtherEntry}, {{F::WrongFieldCount, 1, 2}}}},
        // Every digit begins an entry, whatever year it names.
        {"a cut entry first beginning with 0",
         "0,x\r\n" + kOtherRow,
         {{kOtherEntry}, {{F::WrongFieldCount, 1, 2}}}},
        {"a cut entry first beginning with 9",
         "9,x\r\n" + kOtherRow,
         {{kOtherEntry}, {{F::WrongFieldCount, 1, 2}}}},
        // Not six fields.
        {"five fields",
         between(std::string(t) + ",op,2:15:30,2.258333333,135.5\r\n"),
         {both, {{F::WrongFieldCount, 3, 5}}}},
        {"seven fields",
         between(kRow.substr(0, kRow.size() - 2) + ",\r\n"),
         {both, {{F::WrongFieldCount, 3, 7}}}},
        {"one field", between("x\r\n"), {both, {{F::WrongFieldCount, 3, 1}}}},
        {"a cut last row",
         kHeader + kRow + std::string(t) + ",1:30:00 + 0:45:30 = 2:15:30,2:15:30,2.25",
         {{kEntry}, {{F::WrongFieldCount, 3, 4}}}},
        // Not the time as written.
        {"month 13",
         between(RowWith("2024-13-01T00:00:00Z", "2:15:30", "2.258333333", "135.5", "8130")),
         {both, {{F::BadTime, 3}}}},
        {"a local time",
         between(RowWith("2024-05-01 12:34:56", "2:15:30", "2.258333333", "135.5", "8130")),
         {both, {{F::BadTime, 3}}}},
        {"no time",
         between(RowWith("", "2:15:30", "2.258333333", "135.5", "8130")),
         {both, {{F::BadTime, 3}}}},
        // Not numbers.
        {"seconds in words", between(Good("many")), {both, {{F::BadNumber, 3}}}},
        {"a decimal comma", between(Good("\"8130,0\"")), {both, {{F::BadNumber, 3}}}},
        {"negative seconds", between(Good("-8130")), {both, {{F::BadNumber, 3}}}},
        {"negative seconds guarded", between(Good("'-8130")), {both, {{F::BadNumber, 3}}}},
        {"infinite seconds", between(Good("inf")), {both, {{F::BadNumber, 3}}}},
        {"not a number", between(Good("nan")), {both, {{F::BadNumber, 3}}}},
        {"beyond the doubles", between(Good("1e999")), {both, {{F::BadNumber, 3}}}},
        {"no seconds", between(Good("")), {both, {{F::BadNumber, 3}}}},
        {"a plus sign", between(Good("+8130")), {both, {{F::BadNumber, 3}}}},
        {"hours in words",
         between(RowWith(t, "2:15:30", "two", "135.5", "8130")),
         {both, {{F::BadNumber, 3}}}},
        {"no minutes",
         between(RowWith(t, "2:15:30", "2.258333333", "", "8130")),
         {both, {{F::BadNumber, 3}}}},
        {"a clock of 61 minutes",
         between(RowWith(t, "2:61:00", "2.258333333", "135.5", "8130")),
         {both, {{F::BadNumber, 3}}}},
        // Columns that disagree.
        {"one changed number", between(Good("8131")), {both, {{F::Disagreement, 3}}}},
        {"other hours",
         between(RowWith(t, "2:15:30", "3", "135.5", "8130")),
         {both, {{F::Disagreement, 3}}}},
        {"hours a hair beyond nine places",
         between(RowWith(t, "2:15:30", "2.258333332", "135.5", "8130")),
         {both, {{F::Disagreement, 3}}}},
        {"other minutes",
         between(RowWith(t, "2:15:30", "2.258333333", "135.6", "8130")),
         {both, {{F::Disagreement, 3}}}},
        {"another clock",
         between(RowWith(t, "2:15:31", "2.258333333", "135.5", "8130")),
         {both, {{F::Disagreement, 3}}}},
        {"no clock",
         between(RowWith(t, "", "2.258333333", "135.5", "8130")),
         {both, {{F::Disagreement, 3}}}},
        {"a clock beyond its limit",
         between(RowWith(t, "2:15:30", "2.77777777777778E+95", "1.66666666666667E+97", "1e99")),
         {both, {{F::Disagreement, 3}}}},
        // Every damaged line is told of, in the file's order.
        {"damage throughout",
         "x\r\n" + kRow + Good("x") + "\r\n" + kOtherRow + Good("-1") + "\xFF",
         {both, {{F::WrongHeader, 1}, {F::BadNumber, 3}, {F::BadNumber, 6}, {F::BadEncoding, 7}}}},
    };
    for (const DamageCase& c : cases) {
        // Compares entries and damage together, so a bad line that is reported but also costs a
        // neighbour fails.
        EXPECT_EQ(ReadTapeCsv(c.file), c.reading) << c.name;
    }
}

// The edges of UTF-8, each inside the operation of an otherwise good row:
// the first and last character of each length, the overlong forms just
// below them, the surrogates' edges and the last code point.
TEST(ReadTapeCsv, TakesEveryCharacterOfUtf8AndNothingElse) {
    struct EdgeCase {
        const char* name;
        std::string bytes;
        bool text;
    };
    // The payload bits show why a form is refused: E0 A0 80 gives 0x20 << 6 = U+0800, the first
    // character that needs three bytes, while E0 9F BF gives only U+07FF, which fits in two and is
    // therefore overlong. At the top, F4 8F BF BF is exactly U+10FFFF. Code points that are no
    // characters, such as U+FFFF, are still accepted.
    const EdgeCase cases[] = {
        {"DEL, the last ASCII", "\x7F", true},
        {"a continuation byte alone", "\x80", false},
        {"U+0080, the first of two bytes", "\xC2\x80", true},
        {"U+007F in two bytes", "\xC1\xBF", false},
        {"U+07FF, the last of two bytes", "\xDF\xBF", true},
        {"U+0800, the first of three bytes", "\xE0\xA0\x80", true},
        {"U+07FF in three bytes", "\xE0\x9F\xBF", false},
        {"a lead byte of three with an odd number", "\xE5\xAD\x97", true},
        {"U+D7FF, the last before the surrogates", "\xED\x9F\xBF", true},
        {"U+DFFF, the last surrogate", "\xED\xBF\xBF", false},
        {"U+E000, the first after the surrogates", "\xEE\x80\x80", true},
        {"U+FFFF, the last of three bytes", "\xEF\xBF\xBF", true},
        {"U+10000, the first of four bytes", "\xF0\x90\x80\x80", true},
        {"U+FFFF in four bytes", "\xF0\x8F\xBF\xBF", false},
        {"U+40000, a lead byte of four with an odd number", "\xF1\x80\x80\x80", true},
        {"U+10FFFF, the last code point", "\xF4\x8F\xBF\xBF", true},
        {"a lead byte beyond U+10FFFF", "\xF5\x80\x80\x80", false},
        {"a lead byte of five", "\xF8\x88\x80\x80\x80", false},
    };
    for (const EdgeCase& c : cases) {
        // The letters on both sides must come back too, which shows that decoding neither eats the
        // byte after the sequence nor loses the one before it.
        const std::string operation = "a" + c.bytes + "b";
        const std::string file = kHeader + "2024-05-01T12:34:56Z," + operation +
                                 ",2:15:30,2.2583333333333333,135.5,8130\r\n";
        const TapeReading expected = c.text ? TapeReading{{{kMay1, operation, 8130}}, {}}
                                            : TapeReading{{}, {{TapeFault::BadEncoding, 2}}};
        EXPECT_EQ(ReadTapeCsv(file), expected) << c.name;
    }
}

TEST(DamageText, SaysWhatIsWrongWithTheLine) {
    using F = TapeFault;
    struct TextCase {
        TapeDamage damage;
        const char* text;
    };
    const TextCase cases[] = {
        {{F::BadEncoding, 3}, "line 3: bytes that are not UTF-8 text"},
        {{F::BadCsv, 4}, "line 4: a quotation mark out of place or left open"},
        {{F::MissingHeader, 1}, "line 1: the heading row is missing"},
        {{F::WrongHeader, 1}, "line 1: not the Tape's heading row"},
        {{F::WrongFieldCount, 22, 5}, "line 22: 5 fields where 6 belong"},
        {{F::WrongFieldCount, 2, 1}, "line 2: 1 field where 6 belong"},
        {{F::BadTime, 3}, "line 3: the time of entry is not a time"},
        {{F::BadNumber, 3}, "line 3: the result is not a duration"},
        {{F::Disagreement, 10000}, "line 10000: the result's columns are not the same duration"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(DamageText(c.damage), c.text) << c.damage;
    }
}

}  // namespace
}  // namespace tempovex
