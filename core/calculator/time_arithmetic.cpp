#include "core/calculator/time_arithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <variant>
#include <vector>

#include "core/common/numbers.h"

namespace tempovex {

std::ostream& operator<<(std::ostream& out, const CalculationResult& result) {
    return out << "Result(\"" << result.hours << "\", \"" << result.minutes << "\", \""
               << result.seconds << "\")";
}

std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
    return out << "Refusal(\"" << refusal.message << "\", " << (refusal.clears ? "clears" : "keeps")
               << ")";
}

std::ostream& operator<<(std::ostream& out, const OperatorRequest&) {
    return out << "OperatorRequest";
}

std::ostream& operator<<(std::ostream& out, const NoEffect&) {
    return out << "NoEffect";
}

std::ostream& operator<<(std::ostream& out, const CalculationOutcome& outcome) {
    std::visit([&out](const auto& alternative) { out << alternative; }, outcome);
    return out;
}

namespace {

constexpr double kHoursLimit = 999.0;

struct TimeSet {
    double hours;
    double minutes;
    double seconds;

    double TotalSeconds() const { return 3600.0 * hours + 60.0 * minutes + seconds; }
    bool IsFinite() const {
        return std::isfinite(hours) && std::isfinite(minutes) && std::isfinite(seconds);
    }
};

// The whole-hour and whole-minute part of "+" is 32-bit integer arithmetic;
// nothing when a step leaves that range (every such sum is far beyond the
// 999-hour limit anyway).
std::optional<std::int32_t> WholeSecondsOfSum(const TimeSet& a, const TimeSet& b) {
    const std::optional<std::int32_t> hsum = ToInt32(a.hours + b.hours);
    const std::optional<std::int32_t> msum = ToInt32(a.minutes + b.minutes);
    if (!hsum || !msum) return std::nullopt;
    const std::int64_t whole = std::int64_t{*hsum} * 3600 + std::int64_t{*msum} * 60;
    if (whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

// The exact value of a sum of doubles, kept as a list of non-overlapping
// parts (smallest first) that add up to it without any rounding.
class ExactSum {
  public:
    void Add(double x) {
        std::vector<double> next;
        next.reserve(parts_.size() + 1);
        for (double part : parts_) {
            const double sum = x + part;
            const double bigPart = sum - x;
            const double error = (x - (sum - bigPart)) + (part - bigPart);
            if (error != 0.0) next.push_back(error);
            x = sum;
        }
        if (x != 0.0) next.push_back(x);
        parts_.swap(next);
    }
    // Adds a * b exactly: the product and its rounding error.
    void AddProduct(double a, double b) {
        const double product = a * b;
        Add(std::fma(a, b, -product));
        Add(product);
    }
    // The sign of the exact sum is the sign of its largest part.
    int Sign() const {
        if (parts_.empty()) return 0;
        return parts_.back() > 0 ? 1 : -1;
    }
    // The sum rounded to a double, the small parts first.
    double Value() const {
        double value = 0.0;
        for (double part : parts_) value += part;
        return value;
    }

  private:
    std::vector<double> parts_;
};

// A - B for "-". Taken as two totals of seconds, the larger of two huge sets
// would swallow their small parts before the subtraction (1:00:1e18 minus
// 0:00:1e18 would come out as 0:59:44); the difference is therefore summed
// exactly from the six parts and rounded once.
std::optional<double> Difference(const TimeSet& a, const TimeSet& b) {
    ExactSum sum;
    sum.AddProduct(3600.0, a.hours);
    sum.AddProduct(60.0, a.minutes);
    sum.Add(a.seconds);
    sum.AddProduct(-3600.0, b.hours);
    sum.AddProduct(-60.0, b.minutes);
    sum.Add(-b.seconds);
    if (sum.Sign() < 0) return std::nullopt;
    return sum.Value();
}

Refusal Refuse(TextId message, bool clears) {
    return Refusal{std::string(Text(message)), clears};
}

Refusal Excess() {
    return Refuse(kExcessHours, true);
}

// The total of seconds "=" splits into its Result, or the outcome that
// comes instead of one.
using Total = std::variant<double, CalculationOutcome>;

Total ResultTotal(std::string_view sign, std::string_view H1, std::string_view M1,
                  std::string_view S1, std::string_view H2, std::string_view M2,
                  std::string_view S2, std::string_view K, std::string_view decimalSeparator) {
    const TimeSet first{FieldValue(H1, decimalSeparator), FieldValue(M1, decimalSeparator),
                        FieldValue(S1, decimalSeparator)};
    const TimeSet second{FieldValue(H2, decimalSeparator), FieldValue(M2, decimalSeparator),
                         FieldValue(S2, decimalSeparator)};
    const bool additive = sign == "+" || sign == "-";

    if (!IsWhole(first.hours) || !IsWhole(second.hours) || !IsWhole(first.minutes) ||
        (additive && !IsWhole(second.minutes))) {
        return Refuse(kNoFractions, true);
    }
    if (first.hours < 0 || second.hours < 0 || first.minutes < 0 || second.minutes < 0 ||
        first.seconds < 0 || second.seconds < 0) {
        return Refuse(kNoNegatives, true);
    }
    if (sign.empty()) return OperatorRequest{};
    const bool constant = sign == "x" || sign == "/";
    if (!additive && !constant) return NoEffect{};

    // A field beyond the double range (such as "1e999") has no total to show.
    if (!first.IsFinite() || !second.IsFinite()) return Excess();

    double total = 0;
    if (sign == "+") {
        const std::optional<std::int32_t> whole = WholeSecondsOfSum(first, second);
        if (!whole) return Excess();
        total = static_cast<double>(*whole) + (first.seconds + second.seconds);
    } else if (sign == "-") {
        const double a = first.TotalSeconds();
        const double b = second.TotalSeconds();
        if (std::isfinite(a) && std::isfinite(b)) {
            const std::optional<double> difference = Difference(first, second);
            if (!difference) return Refuse(kNegativeResult, false);
            total = *difference;
        } else {
            if (a < b) return Refuse(kNegativeResult, false);
            total = a - b;
        }
    } else {
        const double k = FieldValue(K, decimalSeparator);
        // The h:m:s fields cannot show a negative total truthfully, and every
        // other way to one is refused as well.
        if (k < 0) return Refuse(kNoNegatives, true);
        if (sign == "/" && k == 0) return Refuse(kDivideByZero, true);
        if (!std::isfinite(k)) return Excess();
        const double product = first.TotalSeconds();
        total = sign == "x" ? product * k : product / k;
    }
    if (!std::isfinite(total)) return Excess();

    const SplitTime split = SplitTotalSeconds(total);
    // Checked under every operator: the three-character hours field could
    // not show more, so a longer result would be shown wrong.
    if (split.hours > kHoursLimit || !std::isfinite(split.seconds)) return Excess();
    return total;
}

}  // namespace

CalculationOutcome Calculate(std::string_view sign, std::string_view H1, std::string_view M1,
                             std::string_view S1, std::string_view H2, std::string_view M2,
                             std::string_view S2, std::string_view K,
                             std::string_view decimalSeparator) {
    const Total total = ResultTotal(sign, H1, M1, S1, H2, M2, S2, K, decimalSeparator);
    if (const auto* outcome = std::get_if<CalculationOutcome>(&total)) return *outcome;
    const SplitTime split = SplitTotalSeconds(std::get<double>(total));
    return CalculationResult{NumberText(split.hours, decimalSeparator), IntegerText(split.minutes),
                             NumberText(split.seconds, decimalSeparator)};
}

std::optional<double> CalculatedSeconds(std::string_view sign, std::string_view H1,
                                        std::string_view M1, std::string_view S1,
                                        std::string_view H2, std::string_view M2,
                                        std::string_view S2, std::string_view K,
                                        std::string_view decimalSeparator) {
    const Total total = ResultTotal(sign, H1, M1, S1, H2, M2, S2, K, decimalSeparator);
    if (const auto* seconds = std::get_if<double>(&total)) return *seconds;
    return std::nullopt;
}

}  // namespace tempovex
