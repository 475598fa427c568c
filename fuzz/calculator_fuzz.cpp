// Fuzz target for the time calculator's "=": Calculate on the operator and
// the texts of the panel's fields, and SplitTotalSeconds on totals of
// seconds.
//
// Input: one byte choosing the decimal separator, the operator sign and
// whether the texts are first cut to the characters their fields hold (3, 3
// and 8 for each set, 6 for the constant); then the six texts of the two sets
// (a length byte each) and the constant's text (the rest). A first byte of
// 252 or more fuzzes the split instead: three bytes give a whole total below
// 1000 hours, eight bytes the bits of any total.
//
// The outcome is judged against the refusals in their order and against the
// total worked out apart from the rule: exactly, in big integers, for "+" and
// "-" on whole seconds; in long double otherwise.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/calculator/time_arithmetic.h"
#include "core/common/numbers.h"
#include "fuzz/fuzz_check.h"

namespace {

using tempovex::CalculationOutcome;
using tempovex::CalculationResult;
using tempovex::NoEffect;
using tempovex::OperatorRequest;
using tempovex::Refusal;
using tempovex::fuzz::FieldUnits;
using tempovex::fuzz::Shown;

using tempovex::fuzz::kSeparators;
// Every operator the panel can hold; the checks below go by its sign.
constexpr tempovex::Operator kOperators[] = {
    tempovex::Operator::None,     tempovex::Operator::Add,    tempovex::Operator::Subtract,
    tempovex::Operator::Multiply, tempovex::Operator::Divide, tempovex::Operator::Asked};
constexpr std::uint8_t kSplitMode = 252;

// The panel's fields: hours, minutes and seconds of each set, the constant
// once "X" or "/" has widened it, and the result row.
constexpr std::size_t kHoursLength = 3;
constexpr std::size_t kMinutesLength = 3;
constexpr std::size_t kSecondsLength = 8;
constexpr std::size_t kConstantLength = 6;
constexpr std::size_t kResultSecondsLength = 9;
// Seconds below 60 with seven decimals: "59.9999999".
constexpr std::size_t kLongestSecondsText = 10;

// Longest texts read apart from the field lengths: enough for "1e308" and
// "&H7FFFFFFF" with blanks and signs around them.
constexpr std::size_t kLongestText = 20;

// 1000 hours, the first total the calculator refuses.
constexpr std::int64_t kLimitSeconds = 3600000;

// Half a unit in the seventh decimal, where the seconds are rounded.
constexpr long double kRounding = 5e-8L;
// Relative error of a few steps of double arithmetic, with room to spare.
constexpr long double kDoubleSteps = 8.0L * DBL_EPSILON;

// A non-negative whole number of up to 1280 bits: wide enough for three
// times 3600 times the largest double, so the totals of whole field values
// are exact however large they are.
class Wide {
  public:
    // Adds factor times a non-negative, finite, whole double.
    void AddWhole(double value, std::uint32_t factor) {
        if (value == 0) return;
        int exponent = 0;
        const double fraction = std::frexp(value, &exponent);
        auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        exponent -= 53;
        if (exponent < 0) {
            // A whole value: the bits shifted out are zeros.
            mantissa >>= -exponent;
            exponent = 0;
        }
        // Each half times a factor below 2^32 fits 64 bits.
        Add((mantissa & 0xFFFFFFFFu) * factor, exponent);
        Add((mantissa >> 32) * factor, exponent + 32);
    }

    friend bool operator<(const Wide& a, const Wide& b) {
        for (std::size_t i = kLimbs; i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i];
        }
        return false;
    }

