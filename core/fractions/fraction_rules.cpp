#include "core/fractions/fraction_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/common/hours_limit.h"
#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/common/time_split.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/creator_form.h"

namespace tempovex {

namespace {

FractionRefusal NoNegativeValues() {
    return {std::string(Text(TextId::NoNegatives)), true};
}
FractionRefusal InExcessOfTheHoursLimit() {
    return {std::string(Text(TextId::ExcessHours)), true};
}

FractionRefusal ValueTooLarge() {
    return {std::string(Text(TextId::ValueTooLarge)), true};
}

// Whether a field of maxLength characters shows the number of text, perhaps
// without its last decimals. Cutting off whole digits or the exponent
// ("32400000000000" as "32400000000", "1.79769313486232E+308" as
// "1.797693134") would show a different number.
bool FitsWhole(std::string_view text, std::string_view decimalSeparator, std::size_t maxLength) {
    if (text.size() <= maxLength) return true;
    if (text.find('E') != std::string_view::npos) return false;
    // The whole part is plain ASCII digits and a sign, one byte a character.
    return std::min(text.find(decimalSeparator), text.size()) <= maxLength;
}

}  // namespace

ConverterOutcome ConvertFraction(std::string_view valueText, ConverterUnit unit,
                                 std::string_view decimalSeparator) {
    const double x = FieldValue(valueText, decimalSeparator);
    // The sign is tested before the unit, so a negative value is refused
    // even while no unit is selected.
    if (x < 0) return NoNegativeValues();
    if (unit == ConverterUnit::None)
        return FractionRefusal{.message = std::string(Text(TextId::SelectHoursOrMinutes)),
                               .field = kConverterInHours};

    HoursMinutesSeconds split{};
    if (unit == ConverterUnit::Hours) {
        const double total = 3600 * x;
        // Beyond the double range there is no hour count to test; it is far
        // more than 999 hours in any case.
        if (!std::isfinite(total)) return InExcessOfTheHoursLimit();
        split = SplitThroughHours(total);
    } else {
        const double total = 60 * x;
        if (!std::isfinite(total)) return InExcessOfTheHoursLimit();
        if (x >= 60) {
            split = SplitThroughHours(total);
        } else {
            const double minutes = Floor(total / 60);
            split = {0, minutes, total - 60 * minutes};
        }
    }
    if (split.hours > kHoursLimit) return InExcessOfTheHoursLimit();

    split = RoundAndCarry(split, 6);
    // 59 minutes and 59.9999999 seconds carried into a whole hour: the hour
    // limit is tested again.
    if (split.hours > kHoursLimit) return InExcessOfTheHoursLimit();

    return ConverterResult{
        CutToLength(NumberText(split.hours, decimalSeparator), kConverterHoursLength),
        CutToLength(NumberText(split.minutes, decimalSeparator), kConverterMinutesLength),
        CutToLength(NumberText(split.seconds, decimalSeparator), kConverterSecondsLength),
    };
}

CreatorOutcome CreateFraction(std::string_view hoursText, std::string_view minutesText,
                              std::string_view secondsText, CreatorUnit unit,
                              std::string_view decimalSeparator) {
    const double h = FieldValue(hoursText, decimalSeparator);
    const double m = FieldValue(minutesText, decimalSeparator);
    const double s = FieldValue(secondsText, decimalSeparator);
    // The unit is tested first, so nothing is cleared while none is selected.
    if (unit == CreatorUnit::None) {
        return FractionRefusal{.message = std::string(Text(TextId::SelectHoursMinutesOrSeconds)),
                               .field = kCreatorInHours};
    }
    if (h < 0 || m < 0 || s < 0) return NoNegativeValues();
    // Only the seconds may carry a fraction.
    if (!IsWhole(h) || !IsWhole(m))
        return FractionRefusal{std::string(Text(TextId::NoFractionsHere)), true};

    const double total = (3600 * h + 60 * m) + s;
    double result = total;
    if (unit == CreatorUnit::Hours) {
        result = total / 3600;
    } else if (unit == CreatorUnit::Minutes) {
        result = total / 60;
    }
    result = RoundToPlaces(result, 9);
    // "1e999" seconds, or hours and minutes written with large exponents,
    // leave the double range: there is no number to show.
    if (!std::isfinite(total) || !std::isfinite(result)) return ValueTooLarge();
    const std::string text = NumberText(result, decimalSeparator);
    if (!FitsWhole(text, decimalSeparator, kCreatorResultLength)) return ValueTooLarge();
    return CreatorResult{CutToLength(text, kCreatorResultLength)};
}

}  // namespace tempovex
