// The time calculator's arithmetic: what "=" does with the texts of the
// panel's fields. Plain C++ on plain values; no widget, no box, no state.
//
// Any texts may be passed: every input ends in one of the four outcomes, and
// no input reaches undefined behaviour, an infinity or a NaN in a text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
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

// What one press of "=" comes to: the result texts; a refusal (the warning
// box, then the panel emptied when it clears); a request for an operator
// when none is chosen yet (red "?", beep); or nothing at all.
struct CalculationResult {
    std::string hours;
    std::string minutes;
    std::string seconds;

    friend bool operator==(const CalculationResult&, const CalculationResult&) = default;
};

struct OperatorRequest {
    friend bool operator==(const OperatorRequest&, const OperatorRequest&) = default;
};

struct NoEffect {
    friend bool operator==(const NoEffect&, const NoEffect&) = default;
};

using CalculationOutcome = std::variant<CalculationResult, Refusal, OperatorRequest, NoEffect>;

// Readable forms for test failures: Result("1", "30", "0"), Refusal("...", clears).
std::ostream& operator<<(std::ostream& out, const CalculationResult& result);
std::ostream& operator<<(std::ostream& out, const Refusal& refusal);
std::ostream& operator<<(std::ostream& out, const OperatorRequest&);
std::ostream& operator<<(std::ostream& out, const NoEffect&);
std::ostream& operator<<(std::ostream& out, const CalculationOutcome& outcome);

// Evaluates the calculator. sign is the operator shown on the panel: "" (none
// chosen), "+", "-", "x", "/" or "?" (an earlier "=" asked for an operator).
// H1, M1, S1 are the first set (hours, minutes, seconds), H2, M2, S2 the
// second set, K the constant of "x" and "/". Every text is read as the number
// it begins with (FieldValue); decimalSeparator is the user's locale's, used
// to read the fields and to write the result.
//
// Checks, in order; the first that fails is the outcome:
//   - hours of either set, minutes of the first set, and under "+" and "-"
//     minutes of the second set must be whole: kNoFractions, clearing;
//   - no hours, minutes or seconds of either set may be negative:
//     kNoNegatives, clearing (the second set is checked under "x" and "/"
//     too, though the panel hides it);
//   - no operator: OperatorRequest; an unknown sign ("?"): NoEffect;
//   - "x" and "/": a negative constant is kNoNegatives, clearing; "/" by
//     zero is kDivideByZero, clearing;
//   - "-" with the second set larger than the first: kNegativeResult, not
//     clearing;
//   - a result of more than 999 hours, or a value, total or result beyond
//     the double range: kExcessHours, clearing.
// A Result holds the hours, the minutes (0 to 59) and the seconds (below 60,
// rounded to 7 places) as texts.
CalculationOutcome Calculate(std::string_view sign, std::string_view H1, std::string_view M1,
                             std::string_view S1, std::string_view H2, std::string_view M2,
                             std::string_view S2, std::string_view K,
                             std::string_view decimalSeparator = ".");

// The total of seconds that Calculate splits into its Result for the same
// texts, before the split rounds the seconds to 7 places: the result
// itself, which the Tape keeps so that its decimal forms are the result's
// own. Nothing where Calculate gives no Result.
std::optional<double> CalculatedSeconds(std::string_view sign, std::string_view H1,
                                        std::string_view M1, std::string_view S1,
                                        std::string_view H2, std::string_view M2,
                                        std::string_view S2, std::string_view K,
                                        std::string_view decimalSeparator = ".");

}  // namespace tempovex