    // This minus other, which must not be larger.
    Wide Minus(const Wide& other) const {
        Wide out;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < kLimbs; ++i) {
            const std::uint64_t need = std::uint64_t{other.limbs_[i]} + borrow;
            borrow = limbs_[i] < need ? 1 : 0;
            out.limbs_[i] =
                static_cast<std::uint32_t>((std::uint64_t{1} << 32) * borrow + limbs_[i] - need);
        }
        return out;
    }

    // The value when it is below 2^63, else -1.
    std::int64_t Small() const {
        for (std::size_t i = 2; i < kLimbs; ++i) {
            if (limbs_[i] != 0) return -1;
        }
        const std::uint64_t value = std::uint64_t{limbs_[1]} << 32 | limbs_[0];
        return value >> 63 ? -1 : static_cast<std::int64_t>(value);
    }

  private:
    static constexpr std::size_t kLimbs = 40;

    // Adds value times 2^shift.
    void Add(std::uint64_t value, int shift) {
        const auto at = static_cast<std::size_t>(shift / 32);
        const int bit = shift % 32;
        const std::uint32_t pieces[3] = {
            static_cast<std::uint32_t>(value << bit),
            static_cast<std::uint32_t>(bit == 0 ? value >> 32 : value >> (32 - bit)),
            static_cast<std::uint32_t>(bit == 0 ? 0 : value >> (64 - bit)),
        };
        std::uint64_t carry = 0;
        for (std::size_t i = at; i < kLimbs; ++i) {
            const std::uint64_t piece = i - at < 3 ? pieces[i - at] : 0;
            const std::uint64_t sum = std::uint64_t{limbs_[i]} + piece + carry;
            limbs_[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
            if (carry == 0 && i - at >= 2) break;
        }
    }

    std::uint32_t limbs_[kLimbs] = {};
};

bool Whole(double v) {
    return std::floor(v) == v;
}

std::string Describe(const CalculationOutcome& outcome) {
    if (const auto* result = std::get_if<CalculationResult>(&outcome)) {
        return "result " + Shown(result->hours) + " " + Shown(result->minutes) + " " +
               Shown(result->seconds);
    }
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        return "refusal " + Shown(refusal->message) + (refusal->clears ? " (clears)" : " (keeps)");
    }
    if (std::holds_alternative<OperatorRequest>(outcome)) return "operator request";
    return "no effect";
}

// A result compared by its texts; the numbers it carries for the Tape are
// checked against them in CheckedResultTotal.
CalculationOutcome Texts(CalculationOutcome outcome) {
    if (auto* result = std::get_if<CalculationResult>(&outcome)) {
        *result = CalculationResult{result->hours, result->minutes, result->seconds};
    }
    return outcome;
}

void Expect(const CalculationOutcome& got, const CalculationOutcome& expected,
            const std::string& context) {
    FUZZ_CHECK(Texts(got) == Texts(expected),
               context + " gave " + Describe(got) + ", not " + Describe(expected));
}

CalculationOutcome Refused(std::string message, bool clears, std::string_view field = {}) {
    return Refusal{.message = std::move(message), .clears = clears, .field = field};
}

CalculationOutcome Excess() {
    return Refused("In Excess Of 999 Hours", true);
}

CalculationOutcome ExactResult(std::int64_t total) {
    return CalculationResult{tempovex::IntegerText(total / 3600),
                             tempovex::IntegerText(total % 3600 / 60),
                             tempovex::IntegerText(total % 60)};
}

