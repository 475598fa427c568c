// The Standard\Military Time Converter as plain rules: a time of the 12-hour
// clock ("3:45 PM") becomes the four digits of the 24-hour clock as the
// military writes them ("1545"), and back.
//
// Both take the texts of their input fields exactly as typed (UTF-8) and the
// decimal separator of the user's locale, and give back either the text for
// the result field or a refusal. They read only times: digits, and a colon
// where a military time has one, with blanks, tabs and line feeds allowed
// around them. No number is read off the front of other text, so nothing a
// user types is quietly taken for another time. Neither keeps any state, and
// every input text, of any length or content, gives one of those outcomes; a
// result text always fits its field.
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
inline constexpr std::size_t kMilitaryInputLength = 5;   // Text4, "HH:MM"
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

// Standard to military. Each field holds digits only, the minutes field may
// also be empty (the full hour). Refusals, in the order they are tested:
//   either field begins with "-":        "No Negative Values", clears;
//   either field holds a decimal point
//   ("." or the locale's separator):     "No Fractions Here", clears;
//   the hour not digits, or outside 1 to 12:
//                                        "Hours Run From 1 To 12", keeps the
//                                        fields, names the hour's;
//   the minutes not digits, or above 59: "Minutes Run From 0 To 59", keeps
//                                        the fields, names the minutes';
//   neither AM nor PM chosen:            "Select AM Or PM", keeps the fields,
//                                        names "AM".
// Otherwise the result is four digits, hour and minutes two each: 12:00 AM
// gives "0000", 9:05 AM "0905", 12:00 PM "1200", 11:59 PM "2359".
TimeOutcome StandardToMilitary(std::string_view hourText, std::string_view minuteText,
                               Meridiem meridiem, std::string_view decimalSeparator = ".");

// Military to standard. The field holds a time as four digits "HHMM", three
// "HMM", or as "H:MM" or "HH:MM", so "0930", "930", "9:30" and " 09:30" are
// all half past nine in the morning. Refusals, in the order they are tested:
//   the text begins with "-":            "No Negative Values", clears;
//   a decimal point ("." or the locale's separator) anywhere:
//                                        "No Fractions Here", clears;
//   no time of that shape ("99", "12:3", "abcd", "", "9e2", "+1230"):
//                                        "Enter A Time From 0000 To 2359",
//                                        clears;
//   hours above 23 or minutes above 59 ("2400", "12:60", "960"):
//                                        "Enter A Time From 0000 To 2359",
//                                        keeps the field and names it.
// Otherwise the result is the hour of the 12-hour clock without a leading
// zero, ":", the minutes in two digits, a blank and "AM" or "PM": "0000"
// gives "12:00 AM", "0905" "9:05 AM", "12:00" "12:00 PM", "2359" "11:59 PM".
TimeOutcome MilitaryToStandard(std::string_view militaryText,
                               std::string_view decimalSeparator = ".");

}  // namespace tempovex
