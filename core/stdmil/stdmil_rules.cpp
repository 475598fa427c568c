#include "core/stdmil/stdmil_rules.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/stdmil/stdmil_form.h"

namespace tempovex {

namespace {

// The characters the number fields have always let stand around a value.
constexpr std::string_view kBlanks = " \t\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsNegative(std::string_view trimmed) {
    return trimmed.starts_with('-');
}

// The point is a decimal point in every locale, as the number fields read it.
bool HasDecimalPoint(std::string_view text, std::string_view decimalSeparator) {
    return text.find('.') != std::string_view::npos ||
           (!decimalSeparator.empty() && text.find(decimalSeparator) != std::string_view::npos);
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number a text of digits only stands for; nothing for any other text,
// and for one too long for an int, which no range of the clock takes.
std::optional<int> WholeNumber(std::string_view text) {
    if (!IsDigits(text)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct ClockTime {
    int hour;
    int minute;
};

// "HMM", "HHMM", "H:MM" or "HH:MM", any values; nothing for another shape.
// Three digits are an hour before ten without its leading zero, as "930" is
// often written for half past nine.
std::optional<ClockTime> MilitaryTime(std::string_view text) {
    std::string_view hour;
    std::string_view minute;
    if ((text.size() == 3 || text.size() == 4) && IsDigits(text)) {
        hour = text.substr(0, text.size() - 2);
        minute = text.substr(text.size() - 2);
    } else {
        const std::size_t colon = text.find(':');
        if (colon != 1 && colon != 2) return std::nullopt;
        hour = text.substr(0, colon);
        minute = text.substr(colon + 1);
    }
    if (!IsDigits(hour) || minute.size() != 2 || !IsDigits(minute)) return std::nullopt;
    return ClockTime{*WholeNumber(hour), *WholeNumber(minute)};
}

// A refusal that keeps the fields, for the user to mend the one named.
TimeRefusal Kept(TextId message, std::string_view field) {
    return TimeRefusal{.message = std::string(Text(message)), .field = field};
}

std::string TwoDigits(int value) {
    const std::string digits = IntegerText(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

TimeOutcome StandardToMilitary(std::string_view hourText, std::string_view minuteText,
                               Meridiem meridiem, std::string_view decimalSeparator) {
    const std::string_view hourDigits = Trimmed(hourText);
    const std::string_view minuteDigits = Trimmed(minuteText);
    if (IsNegative(hourDigits) || IsNegative(minuteDigits)) {
        return TimeRefusal{std::string(Text(TextId::NoNegatives)), true};
    }
    if (HasDecimalPoint(hourDigits, decimalSeparator) ||
        HasDecimalPoint(minuteDigits, decimalSeparator)) {
        return TimeRefusal{std::string(Text(TextId::NoFractionsHere)), true};
    }
    const std::optional<int> h = WholeNumber(hourDigits);
    if (!h || *h < 1 || *h > 12) return Kept(TextId::HoursRange, kStandardHour);
    const std::optional<int> m = minuteDigits.empty() ? 0 : WholeNumber(minuteDigits);
    if (!m || *m > 59) return Kept(TextId::MinutesRange, kStandardMinutes);
    if (meridiem == Meridiem::None) return Kept(TextId::SelectMeridiem, kAmOption);

    const int hour = *h % 12 + (meridiem == Meridiem::PM ? 12 : 0);
    return TimeResult{TwoDigits(hour) + TwoDigits(*m)};
}

TimeOutcome MilitaryToStandard(std::string_view militaryText, std::string_view decimalSeparator) {
    const std::string_view text = Trimmed(militaryText);
    if (IsNegative(text)) return TimeRefusal{std::string(Text(TextId::NoNegatives)), true};
    if (HasDecimalPoint(text, decimalSeparator)) {
        return TimeRefusal{std::string(Text(TextId::NoFractionsHere)), true};
    }
    const std::optional<ClockTime> time = MilitaryTime(text);
    // Text that is no time at all goes, so the user starts again; a time
    // past the end of the day stays to be mended.
    if (!time) return TimeRefusal{std::string(Text(TextId::MilitaryRange)), true};
    if (time->hour > 23 || time->minute > 59) return Kept(TextId::MilitaryRange, kMilitaryTime);

    const int clockHour = time->hour % 12 == 0 ? 12 : time->hour % 12;
    return TimeResult{
        Format(TextId::StandardTime, {IntegerText(clockHour), TwoDigits(time->minute),
                                      Text(time->hour < 12 ? TextId::Am : TextId::Pm)})};
}

}  // namespace tempovex