// Checks what a Result shows and gives back the seconds it stands for.
long double CheckedResultTotal(const CalculationOutcome& outcome, std::string_view sep,
                               const std::string& context) {
    const std::string shown = context + " gave " + Describe(outcome);
    FUZZ_CHECK(std::holds_alternative<CalculationResult>(outcome), shown + ", not a result");
    const CalculationResult& got = std::get<CalculationResult>(outcome);
    FUZZ_CHECK_RESULT_TEXT(got.hours, kHoursLength, sep, shown);
    FUZZ_CHECK_RESULT_TEXT(got.minutes, kMinutesLength, sep, shown);
    FUZZ_CHECK_RESULT_TEXT(got.seconds, kLongestSecondsText, sep, shown);
    // What the result row and, after "Pass Value", the top row show.
    const std::string inRow = tempovex::CutToLength(got.seconds, kResultSecondsLength);
    const std::string passedUp = tempovex::CutToLength(inRow, kSecondsLength);
    FUZZ_CHECK_RESULT_TEXT(inRow, kResultSecondsLength, sep, shown);
    FUZZ_CHECK_RESULT_TEXT(passedUp, kSecondsLength, sep, shown);

    const double hours = tempovex::FieldValue(got.hours, sep);
    const double minutes = tempovex::FieldValue(got.minutes, sep);
    const double seconds = tempovex::FieldValue(got.seconds, sep);
    FUZZ_CHECK(Whole(hours) && hours >= 0 && hours <= 999,
               shown + ": hours not whole from 0 to 999");
    FUZZ_CHECK(Whole(minutes) && minutes >= 0 && minutes <= 59,
               shown + ": minutes not whole from 0 to 59");
    FUZZ_CHECK(seconds >= 0 && seconds < 60, shown + ": seconds not from 0 to below 60");
    FUZZ_CHECK(got.seconds.front() != '-', shown + ": negative seconds");
    // Whole numbers below 1000 in plain digits, so they read back whole.
    FUZZ_CHECK(got.hours == tempovex::IntegerText(static_cast<std::int64_t>(hours)) &&
                   got.minutes == tempovex::IntegerText(static_cast<std::int64_t>(minutes)),
               shown + ": hours or minutes not in plain digits");
    const long double tenMillionths = static_cast<long double>(seconds) * 1e7L;
    FUZZ_CHECK(std::fabs(tenMillionths - std::round(tenMillionths)) < 1e-3L,
               shown + ": seconds with more than seven decimals");
    // Cutting drops only decimals: the rows show at most a unit of the last
    // kept decimal less.
    const long double rowSeconds = tempovex::FieldValue(inRow, sep);
    const long double topSeconds = tempovex::FieldValue(passedUp, sep);
    FUZZ_CHECK(rowSeconds <= seconds && seconds - rowSeconds <= 1.000001e-6L &&
                   topSeconds <= rowSeconds && seconds - topSeconds <= 1.000001e-5L,
               shown + ": the cut seconds " + Shown(inRow) + " " + Shown(passedUp) +
                   " are not the seconds");
    const long double total = 3600.0L * hours + 60.0L * minutes + seconds;
    // The total the Tape keeps is the one the texts were split from.
    FUZZ_CHECK(std::fabs(got.totalSeconds - total) <= kRounding + kDoubleSteps * total,
               shown + ": the total " + Shown(got.totalSeconds) + " s is not the texts'");
    return total;
}

// A result or refusal for a total known to within tolerance: beyond the
// limit it must be refused, below it shown, and the shown total must agree.
void CheckApproximate(const CalculationOutcome& got, long double total, long double tolerance,
                      bool mayOverflow, std::string_view sep, const std::string& context) {
    const std::string withTotal = context + " total " + Shown(static_cast<double>(total));
    if (std::holds_alternative<Refusal>(got)) {
        Expect(got, Excess(), withTotal);
        FUZZ_CHECK(mayOverflow || total >= kLimitSeconds - tolerance - kRounding,
                   withTotal + ": refused below 1000 hours");
        return;
    }
    const long double shown = CheckedResultTotal(got, sep, withTotal);
    FUZZ_CHECK(total < kLimitSeconds + tolerance,
               withTotal + " gave " + Describe(got) + " at 1000 hours or more");
    FUZZ_CHECK(std::fabs(shown - total) <= tolerance + kRounding,
               withTotal + " gave " + Describe(got) + ", which makes " +
                   Shown(static_cast<double>(shown)) + " s");
}

// From here a double total may have overflowed on the way.
constexpr long double kNearMax = DBL_MAX * (1.0L - 1e-15L);

