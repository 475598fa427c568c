#include "core/calculator/time_arithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>
#include <variant>
#include <vector>

#include "core/calculator/calculator_form.h"
#include "core/common/hours_limit.h"
#include "core/common/numbers.h"

namespace tempovex {

// The hours field of the result shows every result up to the limit.
static_assert(kHoursLimit < 1000 && kResultHoursLength == 3);

std::string_view SignText(Operator op) {
    switch (op) {
        case Operator::Add:
            return "+";
        case Operator::Subtract:
            return "-";
        case Operator::Multiply:
            return "x";
        case Operator::Divide:
            return "/";
        case Operator::Asked:
            return "?";
        case Operator::None:
            break;
    }
    return "";
}

std::ostream& operator<<(std::ostream& out, Operator op) {
    if (op == Operator::None) return out << "no operator";
    return out << "\"" << SignText(op) << "\"";
}

std::ostream& operator<<(std::ostream& out, const SetTexts& texts) {
    return out << "Texts(\"" << texts.hours << "\", \"" << texts.minutes << "\", \""
               << texts.seconds << "\")";
}

std::ostream& operator<<(std::ostream& out, const CalculationResult& result) {
    return out << "Result(\"" << result.hours << "\", \"" << result.minutes << "\", \""
               << result.seconds << "\")";
}

std::ostream& operator<<(std::ostream& out, const Refusal& refusal) {
    out << "Refusal(\"" << refusal.message << "\", " << (refusal.clears ? "clears" : "keeps");
    if (!refusal.field.empty()) out << " " << refusal.field;
    return out << ")";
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

// The fields stay to be mended, the second set first: it is the larger.
Refusal NegativeResult() {
    Refusal refusal = Refuse(kNegativeResult, false);
    refusal.field = kDisplay[3];
    return refusal;
}

TimeSet ReadSet(const SetTexts& texts, std::string_view decimalSeparator) {
    return {FieldValue(texts.hours, decimalSeparator), FieldValue(texts.minutes, decimalSeparator),
            FieldValue(texts.seconds, decimalSeparator)};
}

// What a calculation worked out: its total of seconds and its second
// operand (the second set's duration, or the constant).
struct Worked {
    double total = 0;
    double operand = 0;
};
using Working = std::variant<Worked, Refusal>;

// The refusals of what the sets hold, whatever the operator.
std::optional<Refusal> RefusedSets(const TimeSet& first, const TimeSet& second, bool additive) {
    if (!IsWhole(first.hours) || !IsWhole(second.hours) || !IsWhole(first.minutes) ||
        (additive && !IsWhole(second.minutes))) {
        return Refuse(kNoFractions, true);
    }
    if (first.hours < 0 || second.hours < 0 || first.minutes < 0 || second.minutes < 0 ||
        first.seconds < 0 || second.seconds < 0) {
        return Refuse(kNoNegatives, true);
    }
    return std::nullopt;
}

Working Added(const TimeSet& first, const TimeSet& second) {
    const std::optional<std::int32_t> whole = WholeSecondsOfSum(first, second);
    if (!whole) return Excess();
    return Worked{static_cast<double>(*whole) + (first.seconds + second.seconds),
                  second.TotalSeconds()};
}

Working Subtracted(const TimeSet& first, const TimeSet& second) {
    const double a = first.TotalSeconds();
    const double b = second.TotalSeconds();
    if (std::isfinite(a) && std::isfinite(b)) {
        const std::optional<double> difference = Difference(first, second);
        if (!difference) return NegativeResult();
        return Worked{*difference, b};
    }
    if (a < b) return NegativeResult();
    return Worked{a - b, b};
}

// "x" and "/": the first set by or through the constant.
Working Scaled(Operator op, const TimeSet& first, std::string_view constant,
               std::string_view decimalSeparator) {
    const double k = FieldValue(constant, decimalSeparator);
    // The h:m:s fields cannot show a negative total truthfully, and every
    // other way to one is refused as well.
    if (k < 0) return Refuse(kNoNegatives, true);
    if (op == Operator::Divide && k == 0) return Refuse(kDivideByZero, true);
    if (!std::isfinite(k)) return Excess();
    const double product = first.TotalSeconds();
    return Worked{op == Operator::Multiply ? product * k : product / k, k};
}

}  // namespace

CalculationOutcome Calculate(const CalculatorInput& input, std::string_view decimalSeparator) {
    const Operator op = input.op;
    const TimeSet first = ReadSet(input.first, decimalSeparator);
    const TimeSet second = ReadSet(input.second, decimalSeparator);
    const bool additive = op == Operator::Add || op == Operator::Subtract;

    if (std::optional<Refusal> refused = RefusedSets(first, second, additive)) return *refused;
    if (op == Operator::None) return OperatorRequest{};
    if (op == Operator::Asked) return NoEffect{};

    // A field beyond the double range (such as "1e999") has no total to show.
    if (!first.IsFinite() || !second.IsFinite()) return Excess();

    const Working working = op == Operator::Add ? Added(first, second)
                            : op == Operator::Subtract
                                ? Subtracted(first, second)
                                : Scaled(op, first, input.constant, decimalSeparator);
    if (const auto* refusal = std::get_if<Refusal>(&working)) return *refusal;
    const Worked worked = std::get<Worked>(working);
    if (!std::isfinite(worked.total)) return Excess();

    const SplitTime split = SplitTotalSeconds(worked.total);
    // Checked under every operator: the three-character hours field could
    // not show more, so a longer result would be shown wrong.
    if (split.hours > kHoursLimit || !std::isfinite(split.seconds)) return Excess();
    return CalculationResult{.hours = NumberText(split.hours, decimalSeparator),
                             .minutes = IntegerText(split.minutes),
                             .seconds = NumberText(split.seconds, decimalSeparator),
                             .op = op,
                             .firstSeconds = first.TotalSeconds(),
                             .second = worked.operand,
                             .totalSeconds = worked.total};
}

SetTexts ResultFields(const CalculationResult& result) {
    return {CutToLength(result.hours, kResultHoursLength),
            CutToLength(result.minutes, kResultMinutesLength),
            CutToLength(result.seconds, kResultSecondsLength)};
}

}  // namespace tempovex
