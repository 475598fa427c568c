/*
 * Checks AnalyzeDate on its own, without a window: a DateRequest goes in, and the DateOutcome that
 * comes back is a refusal, an answer or NotAnEntry. Tables of chosen dates pin down the order of
 * the checks, the reading of the year and the layout of the grid. A last test then goes through
 * the years 1 to 3000 and compares the results with std::chrono. The PrintTo functions and
 * Describe serve only to make a failed comparison readable.
 */
#include "core/dates/day_of_week.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <variant>

namespace tempovex {

// Readable failure messages.
void PrintTo(const DateRefusal& r, std::ostream* out) {
    *out << "refusal \"" << r.refusal.message << "\" titled \"" << r.refusal.title << "\", clears "
         << r.refusal.clears << ", first day " << r.firstDay << ", first month " << r.firstMonth
         << ", clear year " << r.clearYear;
}
// These overloads stand outside the unnamed namespace because GoogleTest looks them up in the
// namespace of the printed type. Inside it they would not be found that way.
void PrintTo(const DateAnswer& a, std::ostream* out) {
    *out << a.dayName << (a.light == DateLight::Theoretical ? ", theoretical" : ", factual");
    // Without a calendar there is no grid to read, so the optional must be tested before the loop.
    if (!a.grid) return;
    *out << ", grid";
    // Empty cells print as a dot, so the position of the 1st can be counted off in a failure
    // message.
    for (const std::string_view cell : a.grid->cells) *out << ' ' << (cell.empty() ? "." : cell);
    *out << " under \"" << a.grid->monthLabel << "\" \"" << a.grid->yearLabel << '"';
}
void PrintTo(const NotAnEntry&, std::ostream* out) {
    *out << "not an entry";
}

namespace {

// The three flags at the end say what is put back: first day, first month, clear year. Here only
// the year goes, while a missed leap year takes all three and the two refusals for a day too many
// take the day alone.
const DateRefusal kOutOfRange{
    {"You May Only Enter A Year Within The Specified Range", true, "Reminder"}, false, false, true};
const DateRefusal kNotALeapYear{
    {"Sorry, That Is Not A Leap Year", true, "Correction"}, true, true, true};
const DateRefusal kFebruaryPast29{
    {"Sorry, But February Has At Most 29 Days", true, "Reminder"}, true, false, false};
const DateRefusal kOnly30Days{
    {"Sorry, But That Month Has Only 30 Days", true, "Reminder"}, true, false, false};

// The explicit std::string copies are needed because the pieces are joined with +, which does not
// take string views. The quotes show blanks and empty years; the calendar flag is left out.
std::string Describe(const DateRequest& r) {
    return std::string(r.day) + " " + std::string(r.month) + " \"" + std::string(r.year) +
           "\" range " + std::to_string(r.range) + " separator \"" +
           std::string(r.decimalSeparator) + "\"";
}

TEST(AnalyzeDate, RefusesInTheOrderOfTheChecks) {
    struct Row {
        DateRequest request;
        DateRefusal refusal;
    };
    // Fields left out of a request keep their defaults. A year is rounded before it is compared
    // with the range: "3000.51" becomes 3001 and is refused, and texts without a usable number,
    // such as "" or "abc", get the same refusal.
    const Row rows[] = {
        // The range, both bounds included.
        {{"1", "January", "1582", 1583}, kOutOfRange},
        {{"1", "January", "3001", 1583}, kOutOfRange},
        {{"1", "January", "1979", 1980}, kOutOfRange},
        {{"1", "January", "", 1}, kOutOfRange},
        {{"1", "January", "abc", 1}, kOutOfRange},
        {{"1", "January", "0", 1}, kOutOfRange},
        {{"1", "January", "-5", 1}, kOutOfRange},
        {{"1", "January", "9e9", 1}, kOutOfRange},
        {{"1", "January", "-1e5", 1}, kOutOfRange},
        {{"1", "January", "1e999", 1}, kOutOfRange},
        {{"1", "January", "-1e999", 1}, kOutOfRange},
        {{"1", "January", "3000.51", 1}, kOutOfRange},
        {{"1", "January", "0.5", 1}, kOutOfRange},    // the year 0, halves to even
        {{"1", "January", "12.5", 13}, kOutOfRange},  // the year 12
        // The range check comes first: 30 February 3001 gets the range box.
        {{"30", "February", "3001", 1980}, kOutOfRange},
        {{"29", "February", "1900", 1980}, kOutOfRange},
        {{"31", "April", "1500", 1980}, kOutOfRange},
        // 29 February of a common year.
        {{"29", "February", "1900", 1}, kNotALeapYear},
        {{"29", "February", "2001", 1}, kNotALeapYear},
        {{"29", "February", "2100", 1583}, kNotALeapYear},
        {{"29", "February", "3000", 1}, kNotALeapYear},
        // February past the 29th, leap year or not.
        {{"30", "February", "2000", 1}, kFebruaryPast29},
        {{"31", "February", "2001", 1}, kFebruaryPast29},
        {{"30", "February", "1", 1}, kFebruaryPast29},
        // The 31st of a 30-day month.
        {{"31", "April", "2000", 1}, kOnly30Days},
        {{"31", "June", "1999", 1}, kOnly30Days},
        {{"31", "September", "1583", 1583}, kOnly30Days},
        {{"31", "November", "3000", 1}, kOnly30Days},
    };
    for (const Row& row : rows) {
        // Wrapping the expected refusal in DateOutcome compares the kind of outcome as well as its
        // texts and flags.
        EXPECT_EQ(AnalyzeDate(row.request), DateOutcome(row.refusal)) << Describe(row.request);
    }
}

TEST(AnalyzeDate, NamesTheWeekdayAndLightsTheRightLight) {
    struct Row {
        DateRequest request;
        const char* dayName;
        DateLight light;
    };
    // The light follows the rounded year: "1582.5" goes down to 1582 and stays theoretical, while
    // "1583.5" goes up to 1584 and is factual.
    const Row rows[] = {
        {{"1", "January", "2000", 1980}, "Saturday", DateLight::Factual},
        {{"29", "February", "2000", 1980}, "Tuesday", DateLight::Factual},
        {{"29", "February", "2004", 1980}, "Sunday", DateLight::Factual},
        {{"29", "February", "1600", 1}, "Tuesday", DateLight::Factual},
        {{"15", "January", "2024", 1980}, "Monday", DateLight::Factual},
        {{"31", "December", "1999", 1980}, "Friday", DateLight::Factual},
        {{"31", "December", "3000", 1980}, "Wednesday", DateLight::Factual},
        {{"1", "January", "1", 1}, "Monday", DateLight::Theoretical},
        {{"15", "October", "1582", 1}, "Friday", DateLight::Theoretical},
        {{"1", "January", "1583", 1}, "Saturday", DateLight::Factual},
        {{"31", "May", "2000", 1}, "Wednesday", DateLight::Factual},
        // Both ends of the range are accepted.
        {{"1", "January", "1583", 1583}, "Saturday", DateLight::Factual},
        {{"1", "January", "3000", 1583}, "Wednesday", DateLight::Factual},
        {{"1", "January", "2999", 2999}, "Tuesday", DateLight::Factual},
        // The year is the number its text begins with, rounded halves to even.
        {{"1", "January", "99.5", 1}, "Friday", DateLight::Theoretical},  // the year 100
        {{"1", "January", "100", 100}, "Friday", DateLight::Theoretical},
        {{"1", "January", "12.5", 12}, "Sunday", DateLight::Theoretical},  // the year 12
        {{"1", "January", "12", 1}, "Sunday", DateLight::Theoretical},
        {{"1", "January", "13.5", 14}, "Wednesday", DateLight::Theoretical},  // the year 14
        {{"1", "January", " 2 0", 1}, "Wednesday", DateLight::Theoretical},   // blanks skipped: 20
        {{"1", "January", "2e3", 1}, "Saturday", DateLight::Factual},
        {{"1", "January", "2000abc", 1}, "Saturday", DateLight::Factual},
        {{"1", "January", "&H7D0", 1}, "Saturday", DateLight::Factual},     // 2000
        {{"1", "January", "3000.5", 1}, "Wednesday", DateLight::Factual},   // the year 3000
        {{"1", "January", "1582.5", 1}, "Friday", DateLight::Theoretical},  // the year 1582
        {{"1", "January", "1583.5", 1}, "Sunday", DateLight::Factual},      // the year 1584
        // The locale's separator is read as a decimal point too.
        {{"1", "January", "1999,5", 1, false, ","}, "Saturday", DateLight::Factual},  // 2000
        {{"1", "January", "1999,5", 1, false, "."}, "Friday", DateLight::Factual},    // 1999
        // A range position outside the scroll bar's is taken at its nearer end.
        {{"1", "January", "1", 0}, "Monday", DateLight::Theoretical},
        {{"1", "January", "1", -40000}, "Monday", DateLight::Theoretical},
        {{"1", "January", "3000", 40000}, "Wednesday", DateLight::Factual},
    };
    for (const Row& row : rows) {
        // No request above asks for the calendar, so the answer must come without a grid.
        const DateAnswer expected{row.dayName, row.light, std::nullopt};
        EXPECT_EQ(AnalyzeDate(row.request), DateOutcome(expected)) << Describe(row.request);
    }
}

TEST(AnalyzeDate, RangePositionsOutsideTheBarAreTakenAtItsEnds) {
    // 5000 is taken as 2999: the year 2999 passes and 2998 is refused. Likewise -5 is taken as 1,
    // which refuses the year 0 although 0 is greater than -5.
    EXPECT_EQ(AnalyzeDate({"1", "January", "2999", 5000}),
              DateOutcome(DateAnswer{"Tuesday", DateLight::Factual, {}}));
    EXPECT_EQ(AnalyzeDate({"1", "January", "2998", 5000}), DateOutcome(kOutOfRange));
    EXPECT_EQ(AnalyzeDate({"1", "January", "0", -5}), DateOutcome(kOutOfRange));
}

TEST(AnalyzeDate, LaysTheMonthOutUnderItsHeading) {
    // Built once and kept for the whole test, so the texts outlive each grid that refers to them.
    static const std::array<std::string, 31> kNumbers = [] {
        std::array<std::string, 31> numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = std::to_string(i + 1);
        return numbers;
    }();
    struct Row {
        DateRequest request;
        std::size_t firstCell;
        int days;
    };
    // The grid depends on the month and not on the chosen day: 30 April 2024 is a Tuesday, but the
    // 1st is a Monday, so the layout starts in cell 1.
    const Row rows[] = {
        {{"1", "January", "2000", 1980, true}, 6, 31},    // ends in cell 36
        {{"14", "February", "2015", 1980, true}, 0, 28},  // exactly four rows
        {{"29", "February", "2024", 1980, true}, 4, 29},
        {{"30", "April", "2024", 1980, true}, 1, 30},
        {{"31", "December", "1999", 1980, true}, 3, 31},
        {{"1", "January", " 999", 1, true}, 2, 31},
    };
    for (const Row& row : rows) {
        const DateOutcome outcome = AnalyzeDate(row.request);
        const auto* answer = std::get_if<DateAnswer>(&outcome);
        // Fatal, because the grid is dereferenced below and a missing one must end the test first.
        ASSERT_TRUE(answer && answer->grid) << Describe(row.request);
        MonthGrid expected;
        for (int i = 1; i <= row.days; ++i) {
            // Day i belongs in cell firstCell + i - 1. For January 2000 that puts day 31 in cell 6
            // + 31 - 1 = 36, the last of the 37.
            expected.cells[row.firstCell + static_cast<std::size_t>(i) - 1] =
                kNumbers[static_cast<std::size_t>(i) - 1];
        }
        expected.monthLabel = std::string(row.request.month);
        // The year as typed, leading blank and all.
        expected.yearLabel = std::string(row.request.year);
        EXPECT_EQ(*answer->grid, expected) << Describe(row.request);
    }
}

TEST(AnalyzeDate, TextsThatAreNoListEntryAreLeftAlone) {
    // Entries must match exactly, so a blank or a small letter is enough to fail. "Feb" with 29 in
    // 2001 and "April " with 31 would be refusals if they were matched loosely; the result must be
    // NotAnEntry instead.
    const DateRequest rows[] = {
        {"0", "January", "2000", 1},  {"32", "January", "2000", 1}, {"", "January", "2000", 1},
        {" 1", "January", "2000", 1}, {"1", "january", "2000", 1},  {"1", "", "2000", 1},
        {"29", "Feb", "2001", 1},     {"31", "April ", "2000", 1},
    };
    for (const DateRequest& row : rows) {
        EXPECT_EQ(AnalyzeDate(row), DateOutcome(NotAnEntry{})) << Describe(row);
    }
}

// Every date of the years 1 to 3000 against the proleptic Gregorian calendar
// of the standard library: the weekday, the light, the grid, and the refusal
// of every day number that the month does not have.
TEST(AnalyzeDate, AgreesWithTheStandardCalendarOnEveryDate) {
    using namespace std::chrono;
    int mismatches = 0;
    // Counts each mismatch but prints only the first 20, since a general error could otherwise
    // print a message for over a million dates.
    auto fail = [&mismatches](const DateRequest& request, const DateOutcome& outcome) {
        if (++mismatches <= 20) {
            ADD_FAILURE() << Describe(request) << " gives " << testing::PrintToString(outcome);
        }
    };
    for (int y = 1; y <= 3000; ++y) {
        const std::string yearText = std::to_string(y);
        // The changeover is by whole years, so all of 1582 counts as theoretical, the last months
        // included.
        const DateLight light = y < 1583 ? DateLight::Theoretical : DateLight::Factual;
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month ym = year{y} / month{m};
            // c_encoding gives 0 for Sunday to 6 for Saturday, which is also the cell of the 1st
            // in a grid whose weeks start on Sunday.
            const auto first = weekday{sys_days{ym / 1}}.c_encoding();
            const auto days = static_cast<unsigned>((ym / last).day());
            MonthGrid expected;
            // Declared outside the loop over the days, so the texts stay alive as long as the grid
            // that is compared with them.
            std::array<std::string, kGridCells> numbers;
            for (unsigned i = 1; i <= days; ++i) {
                numbers[first + i - 1] = std::to_string(i);
                expected.cells[first + i - 1] = numbers[first + i - 1];
            }
            expected.monthLabel = std::string(Text(kMonthNames[m - 1]));
            expected.yearLabel = yearText;
            // Runs to 31 in each month, so that days the month lacks, such as 30 February, are
            // tried as well.
            for (unsigned d = 1; d <= 31; ++d) {
                const DateRequest request{kDayEntries[d - 1], Text(kMonthNames[m - 1]), yearText, 1,
                                          true};
                const DateOutcome outcome = AnalyzeDate(request);
                if (d > days) {
                    // Any refusal will do here; which one a date gets is settled by the test of
                    // the order of the checks.
                    if (!std::holds_alternative<DateRefusal>(outcome)) fail(request, outcome);
                    // Skips the weekday below, because chrono would turn a day such as 31 April
                    // into 1 May.
                    continue;
                }
                const auto* answer = std::get_if<DateAnswer>(&outcome);
                const auto w = weekday{sys_days{ym / day{d}}}.c_encoding();
                // The null test comes first, so a refusal of a valid date is reported and not
                // dereferenced.
                if (!answer || answer->dayName != Text(kDayNames[w]) || answer->light != light ||
                    answer->grid != expected) {
                    fail(request, outcome);
                }
            }
        }
    }
    // Gives the full count, including the mismatches beyond the 20 printed.
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace tempovex