void CheckCalculate(tempovex::fuzz::Bytes& bytes, std::uint8_t choice) {
    const std::string_view sep = kSeparators[choice % 3];
    const tempovex::Operator op = kOperators[(choice / 3) % 6];
    const std::string_view sign = tempovex::SignText(op);
    const bool asTyped = (choice / 18) % 2 == 1;
    std::string texts[7];
    for (int i = 0; i < 6; ++i) texts[i] = std::string(bytes.Text(kLongestText));
    texts[6] = std::string(bytes.Rest());
    if (asTyped) {
        constexpr std::size_t kLengths[] = {kHoursLength,   kMinutesLength, kSecondsLength,
                                            kHoursLength,   kMinutesLength, kSecondsLength,
                                            kConstantLength};
        for (int i = 0; i < 7; ++i) texts[i] = tempovex::CutToLength(texts[i], kLengths[i]);
    }
    const auto& [H1, M1, S1, H2, M2, S2, K] = texts;

    const CalculationOutcome got = tempovex::Calculate({op, {H1, M1, S1}, {H2, M2, S2}, K}, sep);
    const double h1 = tempovex::FieldValue(H1, sep);
    const double m1 = tempovex::FieldValue(M1, sep);
    const double s1 = tempovex::FieldValue(S1, sep);
    const double h2 = tempovex::FieldValue(H2, sep);
    const double m2 = tempovex::FieldValue(M2, sep);
    const double s2 = tempovex::FieldValue(S2, sep);
    const std::string context = "sign " + Shown(sign) + " texts " + Shown(H1) + " " + Shown(M1) +
                                " " + Shown(S1) + " " + Shown(H2) + " " + Shown(M2) + " " +
                                Shown(S2) + " constant " + Shown(K) + " separator " + Shown(sep) +
                                " values " + Shown(h1) + " " + Shown(m1) + " " + Shown(s1) + " " +
                                Shown(h2) + " " + Shown(m2) + " " + Shown(s2);

    // The refusals and requests in the order they are tested.
    const bool additive = sign == "+" || sign == "-";
    if (!Whole(h1) || !Whole(h2) || !Whole(m1) || (additive && !Whole(m2))) {
        Expect(got, Refused("No Fractions There. Use Converter.", true), context);
        return;
    }
    if (h1 < 0 || m1 < 0 || s1 < 0 || h2 < 0 || m2 < 0 || s2 < 0) {
        Expect(got, Refused("No Negative Values", true), context);
        return;
    }
    if (sign.empty()) {
        Expect(got, CalculationOutcome(OperatorRequest{}), context);
        return;
    }
    if (!additive && sign != "x" && sign != "/") {
        Expect(got, CalculationOutcome(NoEffect{}), context);
        return;
    }
    // A field beyond the double range has no total, whatever the operator.
    const double values[] = {h1, m1, s1, h2, m2, s2};
    for (double v : values) {
        if (!std::isfinite(v)) {
            Expect(got, Excess(), context);
            return;
        }
    }

    const long double a = 3600.0L * h1 + 60.0L * m1 + s1;
    const long double b = 3600.0L * h2 + 60.0L * m2 + s2;
    if (additive) {
        // The constant is not read under "+" and "-".
        const CalculationOutcome without =
            tempovex::Calculate({op, {H1, M1, S1}, {H2, M2, S2}, ""}, sep);
        FUZZ_CHECK(without == got, context + " without its constant gave " + Describe(without));
    }

    if (additive && Whole(s1) && Whole(s2)) {
        // Whole values: the totals in integers, exactly.
        Wide first;
        Wide second;
        first.AddWhole(h1, 3600);
        first.AddWhole(m1, 60);
        first.AddWhole(s1, 1);
        second.AddWhole(h2, 3600);
        second.AddWhole(m2, 60);
        second.AddWhole(s2, 1);
        // A set whose total is beyond the double range is refused as such.
        if (got == Excess() && (a >= kNearMax || b >= kNearMax)) return;
        if (sign == "-" && first < second) {
            Expect(got, Refused("That Would Yield A Negative Value", false, "Display(3)"), context);
            return;
        }
        Wide total = first;
        if (sign == "+") {
            total.AddWhole(h2, 3600);
            total.AddWhole(m2, 60);
            total.AddWhole(s2, 1);
        } else {
            total = first.Minus(second);
        }
        const std::int64_t exact = total.Small();
        if (exact < 0 || exact >= kLimitSeconds) {
            Expect(got, Excess(), context);
        } else {
            Expect(got, ExactResult(exact), context);
            CheckedResultTotal(got, sep, context);
        }
        return;
    }

    if (sign == "+") {
        CheckApproximate(got, a + b, kDoubleSteps * (a + b), false, sep, context);
        return;
    }
    if (sign == "-") {
        const long double tolerance = kDoubleSteps * (a + b);
        const bool mayOverflow = a >= kNearMax || b >= kNearMax;
        if (const auto* refusal = std::get_if<Refusal>(&got);
            refusal && refusal->message == "That Would Yield A Negative Value") {
            Expect(got, Refused("That Would Yield A Negative Value", false, "Display(3)"), context);
            FUZZ_CHECK(a < b + tolerance, context + ": refused as negative, but the first set " +
                                              Shown(static_cast<double>(a)) + " is larger");
            return;
        }
        FUZZ_CHECK(a >= b - tolerance || (mayOverflow && got == Excess()),
                   context + " gave " + Describe(got) + " though the second set " +
                       Shown(static_cast<double>(b)) + " is larger");
        CheckApproximate(got, a - b, tolerance, mayOverflow, sep, context);
        return;
    }

    const double k = tempovex::FieldValue(K, sep);
    const std::string withConstant = context + " constant value " + Shown(k);
    if (k < 0) {
        Expect(got, Refused("No Negative Values", true), withConstant);
        return;
    }
    if (sign == "/" && k == 0) {
        Expect(got, Refused("You Cannot Divide By Zero", true), withConstant);
        return;
    }
    if (!std::isfinite(k)) {
        Expect(got, Excess(), withConstant);
        return;
    }
    const long double total = sign == "x" ? a * k : a / k;
    CheckApproximate(got, total, kDoubleSteps * total, a >= kNearMax, sep, withConstant);
}

