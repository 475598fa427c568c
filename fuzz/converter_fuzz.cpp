// Fuzz target for the Fraction Converter: one fractional number of hours or
// of minutes into whole hours, whole minutes and seconds.
//
// Input: one byte choosing the decimal separator, the unit and whether the
// text is first cut to the ten characters the input field holds, then the
// field's text. The outcome is judged against the refusals in their order and
// against the exact number of seconds the value stands for.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/numbers.h"
#include "core/fractions/fraction_rules.h"
#include "fuzz/fuzz_check.h"

namespace {

using tempovex::ConverterResult;
using tempovex::ConverterUnit;
using tempovex::FractionRefusal;
using tempovex::fuzz::FieldUnits;
using tempovex::fuzz::Shown;

using tempovex::fuzz::kSeparators;
constexpr ConverterUnit kUnits[] = {ConverterUnit::None, ConverterUnit::Hours,
                                    ConverterUnit::Minutes};
constexpr const char* kUnitNames[] = {"none", "hours", "minutes"};

// 1000 hours, the first number of seconds the converter refuses.
constexpr long double kLimitSeconds = 3600000.0L;

// The seconds are rounded to six decimals: the shown total may differ from
// the exact one by half a unit there, plus the few steps between doubles that
// the split through the fractional hours loses below 1000 hours.
constexpr long double kRoundingSlack = 5e-7L + 1e-8L;

// A seconds text of the field's full length may have lost its last decimals:
// eight characters keep at least five decimals of seconds below 60.
constexpr long double kCutSlack = 1e-5L;

std::string Expected(const FractionRefusal& refusal) {
    return Shown(refusal.message) + (refusal.clears ? " (clears)" : " (keeps)");
}

void CheckRefusal(const FractionRefusal& got, const FractionRefusal& expected,
                  const std::string& context) {
    FUZZ_CHECK(got == expected,
               context + " refused with " + Expected(got) + ", not " + Expected(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    const std::uint8_t choice = bytes.Byte();
    const std::string_view sep = kSeparators[choice % 3];
    const std::size_t unitIndex = (choice / 3) % 3;
    const ConverterUnit unit = kUnits[unitIndex];
    const bool asTyped = (choice / 9) % 2 == 1;
    const std::string_view rest = bytes.Rest();
    // The field holds ten characters; the rule takes any text, so both are
    // fuzzed.
    const std::string text =
        asTyped ? tempovex::CutToLength(rest, tempovex::kConverterValueLength) : std::string(rest);

    const auto outcome = tempovex::ConvertFraction(text, unit, sep);
    const double x = tempovex::FieldValue(text, sep);
    const std::string context = "text " + Shown(text) + " separator " + Shown(sep) + " unit " +
                                kUnitNames[unitIndex] + " value " + Shown(x);

    // The refusals in the order they are tested.
    if (x < 0) {
        FUZZ_CHECK(std::holds_alternative<FractionRefusal>(outcome), context + " was converted");
        CheckRefusal(std::get<FractionRefusal>(outcome), {"No Negative Values", true}, context);
        return 0;
    }
    if (unit == ConverterUnit::None) {
        FUZZ_CHECK(std::holds_alternative<FractionRefusal>(outcome), context + " was converted");
        CheckRefusal(std::get<FractionRefusal>(outcome),
                     {.message = "Select Hours Or Minutes", .field = "Option1"}, context);
        return 0;
    }

    // The exact number of seconds, apart from the rule's own arithmetic: a
    // long double holds the product of a double and 3600 or 60 to within a
    // unit in its 64th bit, and any double's product without overflow.
    const long double seconds =
        static_cast<long double>(x) * (unit == ConverterUnit::Hours ? 3600.0L : 60.0L);

    if (const auto* refusal = std::get_if<FractionRefusal>(&outcome)) {
        CheckRefusal(*refusal, {"In Excess Of 999 Hours", true}, context);
        // Only 1000 hours or more are refused, or a value a hair below that
        // whose seconds round up to the next whole hour.
        FUZZ_CHECK(!std::isfinite(x) || seconds >= kLimitSeconds - kRoundingSlack,
                   context + " refused below 1000 hours");
        return 0;
    }

    FUZZ_CHECK(std::isfinite(x) && seconds < kLimitSeconds,
               context + " converted at 1000 hours or more");
    const auto& result = std::get<ConverterResult>(outcome);
    const std::string shown = context + " gave " + Shown(result.hours) + " h " +
                              Shown(result.minutes) + " min " + Shown(result.seconds) + " s";
    FUZZ_CHECK_RESULT_TEXT(result.hours, tempovex::kConverterHoursLength, sep, shown);
    FUZZ_CHECK_RESULT_TEXT(result.minutes, tempovex::kConverterMinutesLength, sep, shown);
    FUZZ_CHECK_RESULT_TEXT(result.seconds, tempovex::kConverterSecondsLength, sep, shown);

    const double hours = tempovex::FieldValue(result.hours, sep);
    const double minutes = tempovex::FieldValue(result.minutes, sep);
    const double secs = tempovex::FieldValue(result.seconds, sep);
    FUZZ_CHECK(std::floor(hours) == hours && hours >= 0 && hours <= 999,
               shown + ": hours not whole from 0 to 999");
    FUZZ_CHECK(std::floor(minutes) == minutes && minutes >= 0 && minutes <= 59,
               shown + ": minutes not whole from 0 to 59");
    FUZZ_CHECK(secs >= 0 && secs < 60, shown + ": seconds not from 0 to below 60");

    // Whole numbers below 1000 are written as plain digits, never cut.
    FUZZ_CHECK(result.hours == tempovex::IntegerText(static_cast<std::int64_t>(hours)) &&
                   result.minutes == tempovex::IntegerText(static_cast<std::int64_t>(minutes)),
               shown + ": hours or minutes not in plain digits");

    const long double total = 3600.0L * hours + 60.0L * minutes + secs;
    const bool mayBeCut = FieldUnits(result.seconds) == tempovex::kConverterSecondsLength;
    const long double slack = kRoundingSlack + (mayBeCut ? kCutSlack : 0.0L);
    FUZZ_CHECK(std::fabs(total - seconds) <= slack,
               shown + ": makes " + Shown(static_cast<double>(total)) + " s, not " +
                   Shown(static_cast<double>(seconds)));
    // Cutting only drops decimals, so it never shows more than the value.
    if (mayBeCut) {
        FUZZ_CHECK(total <= seconds + kRoundingSlack, shown + ": the cut seconds grew");
    }
    return 0;
}
