#include "core/dates/day_of_week.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/dates/calendar_rules.h"

namespace tempovex {

namespace {

// Weekdays are counted from the same date in 1999, a common year whose
// month starts are these.
constexpr int kReferenceYear = 1999;
// The position of February in the Month list.
constexpr int kFebruary = 1;
constexpr std::array<int, 12> kMonthStarts1999 = {5, 1, 1, 4, 6, 2, 4, 0, 3, 5, 1, 3};

constexpr TextId kRangeMessage = TextId::YearRange;
constexpr TextId kLeapMessage = TextId::NotLeapYear;
constexpr TextId kFebruaryMessage = TextId::FebruaryLength;
constexpr TextId kThirtyMessage = TextId::ThirtyDays;
constexpr TextId kReminder = TextId::Reminder;
constexpr TextId kCorrection = TextId::Correction;

template <std::size_t N>
std::optional<int> EntryIndex(const std::array<std::string_view, N>& entries,
                              std::string_view text) {
    const auto found = std::find(entries.begin(), entries.end(), text);
    if (found == entries.end()) return std::nullopt;
    return static_cast<int>(found - entries.begin());
}

// Leap years from 1 to year (year >= 0).
int LeapYearsUpTo(int year) {
    return year / 4 - year / 100 + year / 400;
}

// The leap years met on the way from year to 1999, both ends included, with
// year itself counted only when its 29 February lies between the date and
// the same date in 1999.
int LeapCount(int year, int month) {
    const bool early = month <= 1;  // January or February
    int count = 0;
    if (year >= kReferenceYear) {
        count = LeapYearsUpTo(year) - LeapYearsUpTo(kReferenceYear - 1);
        if (LeapYearCheck(static_cast<std::int16_t>(year)) == 1 && early) --count;
    } else {
        count = LeapYearsUpTo(kReferenceYear) - LeapYearsUpTo(year - 1);
        if (LeapYearCheck(static_cast<std::int16_t>(year)) == 1 && !early) --count;
    }
    return count;
}

int Weekday(int year, int month, int day) {
    const int yearDistance = year >= kReferenceYear ? year - kReferenceYear : kReferenceYear - year;
    const int in1999 = (kMonthStarts1999[static_cast<std::size_t>(month)] + day - 1) % 7;
    // Every year moves a date on by one weekday, every 29 February passed by
    // one more.
    const int shift = (LeapCount(year, month) + yearDistance) % 7;
    return year >= kReferenceYear ? (in1999 + shift) % 7 : (in1999 + 7 - shift) % 7;
}

DateRefusal Refuse(TextId message, TextId title, bool firstDay, bool firstMonth, bool clearYear) {
    return {Refusal{std::string(Text(message)), true, std::string(Text(title))}, firstDay,
            firstMonth, clearYear};
}

}  // namespace

std::array<std::string_view, 12> MonthEntries() {
    std::array<std::string_view, 12> entries;
    for (std::size_t m = 0; m < entries.size(); ++m) entries[m] = Text(kMonthNames[m]);
    return entries;
}

DateOutcome AnalyzeDate(const DateRequest& request) {
    const int lowest = std::clamp(request.range, kLowestRange, kHighestRange);
    const double year = RoundToPlaces(FieldValue(request.year, request.decimalSeparator), 0);
    // Written so that a year that is not a number is refused too; a year far
    // outside any calendar (9e9, -1e5) is refused before it is held as a
    // 16-bit number.
    if (!(year >= lowest && year <= kLastYear)) {
        return Refuse(kRangeMessage, kReminder, false, false, true);
    }
    const int y = static_cast<int>(year);

    const std::optional<int> dayIndex = EntryIndex(kDayEntries, request.day);
    const std::optional<int> m = EntryIndex(MonthEntries(), request.month);
    if (!dayIndex || !m) return NotAnEntry{};
    const int d = *dayIndex + 1;

    // The month's length by its number: its name is only what the list shows.
    const int days = Limits(*m + 1, static_cast<std::int16_t>(y));
    if (d > days) {
        // February of a common year has its own box for the 29th, which
        // also puts the month back to January.
        if (*m == kFebruary && d == 29) return Refuse(kLeapMessage, kCorrection, true, true, true);
        if (*m == kFebruary) return Refuse(kFebruaryMessage, kReminder, true, false, false);
        return Refuse(kThirtyMessage, kReminder, true, false, false);
    }

    const int w = Weekday(y, *m, d);
    DateAnswer answer;
    answer.dayName = std::string(Text(kDayNames[static_cast<std::size_t>(w)]));
    answer.light = y < kFirstFactualYear ? DateLight::Theoretical : DateLight::Factual;
    if (request.calendar) {
        const int first = (w + 7 - (d - 1) % 7) % 7;
        MonthGrid grid;
        for (int i = 1; i <= days; ++i) {
            grid.cells[static_cast<std::size_t>(first + i - 1)] =
                kDayEntries[static_cast<std::size_t>(i - 1)];
        }
        grid.monthLabel = std::string(request.month);
        grid.yearLabel = std::string(request.year);
        answer.grid = std::move(grid);
    }
    return DateOutcome(std::move(answer));
}

}  // namespace tempovex
