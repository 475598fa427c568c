// The Standard\Military Time Converter as plain rules: a time of the 12-hour
// clock ("3:45 PM") becomes the four digits of the 24-hour clock as the
// military writes them ("1545"), and back.
//
// Both take the texts of their input fields exactly as typed (UTF-8) and the
// decimal separator of the user's locale, read them with the field-value
// rule, and give back either the text for the result field or a refusal.
// Neither keeps any state, and every input text, of any length or content,
// gives one of those outcomes; a result text always fits its field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/refusal.h"

namespace tempovex {

// Maximum lengths of the converter's fields, in characters. The window builds
// its fields with them; every result text of the rules fits in them.
inline constexpr std::size_t kStandardHourLength = 2;    // Text1
inline constexpr std::size_t kStandardMinuteLength = 2;  // Text2
inline constexpr std::size_t kMilitaryResultLength = 4;  // Text3
inline constexpr std::size_t kMilitaryInputLength = 4;   // Text4
inline constexpr std::size_t kStandardResultLength = 8;  // Text5

using TimeRefusal = Refusal;

// The text for the result field.
struct TimeResult {
    std::string text;

    friend bool operator==(const TimeResult&, const TimeResult&) = default;
};

using TimeOutcome = std::variant<TimeResult, TimeRefusal>;

// The half of the day chosen with the "AM" and "PM" option buttons, of which
// at most one is selected.
enum class Meridiem { None, AM, PM };

// Standard to military. Refusals, in the order they are tested:
//   hour or minutes negative:      "No Negative Values", clears;
//   hour or minutes not whole:     "No Fractions Here", clears;
//   hour outside 1 to 12:          "Hours Run From 1 To 12", keeps the fields;
//   minutes above 59:              "Minutes Run From 0 To 59", keeps the fields;
//   neither AM nor PM chosen:      "Select AM Or PM", keeps the fields.
// Otherwise the result is four digits, hour and minutes two each: 12:00 AM
// gives "0000", 9:05 AM "0905", 12:00 PM "1200", 11:59 PM "2359".
TimeOutcome StandardToMilitary(std::string_view hourText, std::string_view minuteText,
                               Meridiem meridiem, std::string_view decimalSeparator = ".");

// Military to standard. The text reads as one number, so "0930", "930" and
// " 930" are all half past nine in the morning. Refusals, in the order they
// are tested:
//   a negative value:              "No Negative Values", clears;
//   a value not whole:             "No Fractions Here", clears;
//   above 2359 or minutes above 59 ("2400", "1260"):
//                                  "Enter A Time From 0000 To 2359", keeps the
//                                  fields.
// Otherwise the result is the hour of the 12-hour clock without a leading
// zero, ":", the minutes in two digits, a blank and "AM" or "PM": 0 gives
// "12:00 AM", 905 "9:05 AM", 1200 "12:00 PM", 2359 "11:59 PM".
TimeOutcome MilitaryToStandard(std::string_view militaryText,
                               std::string_view decimalSeparator = ".");

}  // namespace tempovex
