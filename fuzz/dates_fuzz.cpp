// Fuzz target for the weekday analysis: any day and month text, any year
// text and any range position give exactly the refusal the checks call for,
// in their order, or the weekday, light and month grid that std::chrono
// gives for the date.
//
// Input: a byte of choices (calendar ticked, decimal separator, whether the
// day and the month are list entries or free texts, how the range is
// chosen), the day (an entry's index or a text), the month (likewise), the
// range position, then the year text.

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/numbers.h"
#include "core/dates/calendar_rules.h"
#include "core/dates/day_of_week.h"
#include "fuzz/fuzz_check.h"

namespace {

using tempovex::fuzz::Shown;

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB", "."};

// The window's lists, written out here rather than taken from the rules, so
// that a change of an entry shows up as a broken property.
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const tempovex::DateRefusal kOutOfRange{
    {"You May Only Enter A Year Within The Specified Range", true, "Reminder"}, false, false, true};
const tempovex::DateRefusal kNotALeapYear{
    {"Sorry, That Is Not A Leap Year", true, "Correction"}, true, true, true};
const tempovex::DateRefusal kFebruaryPast29{
    {"Sorry, But February Has At Most 29 Days", true, "Reminder"}, true, false, false};
const tempovex::DateRefusal kOnly30Days{
    {"Sorry, But That Month Has Only 30 Days", true, "Reminder"}, true, false, false};

// The day number a Day entry writes, or nothing for any other text.
std::optional<int> DayOfEntry(std::string_view text) {
    if (text.empty() || text.size() > 2 || text[0] < '1' || text[0] > '9') return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 31) return std::nullopt;
    return value;
}

std::optional<int> MonthOfEntry(std::string_view text) {
    const auto found = std::find(kMonths.begin(), kMonths.end(), text);
    if (found == kMonths.end()) return std::nullopt;
    return static_cast<int>(found - kMonths.begin());
}

std::string Describe(const tempovex::DateRequest& r) {
    return "day " + Shown(r.day) + " month " + Shown(r.month) + " year " + Shown(r.year) +
           " range " + std::to_string(r.range) + " separator " + Shown(r.decimalSeparator) +
           (r.calendar ? " calendar" : " no calendar");
}

std::string Describe(const tempovex::DateOutcome& outcome) {
    if (const auto* refusal = std::get_if<tempovex::DateRefusal>(&outcome)) {
        return "refusal " + Shown(refusal->refusal.message) + " titled " +
               Shown(refusal->refusal.title) + (refusal->refusal.clears ? " clears" : "") +
               " resets " + std::to_string(refusal->firstDay) +
               std::to_string(refusal->firstMonth) + std::to_string(refusal->clearYear);
    }
    if (const auto* answer = std::get_if<tempovex::DateAnswer>(&outcome)) {
        std::string text =
            "answer " + Shown(answer->dayName) +
            (answer->light == tempovex::DateLight::Theoretical ? " theoretical" : " factual");
        if (answer->grid) {
            text += " grid";
            for (const std::string_view cell : answer->grid->cells) {
                text += ' ';
                text += cell.empty() ? std::string(".") : Shown(cell);
            }
            text +=
                " under " + Shown(answer->grid->monthLabel) + " " + Shown(answer->grid->yearLabel);
        }
        return text;
    }
    if (std::holds_alternative<tempovex::NotAnEntry>(outcome)) return "not an entry";
    return "an outcome of no kind";
}

void CheckRefusal(const tempovex::DateOutcome& outcome, const tempovex::DateRefusal& expected,
                  const std::string& context) {
    const auto* refusal = std::get_if<tempovex::DateRefusal>(&outcome);
    FUZZ_CHECK(refusal != nullptr && *refusal == expected,
               context + " expected " + Describe(tempovex::DateOutcome(expected)));
}

void CheckAnswer(const tempovex::DateRequest& request, const tempovex::DateOutcome& outcome,
                 int year, int month, int day, const std::string& context) {
    namespace chrono = std::chrono;
    const auto* answer = std::get_if<tempovex::DateAnswer>(&outcome);
    FUZZ_CHECK(answer != nullptr, context);

    const chrono::year_month_day date{chrono::year{year},
                                      chrono::month{static_cast<unsigned>(month + 1)},
                                      chrono::day{static_cast<unsigned>(day)}};
    // Every date the checks let through exists.
    FUZZ_CHECK(date.ok(), context);
    const unsigned weekday = chrono::weekday{chrono::sys_days{date}}.c_encoding();
    FUZZ_CHECK(answer->dayName == kWeekdayNames[weekday],
               context + " expected " + std::string(kWeekdayNames[weekday]));

    const auto light =
        year < 1583 ? tempovex::DateLight::Theoretical : tempovex::DateLight::Factual;
    FUZZ_CHECK(answer->light == light, context);

    FUZZ_CHECK(answer->grid.has_value() == request.calendar, context);
    if (!answer->grid) return;
    const tempovex::MonthGrid& grid = *answer->grid;
    FUZZ_CHECK(grid.monthLabel == request.month && grid.yearLabel == request.year, context);

    const chrono::year_month_day_last last{chrono::year{year},
                                           chrono::month_day_last{date.month()}};
    const auto days = static_cast<std::size_t>(static_cast<unsigned>(last.day()));
    const auto first = static_cast<std::size_t>(chrono::weekday{
        chrono::sys_days{date.year() / date.month() /
                         chrono::day{1}}}.c_encoding());
    FUZZ_CHECK(first + days <= grid.cells.size(), context);
    for (std::size_t cell = 0; cell < grid.cells.size(); ++cell) {
        const std::string expected =
            cell >= first && cell < first + days ? std::to_string(cell - first + 1) : "";
        FUZZ_CHECK(grid.cells[cell] == expected,
                   context + " cell " + std::to_string(cell) + " expected " + Shown(expected));
    }
}