void CheckSplit(tempovex::fuzz::Bytes& bytes) {
    // Every whole total below 1000 hours splits exactly.
    std::int64_t whole = 0;
    for (int i = 0; i < 3; ++i) whole = whole << 8 | bytes.Byte();
    whole %= kLimitSeconds;
    const tempovex::SplitTime exact = tempovex::SplitTotalSeconds(static_cast<double>(whole));
    const tempovex::SplitTime expected{static_cast<double>(whole / 3600),
                                       static_cast<std::int32_t>(whole % 3600 / 60),
                                       static_cast<double>(whole % 60)};
    FUZZ_CHECK(exact == expected, "split of " + std::to_string(whole) + " gave " +
                                      Shown(exact.hours) + " h " + std::to_string(exact.minutes) +
                                      " min " + Shown(exact.seconds) + " s");

    // Any total around the calculator's range, negative ones included:
    // whole hours, minutes 0 to 59, seconds below 60 on seven decimals, and
    // together the total.
    const double t = bytes.RawDouble();
    const tempovex::SplitTime split = tempovex::SplitTotalSeconds(t);
    const std::string shown = "split of " + Shown(t) + " gave " + Shown(split.hours) + " h " +
                              std::to_string(split.minutes) + " min " + Shown(split.seconds) + " s";
    if (!std::isfinite(t)) {
        FUZZ_CHECK(split.minutes == 0 && split.seconds == 0 &&
                       (std::isnan(t) ? std::isnan(split.hours) : split.hours == t),
                   shown);
        return;
    }
    if (std::fabs(t) >= 2.0 * kLimitSeconds) return;
    FUZZ_CHECK(Whole(split.hours), shown + ": hours not whole");
    FUZZ_CHECK(split.minutes >= 0 && split.minutes <= 59, shown + ": minutes not 0 to 59");
    FUZZ_CHECK(split.seconds >= 0 && split.seconds < 60, shown + ": seconds not 0 to below 60");
    FUZZ_CHECK(tempovex::RoundToPlaces(split.seconds, 7) == split.seconds,
               shown + ": seconds not on seven decimals");
    const long double back = 3600.0L * split.hours + 60.0L * split.minutes + split.seconds;
    // The seconds are what is left of the total once the hours are taken
    // off, so the steps of a double are those of the hours' size (a total of
    // -25 s leaves 34.77... s beside -1 h), not of the total's.
    const long double size = std::fabs(t) + 3600.0L * std::fabs(split.hours);
    FUZZ_CHECK(std::fabs(back - t) <= kRounding + kDoubleSteps * size,
               shown + ", which makes " + Shown(static_cast<double>(back)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    const std::uint8_t choice = bytes.Byte();
    if (choice >= kSplitMode) {
        CheckSplit(bytes);
    } else {
        CheckCalculate(bytes, choice);
    }
    return 0;
}
