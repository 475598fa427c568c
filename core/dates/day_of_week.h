// The weekday analysis behind the Date Analysis window's "Analyze" button:
// from the selected day and month, the typed year and the lowest accepted
// year it gives either a refusal or the weekday name, the light to switch
// on and, when wanted, the month laid out as a calendar grid. Plain C++, no
// state; the window applies the outcome.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/refusal.h"
#include "core/common/texts.h"

namespace tempovex {

// The entries of the window's two lists, in their order; the analysis
// relies on these positions.
inline constexpr std::array<std::string_view, 31> kDayEntries = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};
// The months, January first; the Month list shows their names.
inline constexpr std::array<TextId, 12> kMonthNames = {
    TextId::January,   TextId::February, TextId::March,    TextId::April,
    TextId::May,       TextId::June,     TextId::July,     TextId::August,
    TextId::September, TextId::October,  TextId::November, TextId::December};
// The Month list's entries in this run's language.
std::array<std::string_view, 12> MonthEntries();

// Weekday numbers: 0 is Sunday, 6 is Saturday.
inline constexpr std::array<TextId, 7> kDayNames = {
    TextId::Sunday,   TextId::Monday, TextId::Tuesday, TextId::Wednesday,
    TextId::Thursday, TextId::Friday, TextId::Saturday};

// The years the analysis accepts run from the lowest year the user sets
// (kLowestRange to kHighestRange) up to kLastYear; from kFirstFactualYear on
// the Gregorian calendar was in use, before it results are theoretical.
inline constexpr int kLowestRange = 1;
inline constexpr int kHighestRange = 2999;
inline constexpr int kLastYear = 3000;
inline constexpr int kFirstFactualYear = 1583;

// The calendar grid: cell k stands in column k mod 7 (0 Sunday) and row
// k div 7; 37 cells hold any month (a 31-day month that starts on a
// Saturday ends in cell 36).
inline constexpr std::size_t kGridCells = 37;

// What the window reads for one analysis.
struct DateRequest {
    std::string_view day;    // the selected Day entry, "1" to "31"
    std::string_view month;  // the selected Month entry, "January" to "December"
    std::string_view year;   // the Year field's text as typed, any characters
    // The Range position; one outside kLowestRange to kHighestRange is taken
    // as the nearer of the two.
    int range = 1980;
    bool calendar = false;                    // "Display Calendar" ticked
    std::string_view decimalSeparator = ".";  // the user's locale's
};

// A refused date: the warning box to show (every one of them clears, for
// the result at least is emptied) and what is put back after it is closed,
// in this order: the day list to "1", the month list to "January", then
// either ClearValues (year and result emptied, lights off) or only the
// result emptied and the lights off.
struct DateRefusal {
    Refusal refusal;
    bool firstDay = false;
    bool firstMonth = false;
    bool clearYear = false;
    friend bool operator==(const DateRefusal&, const DateRefusal&) = default;
};

enum class DateLight { Theoretical, Factual };

// The month laid out: the texts of the 37 grid cells (day numbers from the
// cell of the 1st on, the others empty; they are the Day entries, so they
// never dangle) and the heading above it.
struct MonthGrid {
    std::array<std::string_view, kGridCells> cells;
    std::string monthLabel;  // the month text
    std::string yearLabel;   // the year text exactly as typed, blanks kept
    friend bool operator==(const MonthGrid&, const MonthGrid&) = default;
};

struct DateAnswer {
    std::string dayName;  // "Sunday" to "Saturday"
    DateLight light = DateLight::Factual;
    std::optional<MonthGrid> grid;  // only when the calendar is wanted
    friend bool operator==(const DateAnswer&, const DateAnswer&) = default;
};

// A day or month text that is none of its list's entries: the window never
// sends one; the analysis does nothing with it.
struct NotAnEntry {
    friend bool operator==(const NotAnEntry&, const NotAnEntry&) = default;
};

using DateOutcome = std::variant<DateRefusal, DateAnswer, NotAnEntry>;

// The analysis of one date. The year is the number its text begins with, read
// as every field is read (blanks skipped, an exponent read, no number gives
// 0), rounded to a whole number with halves to even, and must lie
// from the range up to 3000, both included; it is checked before anything
// else, so a date that breaks two rules gets the range refusal. Then come
// 29 February of a common year, February past the 29th and the 31st of a
// 30-day month. Weekdays follow the Gregorian calendar for every year.
DateOutcome AnalyzeDate(const DateRequest& request);

}  // namespace tempovex
