/*
 * Builds the two Tape entries from the input texts, each pairing an operation text with its total
 * in seconds. Both functions work out that total again from the inputs instead of reading it back
 * from the rounded result texts, and both clamp the time on the way out.
 */
#include "core/fractions/fraction_entries.h"

#include <string>

#include "core/common/numbers.h"
#include "core/duration/duration_forms.h"

namespace tempovex {

namespace {

std::string_view UnitName(ConverterUnit unit) {
    // None would also read as hours, but ConvertFraction refuses None before there is a result to
    // enter.
    return unit == ConverterUnit::Minutes ? kMinutesUnit : kHoursUnit;
}

std::string_view UnitName(CreatorUnit unit) {
    switch (unit) {
        case CreatorUnit::Minutes:
            return kMinutesUnit;
        case CreatorUnit::Seconds:
            return kSecondsUnit;
        default:
            return kHoursUnit;
    }
}

}  // namespace

TapeEntry ConverterEntry(std::int64_t time, std::string_view valueText, ConverterUnit unit,
                         const ConverterResult&, std::string_view decimalSeparator) {
    // The total the converter splits, not its fields, which round the
    // seconds to six places and cut them to eight characters.
    const double unitSeconds = unit == ConverterUnit::Minutes ? 60 : 3600;
    // "90" in minutes gives 60 * 90 = 5400 seconds; "1.75" in hours gives 6300.
    const double total = unitSeconds * FieldValue(valueText, decimalSeparator);
    std::string operation = PointNumber(valueText, decimalSeparator);
    operation += " ";
    operation += UnitName(unit);
    operation += " = " + OperandText(total);
    return {ClampedEntryTime(time), operation, total};
}

TapeEntry CreatorEntry(std::int64_t time, std::string_view hoursText, std::string_view minutesText,
                       std::string_view secondsText, CreatorUnit unit, const CreatorResult& result,
                       std::string_view decimalSeparator) {
    const double total = SetSeconds(hoursText, minutesText, secondsText, decimalSeparator);
    // The duration is the input here, so it stands left of the equals sign and the result text
    // right.
    std::string operation =
        OperandText(total) + " = " + PointNumber(result.result, decimalSeparator);
    operation += " ";
    operation += UnitName(unit);
    return {ClampedEntryTime(time), operation, total};
}

}  // namespace tempovex
