// The time calculator's arithmetic: what "=" does with the texts of the
// panel's fields. Plain C++ on plain values; no widget, no box, no state.
//
// Any texts may be passed: every input ends in one of the four outcomes, and
// no input reaches undefined behaviour, an infinity or a NaN in a text.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/refusal.h"
#include "core/common/texts.h"
#include "core/common/time_split.h"

namespace tempovex {

// Refusal messages, as the warning box shows them.
inline constexpr TextId kNoFractions = TextId::NoFractionsThere;
inline constexpr TextId kNoNegatives = TextId::NoNegatives;
inline constexpr TextId kNegativeResult = TextId::NegativeResult;
inline constexpr TextId kDivideByZero = TextId::DivideByZero;
inline constexpr TextId kExcessHours = TextId::ExcessHours;

// The operator the panel has chosen. Asked: "=" found none and asked for
// one (the sign shows a red "?"); a further "=" does nothing until one is
// chosen.
enum class Operator { None, Add, Subtract, Multiply, Divide, Asked };

// The sign Label2 shows for an operator: "", "+", "-", "x", "/", "?".
std::string_view SignText(Operator op);

// The texts of one set of fields: hours, minutes, seconds.
struct SetTexts {
    std::string hours;
    std::string minutes;
    std::string seconds;

    friend bool operator==(const SetTexts&, const SetTexts&) = default;
};

// What one press of "=" is given: the operator and the texts of the two
// sets and of the constant.
struct CalculatorInput {
    Operator op = Operator::None;
    SetTexts first;
    SetTexts second;
    std::string constant;
};

// What one press of "=" comes to: a result; a refusal (the warning box,
// then the panel emptied when it clears); a request for an operator when
// none is chosen yet (red "?", beep); or nothing at all.
//
// A result holds its texts, as the number-to-text rule writes them (the
// seconds may have one character more than their field keeps: see
// ResultFields), and the numbers it was worked out from, which the Tape
// keeps so that its decimal forms are the result's own.
struct CalculationResult {
    std::string hours;
    std::string minutes;
    std::string seconds;
    Operator op = Operator::None;
    // The first set as a duration in seconds.
    double firstSeconds = 0;
    // The second set as a duration in seconds under "+" and "-"; the
    // constant under "x" and "/".
    double second = 0;
    // The total of seconds split into the texts, before the split rounds
    // the seconds to 7 places.
    double totalSeconds = 0;

    friend bool operator==(const CalculationResult&, const CalculationResult&) = default;
};

struct OperatorRequest {
    friend bool operator==(const OperatorRequest&, const OperatorRequest&) = default;
};

struct NoEffect {
    friend bool operator==(const NoEffect&, const NoEffect&) = default;
};

using CalculationOutcome = std::variant<CalculationResult, Refusal, OperatorRequest, NoEffect>;

// Readable forms for test failures: Result("1", "30", "0"), Refusal("...", clears),
// the operator by its sign.
std::ostream& operator<<(std::ostream& out, Operator op);
std::ostream& operator<<(std::ostream& out, const SetTexts& texts);
std::ostream& operator<<(std::ostream& out, const CalculationResult& result);
std::ostream& operator<<(std::ostream& out, const Refusal& refusal);
std::ostream& operator<<(std::ostream& out, const OperatorRequest&);
std::ostream& operator<<(std::ostream& out, const NoEffect&);
std::ostream& operator<<(std::ostream& out, const CalculationOutcome& outcome);

// Evaluates the calculator. The first set holds hours, minutes and seconds
// (H1, M1, S1 below), the second set H2, M2, S2, and the constant K is the
// factor or divisor of "x" and "/". Every text is read as the number it
// begins with (FieldValue); decimalSeparator is the user's locale's, used
// to read the fields and to write the result.
//
// Checks, in order; the first that fails is the outcome:
//   - hours of either set, minutes of the first set, and under "+" and "-"
//     minutes of the second set must be whole: kNoFractions, clearing;
//   - no hours, minutes or seconds of either set may be negative:
//     kNoNegatives, clearing (the second set is checked under "x" and "/"
//     too, though the panel hides it);
//   - no operator: OperatorRequest; Operator::Asked: NoEffect;
//   - "x" and "/": a negative constant is kNoNegatives, clearing; "/" by
//     zero is kDivideByZero, clearing;
//   - "-" with the second set larger than the first: kNegativeResult, not
//     clearing, naming the second set's hours field;
//   - a result of more than kHoursLimit hours, or a value, total or result
//     beyond the double range: kExcessHours, clearing.
// A Result holds the hours, the minutes (0 to 59) and the seconds (below 60,
// rounded to 7 places) as texts.
CalculationOutcome Calculate(const CalculatorInput& input, std::string_view decimalSeparator = ".");

// The result's texts as its fields keep them, each cut to its field's
// length (kResultHoursLength, kResultMinutesLength, kResultSecondsLength):
// "34.2857143" seconds are shown "34.285714".
SetTexts ResultFields(const CalculationResult& result);

}  // namespace tempovex