void CheckAnalysis(const tempovex::DateRequest& request) {
    const tempovex::DateOutcome outcome = tempovex::AnalyzeDate(request);
    const std::string context = Describe(request) + " gave " + Describe(outcome);
    FUZZ_CHECK(!outcome.valueless_by_exception(), context);

    // The year as the field rule reads it, to the nearest whole number with
    // halves to even (the default rounding mode), checked against the range
    // clamped to the positions the scroll bar has.
    const double read = tempovex::FieldValue(request.year, request.decimalSeparator);
    const double year = std::nearbyint(read);
    const int lowest = std::clamp(request.range, 1, 2999);
    if (!(year >= lowest && year <= 3000)) {
        CheckRefusal(outcome, kOutOfRange, context + " read as " + Shown(read));
        return;
    }
    const int y = static_cast<int>(year);

    const std::optional<int> day = DayOfEntry(request.day);
    const std::optional<int> month = MonthOfEntry(request.month);
    if (!day || !month) {
        FUZZ_CHECK(std::holds_alternative<tempovex::NotAnEntry>(outcome), context);
        return;
    }

    const bool february = *month == 1;
    const bool thirtyDays = *month == 3 || *month == 5 || *month == 8 || *month == 10;
    if (february && *day == 29 && !std::chrono::year{y}.is_leap()) {
        CheckRefusal(outcome, kNotALeapYear, context);
    } else if (february && *day > 29) {
        CheckRefusal(outcome, kFebruaryPast29, context);
    } else if (thirtyDays && *day == 31) {
        CheckRefusal(outcome, kOnly30Days, context);
    } else {
        CheckAnswer(request, outcome, y, *month, *day, context);
    }
}

// The calendar rules on their own, for every 16-bit year.
// month is a month's number, 1 to 12, or any other number.
void CheckCalendarRules(std::int16_t year, int month) {
    const bool leap = std::chrono::year{year}.is_leap();
    const std::int16_t check = tempovex::LeapYearCheck(year);
    FUZZ_CHECK(check == (leap ? 1 : 0),
               "leap year check of " + std::to_string(year) + " gave " + std::to_string(check));
    const std::int16_t days = tempovex::Limits(month, year);
    int expected = 31;
    if (month >= 1 && month <= 12) {
        expected = static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day_last{
            std::chrono::year{year},
            std::chrono::month_day_last{std::chrono::month{
                static_cast<unsigned>(month)}}}.day()));
    }
    FUZZ_CHECK(days == expected, "days of month " + std::to_string(month) + " " +
                                     std::to_string(year) + " gave " + std::to_string(days));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    const std::uint8_t choice = bytes.Byte();
    const bool calendar = (choice & 1) != 0;
    const std::string_view separator = kSeparators[(choice >> 1) & 3];
    const bool freeDay = (choice & 8) != 0;
    const bool freeMonth = (choice & 16) != 0;
    const unsigned rangeMode = (choice >> 5) & 3;

    // Free texts are copied so that nothing outlives the fuzz bytes unseen.
    const std::string day = freeDay ? std::string(bytes.Text(8))
                                    : std::string(tempovex::kDayEntries[bytes.Byte() % 31]);
    const std::string month =
        freeMonth ? std::string(bytes.Text(12)) : std::string(kMonths[bytes.Byte() % 12]);

    int range = 0;
    switch (rangeMode) {
        case 0:  // the scroll bar's own positions
        case 1:
            range = 1 + static_cast<int>(bytes.Below(2999));
            break;
        case 2:  // near and beyond its ends
            range = static_cast<int>(bytes.Below(3200)) - 100;
            break;
        default: {  // any int, the extremes included
            std::uint32_t bits = 0;
            for (int i = 0; i < 4; ++i) bits = bits << 8 | bytes.Byte();
            std::memcpy(&range, &bits, sizeof range);
            break;
        }
    }
    const std::string year(bytes.Rest());

    tempovex::DateRequest request;
    request.day = day;
    request.month = month;
    request.year = year;
    request.range = range;
    request.calendar = calendar;
    request.decimalSeparator = separator;
    CheckAnalysis(request);

    // The same bits as a 16-bit year for the calendar rules alone.
    // A listed month by its number, a free one as a number near and beyond
    // the months' from the same bits.
    const std::optional<int> listed = MonthOfEntry(month);
    CheckCalendarRules(static_cast<std::int16_t>(static_cast<std::uint16_t>(range)),
                       listed ? *listed + 1 : (range & 31) - 8);
    return 0;
}
