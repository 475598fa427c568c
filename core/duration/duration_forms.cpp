#include "core/duration/duration_forms.h"

#include <cmath>
#include <cstdint>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/common/time_split.h"
#include "core/duration/duration_text.h"

namespace tempovex {

namespace {

// The decimal hours and minutes keep the Fraction Creator's nine places.
constexpr int kDecimalPlaces = 9;
constexpr double kTenMillion = 1e7;

std::string TwoDigits(double value) {
    std::string text = IntegerText(ToInt32(value).value_or(0));
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

// The nearest whole number, halves away from zero. Written out rather than
// std::round, which some C libraries (mingw-w64's among them) compute as
// floor(x + 0.5), so that 0.49999999999999994 becomes 1; taking off the
// whole part of a double is exact.
double RoundHalfAway(double value) {
    if (value < 0) return -RoundHalfAway(-value);
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

// Seconds already rounded to seven places: two whole digits and the
// decimals without trailing zeros. NumberText would write 1E-07 for the
// smallest of them, which is no clock's seconds.
std::string SecondsText(double seconds, std::string_view decimalSeparator) {
    const double whole = Floor(seconds);
    // Taking off the whole part of a double is always exact.
    const double fraction = seconds - whole;
    const std::int32_t units = ToInt32(fraction * kTenMillion).value_or(0);
    std::string text = TwoDigits(whole);
    if (units != 0) {
        std::string decimals = IntegerText(units);
        decimals.insert(0, static_cast<std::size_t>(kDurationSecondsPlaces) - decimals.size(), '0');
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += decimalSeparator;
        text += decimals;
    }
    return text;
}

// The split the clock text shows, or nothing where there is none.
std::optional<HoursMinutesSeconds> ClockSplit(double totalSeconds) {
    if (!std::isfinite(totalSeconds) || totalSeconds < 0) return std::nullopt;
    const HoursMinutesSeconds split =
        RoundAndCarry(SplitThroughHours(totalSeconds), kDurationSecondsPlaces);
    if (split.hours >= kDurationHoursLimit) return std::nullopt;
    return split;
}

std::string ClockOf(const HoursMinutesSeconds& split, std::string_view decimalSeparator) {
    return NumberText(split.hours) + ":" + TwoDigits(split.minutes) + ":" +
           SecondsText(split.seconds, decimalSeparator);
}

}  // namespace

std::optional<std::string> ClockText(double totalSeconds, std::string_view decimalSeparator) {
    const std::optional<HoursMinutesSeconds> split = ClockSplit(totalSeconds);
    if (!split) return std::nullopt;
    return ClockOf(*split, decimalSeparator);
}

std::optional<std::string> DaysText(double totalSeconds, std::string_view decimalSeparator) {
    std::optional<HoursMinutesSeconds> split = ClockSplit(totalSeconds);
    if (!split || split->hours < 24) return std::nullopt;
    const double days = Floor(split->hours / 24);
    split->hours -= 24 * days;
    // Shown words, as the Tape's lines show them: the file keeps no days.
    return Format(days == 1 ? TextId::OneDayClock : TextId::DaysClock,
                  {NumberText(days), ClockOf(*split, decimalSeparator)});
}

DurationForms FormsOf(double totalSeconds, std::string_view decimalSeparator) {
    if (!std::isfinite(totalSeconds)) return {};
    DurationForms forms;
    forms.clock = ClockText(totalSeconds, decimalSeparator).value_or("");
    forms.days = DaysText(totalSeconds, decimalSeparator).value_or("");
    forms.hours = NumberText(RoundToPlaces(totalSeconds / 3600, kDecimalPlaces), decimalSeparator);
    forms.minutes = NumberText(RoundToPlaces(totalSeconds / 60, kDecimalPlaces), decimalSeparator);
    // Halves away from zero, as people round a count by hand: 13612.5
    // seconds are 13613 whole.
    forms.wholeSeconds = NumberText(RoundHalfAway(totalSeconds), decimalSeparator);
    forms.seconds =
        NumberText(RoundToPlaces(totalSeconds, kDurationSecondsPlaces), decimalSeparator);
    return forms;
}

std::string FormsLine(const DurationForms& forms) {
    std::string line;
    const auto add = [&line](const std::string& part) {
        if (part.empty()) return;
        if (!line.empty()) line += "; ";
        line += part;
    };
    add(forms.clock);
    add(forms.days);
    if (!forms.hours.empty()) add(Format(TextId::HoursForm, {forms.hours}));
    if (!forms.minutes.empty()) add(Format(TextId::MinutesForm, {forms.minutes}));
    if (!forms.seconds.empty()) {
        add(forms.wholeSeconds != forms.seconds
                ? Format(TextId::SecondsWholeForm, {forms.seconds, forms.wholeSeconds})
                : Format(TextId::SecondsForm, {forms.seconds}));
    }
    return line;
}

}  // namespace tempovex
