#include "core/duration/expression.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace tempovex {
namespace {

// What an expression gives, as one line: a duration "D text | hours |
// minutes | seconds", a number "N text", an error as ErrorLine writes it.
std::string Outcome(std::string_view text) {
    const auto got = EvaluateExpression(text);
    if (const auto* error = std::get_if<ExpressionError>(&got)) return ErrorLine(*error);
    const Evaluation& e = std::get<Evaluation>(got);
    if (!e.isDuration) return "N " + e.text;
    return "D " + e.text + " | " + e.hours + " | " + e.minutes + " | " + e.seconds;
}

struct Case {
    const char* text;
    const char* want;
};

void CheckAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Outcome(c.text), c.want) << "expression: " << c.text;
}

TEST(EvaluateExpression, AddsAndSubtractsClockTexts) {
    CheckAll({
        {"1:30", "D 1:30:00 | 1.5 | 90 | 5400"},
        {"00:15 + 03:40 + 22:45", "D 26:40:00 | 26.666667 | 1600 | 96000"},
        {"1:00 - 2:30", "D -1:30:00 | -1.5 | -90 | -5400"},
        {"1:00:00 / 7", "D 0:08:34.285714 | 0.142857 | 8.571429 | 514.285714"},
        {"1:30 / 4:00", "N 0.375"},
    });
}

}  // namespace
}  // namespace tempovex
