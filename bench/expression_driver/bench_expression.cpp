// Times EvaluateExpression on expressions of 1,000 terms of a few kinds and
// prints the median time of one evaluation, with the result it gave, so a
// slow figure can be told from a wrong one. Not a test: it never fails on a
// figure.
//   bench_expression [ROUNDS]    (default 15; each round evaluates each
//                                 expression until 50 ms have gone by)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "core/duration/expression.h"

namespace {

using Clock = std::chrono::steady_clock;

// count terms from the list in turn, joined by the operators in turn.
std::string Join(int count, const std::vector<std::string>& terms,
                 const std::vector<std::string>& operators) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += operators[static_cast<std::size_t>(i) % operators.size()];
        out += terms[static_cast<std::size_t>(i) % terms.size()];
    }
    return out;
}

// Terms in nested parentheses: "((((1:00 + 1:01) + 1:02) + ...".
std::string Nested(int count) {
    std::string out(static_cast<std::size_t>(count - 1), '(');
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += '+';
        out += std::to_string(i % 24) + ":" + std::to_string(10 + i % 50);
        if (i > 0) out += ')';
    }
    return out;
}

struct Case {
    const char* name;
    std::string text;
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    constexpr int kTerms = 1000;
    const Case cases[] = {
        {"clock texts added", Join(kTerms, {"1:23", "0:45:30", "12:05", "0:00:07.25"}, {" + "})},
        {"units, + - * /",
         Join(kTerms, {"90m/4", "2h*3", "45s", "1.5h", "1h30m", "250ms"}, {"+", "-", "+"})},
        {"thirds and sevenths", Join(kTerms, {"1:00/3", "2:00/7", "5m*2/3"}, {"+"})},
        {"numbers, a ratio", Join(kTerms, {"1.25", "3", "0.5*4", "7/8"}, {"+", "-", "*", "+"})},
        {"nested parentheses", Nested(kTerms)},
    };
    std::printf("%-22s %8s %12s %10s  %s\n", "expression of 1,000", "chars", "median us",
                "ns a term", "result");
    for (const Case& c : cases) {
        std::vector<double> perRun;
        std::string result;
        for (int r = 0; r < rounds; ++r) {
            int runs = 0;
            const Clock::time_point start = Clock::now();
            Clock::duration spent{};
            do {
                const auto got = tempovex::EvaluateExpression(c.text);
                if (runs == 0 && r == 0) {
                    result = std::holds_alternative<tempovex::Evaluation>(got)
                                 ? std::get<tempovex::Evaluation>(got).text
                                 : tempovex::ErrorLine(std::get<tempovex::ExpressionError>(got));
                }
                ++runs;
                spent = Clock::now() - start;
            } while (spent < std::chrono::milliseconds(50));
            perRun.push_back(std::chrono::duration<double, std::micro>(spent).count() / runs);
        }
        std::sort(perRun.begin(), perRun.end());
        const double median = perRun[perRun.size() / 2];
        std::printf("%-22s %8zu %12.1f %10.1f  %s\n", c.name, c.text.size(), median,
                    median * 1000 / kTerms, result.c_str());
    }
    return 0;
}
