// A total of seconds written in every form the Tape shows at once: h:mm:ss,
// days with h:mm:ss, decimal hours, decimal minutes, whole and decimal
// seconds. Numbers are the program's own number texts in the locale's
// decimal separator, and every duration text written here reads back
// through ParseDuration to the same duration. The words of the days text
// and of FormsLine are shown only, never written to the tape file, and come
// from the catalogue; its English ones are those ParseDuration reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tempovex {

// The units the program writes after a decimal number in a Tape entry's
// operation, as the fraction tools caption them: the tape file keeps them,
// so they stay the same in every language; ParseDuration reads them back.
inline constexpr std::string_view kHoursUnit = "Hrs";
inline constexpr std::string_view kMinutesUnit = "Min";
inline constexpr std::string_view kSecondsUnit = "Sec";

// "2:15:30", "0:00:00.25", "27:00:00": whole hours, two-digit minutes and
// seconds, and the seconds' decimals (seven at most, rounded halves to even,
// no trailing zeros), split as the calculator splits its result. Nothing
// for a negative or non-finite total or one of 100,000 hours or more
// (kDurationHoursLimit), which no clock text shows truthfully.
std::optional<std::string> ClockText(double totalSeconds, std::string_view decimalSeparator = ".");

// "1 day 3:15:30", "2 days 0:00:00": from 24 hours up (as the clock text
// rounds) to the same limit; nothing below 24 hours or beyond the limit.
std::optional<std::string> DaysText(double totalSeconds, std::string_view decimalSeparator = ".");

// Every form of one total, each rounded once from the total itself. The
// decimal hours and minutes are rounded to nine places, as the Fraction
// Creator rounds them; the decimal seconds to seven, as the clock text; the
// whole seconds to the nearest whole number, halves away from zero. A form
// that does not apply is empty, and a non-finite total has no forms at all.
struct DurationForms {
    std::string clock;
    std::string days;
    std::string hours;
    std::string minutes;
    std::string wholeSeconds;
    std::string seconds;

    friend bool operator==(const DurationForms&, const DurationForms&) = default;
};

DurationForms FormsOf(double totalSeconds, std::string_view decimalSeparator = ".");

// The forms on one line, "; " between them:
// "27:15:30.5; 1 day 3:15:30.5; 27.258472222 Hrs; 1635.508333333 Min;
// 98130.5 Sec (98130 whole)". The whole seconds are named only where they
// differ from the decimal seconds.
std::string FormsLine(const DurationForms& forms);

}  // namespace tempovex
