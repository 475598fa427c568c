#include "core/stdmil/stdmil_rules.h"

#include <cmath>

#include "core/common/messages.h"
#include "core/common/numbers.h"

namespace tempovex {

namespace {

std::string TwoDigits(int value) {
    const std::string digits = IntegerText(value);
    return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

TimeOutcome StandardToMilitary(std::string_view hourText, std::string_view minuteText,
                               Meridiem meridiem, std::string_view decimalSeparator) {
    const double h = FieldValue(hourText, decimalSeparator);
    const double m = FieldValue(minuteText, decimalSeparator);
    if (h < 0 || m < 0) return TimeRefusal{std::string(messages::kNoNegatives), true};
    if (!IsWhole(h) || !IsWhole(m))
        return TimeRefusal{std::string(messages::kNoFractionsHere), true};
    // Comparing the doubles before any conversion keeps huge values and
    // infinities away from the integer arithmetic below.
    if (h < 1 || h > 12) return TimeRefusal{std::string(messages::kHoursRange), false};
    if (m > 59) return TimeRefusal{std::string(messages::kMinutesRange), false};
    if (meridiem == Meridiem::None)
        return TimeRefusal{std::string(messages::kSelectMeridiem), false};

    const int hour = static_cast<int>(h) % 12 + (meridiem == Meridiem::PM ? 12 : 0);
    return TimeResult{TwoDigits(hour) + TwoDigits(static_cast<int>(m))};
}

TimeOutcome MilitaryToStandard(std::string_view militaryText, std::string_view decimalSeparator) {
    const double v = FieldValue(militaryText, decimalSeparator);
    if (v < 0) return TimeRefusal{std::string(messages::kNoNegatives), true};
    if (!IsWhole(v)) return TimeRefusal{std::string(messages::kNoFractionsHere), true};
    if (v > 2359 || std::fmod(v, 100) > 59) {
        return TimeRefusal{std::string(messages::kMilitaryRange), false};
    }

    const int value = static_cast<int>(v);
    const int hour = value / 100;
    const int minute = value % 100;
    const int clockHour = hour % 12 == 0 ? 12 : hour % 12;
    return TimeResult{IntegerText(clockHour) + ":" + TwoDigits(minute) + " " +
                      (hour < 12 ? "AM" : "PM")};
}

}  // namespace tempovex
