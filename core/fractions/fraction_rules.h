// The two fraction tools as plain rules: the Fraction Converter turns one
// fractional number of hours or of minutes into whole hours, whole minutes
// and seconds; the Fraction Creator turns hours, minutes and seconds into one
// fractional number of hours, of minutes or of seconds.
//
// Both take the texts of their input fields exactly as typed (UTF-8), the
// unit the user selected and the decimal separator of the user's locale, and
// give back either the texts to write into the result fields (already cut to
// those fields' maximum lengths) or a refusal. Neither keeps any state, and
// every input text, of any length or content, gives one of those outcomes:
// no infinity or NaN ever reaches a result text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/refusal.h"

namespace tempovex {

// Maximum lengths of the tools' fields, in characters. The windows build
// their fields with them, and the rules cut their result texts to them.
inline constexpr std::size_t kConverterValueLength = 10;   // Text1
inline constexpr std::size_t kConverterHoursLength = 3;    // Text2
inline constexpr std::size_t kConverterMinutesLength = 3;  // Text3
inline constexpr std::size_t kConverterSecondsLength = 8;  // Text4
inline constexpr std::size_t kCreatorHoursLength = 3;      // Text5
inline constexpr std::size_t kCreatorMinutesLength = 3;    // Text6
inline constexpr std::size_t kCreatorSecondsLength = 8;    // Text7
inline constexpr std::size_t kCreatorResultLength = 11;    // Text8

using FractionRefusal = Refusal;

// The unit of the Fraction Converter's input: its two option buttons, of
// which at most one is selected.
enum class ConverterUnit { None, Hours, Minutes };

// The converter's result texts for its hours, minutes and seconds fields.
struct ConverterResult {
    std::string hours;
    std::string minutes;
    std::string seconds;

    friend bool operator==(const ConverterResult&, const ConverterResult&) = default;
};

using ConverterOutcome = std::variant<ConverterResult, FractionRefusal>;

// The Fraction Converter. Refusals, in the order they are tested:
//   a negative value:            "No Negative Values", clears;
//   no unit selected:            "Select Hours Or Minutes", keeps the fields
//                                and names the first unit, "Hours";
//   1000 whole hours or more, also once the seconds and minutes have carried,
//   and values beyond the double range: "In Excess Of 999 Hours", clears.
// Otherwise the hours and minutes are whole and the seconds are rounded to
// six decimal places; minutes and seconds are below 60.
ConverterOutcome ConvertFraction(std::string_view valueText, ConverterUnit unit,
                                 std::string_view decimalSeparator = ".");

// The unit of the Fraction Creator's result: its three option buttons, of
// which at most one is selected.
enum class CreatorUnit { None, Hours, Minutes, Seconds };

// The creator's result text for its result field.
struct CreatorResult {
    std::string result;

    friend bool operator==(const CreatorResult&, const CreatorResult&) = default;
};

using CreatorOutcome = std::variant<CreatorResult, FractionRefusal>;

// The Fraction Creator. Refusals, in the order they are tested:
//   no unit selected:                 "Select Hours Or Minutes Or Seconds",
//                                     keeps the fields and names the first
//                                     unit, "Hours";
//   a negative hours, minutes or seconds value: "No Negative Values", clears;
//   hours or minutes not whole:       "No Fractions Here", clears;
//   a total or result beyond the double range, or a result whose text the
//   result field would cut inside its whole digits or its exponent:
//                                     "Value Too Large", clears.
// Otherwise the result is rounded to nine decimal places and its text keeps
// as many decimals as the field holds. Minutes and seconds above 59 count in
// full; no other upper limit applies.
CreatorOutcome CreateFraction(std::string_view hoursText, std::string_view minutesText,
                              std::string_view secondsText, CreatorUnit unit,
                              std::string_view decimalSeparator = ".");

}  // namespace tempovex
