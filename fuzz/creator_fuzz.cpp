// Fuzz target for the Fraction Creator: hours, minutes and seconds into one
// fractional number of hours, of minutes or of seconds.
//
// Input: one byte choosing the decimal separator, the unit and whether the
// texts are first cut to the characters their fields hold (3, 3 and 8), then
// the hours text and the minutes text (a length byte each) and the seconds
// text (the rest). The outcome is judged against the refusals in their order
// and against the total worked out apart from the rule.

#include <cfloat>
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

using tempovex::CreatorResult;
using tempovex::CreatorUnit;
using tempovex::FractionRefusal;
using tempovex::fuzz::FieldUnits;
using tempovex::fuzz::Shown;

using tempovex::fuzz::kSeparators;
constexpr CreatorUnit kUnits[] = {CreatorUnit::None, CreatorUnit::Hours, CreatorUnit::Minutes,
                                  CreatorUnit::Seconds};
constexpr const char* kUnitNames[] = {"none", "hours", "minutes", "seconds"};
constexpr long double kSecondsPerUnit[] = {1.0L, 3600.0L, 60.0L, 1.0L};

// Longest hours and minutes texts read apart from the field lengths: enough
// for "1e308" and the like, with blanks and signs around them.
constexpr std::size_t kLongestUnitText = 24;

// From here on a result has twelve whole digits, which the field of eleven
// cannot show; the number text rounds to 15 digits, hence the margin.
constexpr long double kTwelveDigits = 1e11L * (1 - 1e-14L);
// From here on the number text is in exponent form.
constexpr long double kExponentForm = 1e15L * (1 - 1e-14L);

// Half a unit in the ninth decimal, and what rounding the result to 15
// significant digits and the double arithmetic of the total may lose.
long double Tolerance(long double value) {
    return 5e-10L + std::fabs(value) * 2e-14L;
}

std::string Expected(const FractionRefusal& refusal) {
    return Shown(refusal.message) + (refusal.clears ? " (clears)" : " (keeps)");
}

void CheckRefusal(const tempovex::CreatorOutcome& outcome, const FractionRefusal& expected,
                  const std::string& context) {
    const auto* got = std::get_if<FractionRefusal>(&outcome);
    FUZZ_CHECK(got, context + " was converted, not refused with " + Expected(expected));
    FUZZ_CHECK(*got == expected,
               context + " refused with " + Expected(*got) + ", not " + Expected(expected));
}

// Digits after the decimal separator of a plain number text.
std::size_t Decimals(std::string_view text, std::string_view sep) {
    const std::size_t at = text.find(sep);
    return at == std::string_view::npos ? 0 : text.size() - at - sep.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    const std::uint8_t choice = bytes.Byte();
    const std::string_view sep = kSeparators[choice % 3];
    const std::size_t unitIndex = (choice / 3) % 4;
    const CreatorUnit unit = kUnits[unitIndex];
    const bool asTyped = (choice / 12) % 2 == 1;
    std::string hoursText(bytes.Text(kLongestUnitText));
    std::string minutesText(bytes.Text(kLongestUnitText));
    std::string secondsText(bytes.Rest());
    if (asTyped) {
        hoursText = tempovex::CutToLength(hoursText, tempovex::kCreatorHoursLength);
        minutesText = tempovex::CutToLength(minutesText, tempovex::kCreatorMinutesLength);
        secondsText = tempovex::CutToLength(secondsText, tempovex::kCreatorSecondsLength);
    }

    const auto outcome = tempovex::CreateFraction(hoursText, minutesText, secondsText, unit, sep);
    const double h = tempovex::FieldValue(hoursText, sep);
    const double m = tempovex::FieldValue(minutesText, sep);
    const double s = tempovex::FieldValue(secondsText, sep);
    const std::string context = "texts " + Shown(hoursText) + " " + Shown(minutesText) + " " +
                                Shown(secondsText) + " separator " + Shown(sep) + " unit " +
                                kUnitNames[unitIndex] + " values " + Shown(h) + " " + Shown(m) +
                                " " + Shown(s);

    // The refusals in the order they are tested.
    if (unit == CreatorUnit::None) {
        CheckRefusal(outcome, {.message = "Select Hours Or Minutes Or Seconds", .field = "Option3"},
                     context);
        return 0;
    }
    if (h < 0 || m < 0 || s < 0) {
        CheckRefusal(outcome, {"No Negative Values", true}, context);
        return 0;
    }
    if (std::floor(h) != h || std::floor(m) != m) {
        CheckRefusal(outcome, {"No Fractions Here", true}, context);
        return 0;
    }

    // The total and the result in long double, whose range holds any sum
    // of products of doubles with 3600 and 60.
    const long double total = 3600.0L * h + 60.0L * m + s;
    const long double expected = total / kSecondsPerUnit[unitIndex];
    const std::string withExpected = context + " expected " + Shown(static_cast<double>(expected));

    if (const auto* refusal = std::get_if<FractionRefusal>(&outcome)) {
        CheckRefusal(outcome, {"Value Too Large", true}, withExpected);
        // Refused only when the total leaves the double range or the result
        // has more whole digits than the field shows.
        FUZZ_CHECK(
            !std::isfinite(total) || total > DBL_MAX * (1 - 1e-15L) || expected >= kTwelveDigits,
            withExpected + ": refused " + Shown(refusal->message) + " though it fits");
        return 0;
    }

    FUZZ_CHECK(std::isfinite(total) && total <= DBL_MAX,
               withExpected + ": converted a total beyond the double range");
    FUZZ_CHECK(expected < 1e11L || expected >= kExponentForm,
               withExpected + ": converted a result of twelve to fifteen whole digits");
    const std::string& text = std::get<CreatorResult>(outcome).result;
    const std::string shown = withExpected + " gave " + Shown(text);
    FUZZ_CHECK_RESULT_TEXT(text, tempovex::kCreatorResultLength, sep, shown);

    const long double value = tempovex::FieldValue(text, sep);
    const long double tolerance = Tolerance(expected);
    if (FieldUnits(text) < tempovex::kCreatorResultLength) {
        FUZZ_CHECK(std::fabs(value - expected) <= tolerance, shown + ": not the total");
    } else {
        // A text of the field's full length may have lost its last
        // decimals, never a whole digit: it is at most one unit of its last
        // decimal below the result.
        const long double lastUnit =
            text.find('E') == std::string::npos
                ? std::pow(10.0L, -static_cast<long double>(Decimals(text, sep)))
                : 0.0L;
        FUZZ_CHECK(value <= expected + tolerance && expected - value <= lastUnit + tolerance,
                   shown + ": not the total, cut to the field");
    }
    return 0;
}
