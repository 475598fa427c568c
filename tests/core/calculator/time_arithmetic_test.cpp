#include "core/calculator/time_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <variant>

namespace tempovex {
namespace {

// The outcomes a row expects, written as the rule's readable form prints them.
namespace Outcome {
CalculationOutcome Result(std::string h, std::string m, std::string s) {
    return CalculationResult{std::move(h), std::move(m), std::move(s)};
}
CalculationOutcome Refusal(TextId message, bool clears) {
    return tempovex::Refusal{std::string(Text(message)), clears};
}
// "-" with a larger second set keeps the fields and names that set.
CalculationOutcome NegativeResult() {
    return tempovex::Refusal{
        .message = std::string(Text(kNegativeResult)), .clears = false, .field = "Display(3)"};
}
CalculationOutcome OperatorRequest() {
    return tempovex::OperatorRequest{};
}
CalculationOutcome NoEffect() {
    return tempovex::NoEffect{};
}
}  // namespace Outcome

// One press of "=": the sign, the first set, the second set, the constant.
struct Press {
    const char* sign;
    const char* h1;
    const char* m1;
    const char* s1;
    const char* h2;
    const char* m2;
    const char* s2;
    const char* k;
};

struct Case {
    Press press;
    CalculationOutcome expected;
};

// The panel's sign for an operator; a text it never shows ("X", "+ ") is no
// operator "=" can use, as the "?" of an earlier request is not.
Operator OperatorOf(std::string_view sign) {
    if (sign.empty()) return Operator::None;
    if (sign == "+") return Operator::Add;
    if (sign == "-") return Operator::Subtract;
    if (sign == "x") return Operator::Multiply;
    if (sign == "/") return Operator::Divide;
    return Operator::Asked;
}

CalculationOutcome Pressed(const Press& p, const char* separator = ".") {
    return Calculate({OperatorOf(p.sign), {p.h1, p.m1, p.s1}, {p.h2, p.m2, p.s2}, p.k}, separator);
}

// The rows name a result by its texts; the numbers it carries for the Tape
// are checked on their own.
CalculationOutcome Texts(CalculationOutcome outcome) {
    if (auto* result = std::get_if<CalculationResult>(&outcome)) {
        *result = CalculationResult{result->hours, result->minutes, result->seconds};
    }
    return outcome;
}

std::string Describe(const Press& p) {
    std::ostringstream out;
    out << p.h1 << ":" << p.m1 << ":" << p.s1 << " \"" << p.sign << "\" " << p.h2 << ":" << p.m2
        << ":" << p.s2 << " K=\"" << p.k << "\"";
    return out.str();
}

void ExpectAll(const std::initializer_list<Case>& cases, const char* separator = ".") {
    for (const Case& c : cases) {
        const Press& p = c.press;
        EXPECT_EQ(Texts(Pressed(p, separator)), c.expected) << Describe(p);
    }
}

CalculationOutcome R(const char* h, const char* m, const char* s) {
    return Outcome::Result(h, m, s);
}
CalculationOutcome Refused(TextId message) {
    return Outcome::Refusal(message, true);
}

TEST(Calculate, AddsAndCarriesIntoMinutesAndHours) {
    ExpectAll({
        {{"+", "1", "30", "0", "0", "45", "30", ""}, R("2", "15", "30")},
        {{"+", "1", "01", "00", "0", "00", "00", ""}, R("1", "1", "0")},
        {{"+", "1", "59", "00", "0", "00", "00", ""}, R("1", "59", "0")},
        {{"+", "0", "90", "00", "0", "00", "00", ""}, R("1", "30", "0")},
        {{"+", "0", "00", "59.5", "0", "00", "0.5", ""}, R("0", "1", "0")},
        {{"+", "1", "01", "01", "2", "02", "2.5", ""}, R("3", "3", "3.5")},
        {{"+", "", "", "", "", "", "", ""}, R("0", "0", "0")},
        {{"+", "0", "0", "5000", "0", "0", "0", ""}, R("1", "23", "20")},
        {{"+", "0", "0", "0.1", "0", "0", "0.2", ""}, R("0", "0", "0.3")},
        {{"+", "0", "0", "0.0001", "0", "0", "0", ""}, R("0", "0", "0.0001")},
        {{"+", "0", "0", "0.00001", "0", "0", "0", ""}, R("0", "0", "1E-05")},
        {{"+", "0", "0", "0.00000004", "0", "0", "0", ""}, R("0", "0", "0")},
        {{"+", "0", "0", "0.00000016", "0", "0", "0", ""}, R("0", "0", "2E-07")},
        {{"+", "1e2", "0", "0", "0", "0", "0", ""}, R("100", "0", "0")},
        {{"+", "&H10", "0", "0", "0", "0", "0", ""}, R("16", "0", "0")},
        {{"+", " 1 2", "0", "0", "0", "0", "0", ""}, R("12", "0", "0")},
        {{"+", "12abc", "0", "0", "0", "0", "0", ""}, R("12", "0", "0")},
        // A comma ends the number where the locale writes a point.
        {{"+", "1", "0", "1,5", "0", "0", "0", ""}, R("1", "0", "1")},
    });
}

TEST(Calculate, SubtractsDownToZero) {
    ExpectAll({
        {{"-", "1", "00", "00", "1", "00", "00", ""}, R("0", "0", "0")},
        {{"-", "2", "00", "00", "0", "30", "30", ""}, R("1", "29", "30")},
        {{"-", "0", "02", "0.1", "0", "01", "0.1", ""}, R("0", "1", "0")},
        // A total a hair below a whole hour: the minutes carry into the hours.
        {{"-", "5", "00", "0.1", "1", "00", "0.1", ""}, R("4", "0", "0")},
        {{"-", "0", "00", "0.3", "0", "00", "0.1", ""}, R("0", "0", "0.2")},
    });
}

TEST(Calculate, SubtractsHugeSetsWithoutLosingTheirSmallParts) {
    // Taken as two totals first, the huge seconds would swallow the hour.
    ExpectAll({
        {{"-", "1", "0", "1e18", "0", "0", "1e18", ""}, R("1", "0", "0")},
        {{"-", "1", "0", "1e100", "0", "0", "1e100", ""}, R("1", "0", "0")},
        {{"-", "9e9", "00", "0.1", "9e9", "00", "0", ""}, R("0", "0", "0.1")},
        {{"-", "1e15", "1", "0", "1e15", "0", "1", ""}, R("0", "0", "59")},
        {{"-", "0", "0", "1e18", "1", "0", "1e18", ""}, Outcome::NegativeResult()},
        {{"-", "1e15", "0", "0", "1e15", "0", "0.5", ""}, Outcome::NegativeResult()},
        // 3600 times these hours is no double: the seconds given are the
        // nearest one, 496 seconds below or above the hours.
        {{"-", "9007199254740991", "0", "0", "0", "0", "3.2425917317067567e+19", ""},
         R("0", "8", "16")},
        {{"-", "4503599627370497", "0", "0", "0", "0", "1.621295865853379e+19", ""},
         Outcome::NegativeResult()},
    });
}

TEST(Calculate, MultipliesAndDividesByTheConstant) {
    ExpectAll({
        {{"x", "2", "00", "00", "", "", "", "16.9"}, R("33", "48", "0")},
        {{"x", "5", "00", "00", "", "", "", "7.27"}, R("36", "21", "0")},
        {{"x", "0", "00", "0.1", "", "", "", "3"}, R("0", "0", "0.3")},
        {{"x", "1", "00", "00", "", "", "", "1.5"}, R("1", "30", "0")},
        {{"x", "1", "00", "00", "", "", "", ""}, R("0", "0", "0")},
        {{"x", "1", "00", "00", "", "", "", "0"}, R("0", "0", "0")},
        {{"/", "10", "00", "00", "", "", "", "3"}, R("3", "20", "0")},
        {{"/", "0", "00", "10", "", "", "", "3"}, R("0", "0", "3.3333333")},
        {{"/", "1", "00", "00", "", "", "", "7"}, R("0", "8", "34.2857143")},
        {{"/", "1", "00", "00", "", "", "", "0.5"}, R("2", "0", "0")},
        {{"/", "1", "00", "00", "", "", "", "1e300"}, R("0", "0", "0")},
        // The first set's minutes count under "x" and "/" as well.
        {{"x", "0", "30", "00", "", "", "", "2"}, R("1", "0", "0")},
        {{"/", "1", "30", "00", "", "", "", "3"}, R("0", "30", "0")},
        // The hidden second set does not take part, and its minutes may
        // hold a fraction under "x" and "/".
        {{"x", "1", "0", "0", "5", "7.5", "99", "2"}, R("2", "0", "0")},
        {{"/", "1", "0", "0", "0", "0.5", "0", "2"}, R("0", "30", "0")},
    });
}

TEST(Calculate, KeepsTheNineHundredNinetyNineHourLimitUnderEveryOperator) {
    ExpectAll({
        {{"+", "999", "59", "59", "0", "00", "00", ""}, R("999", "59", "59")},
        {{"+", "999", "59", "59", "0", "00", "01", ""}, Refused(kExcessHours)},
        {{"+", "998", "60", "0", "0", "59", "59.9999999", ""}, R("999", "59", "59.9999999")},
        // Seconds that round to 60 carry twice, past the limit.
        {{"+", "998", "60", "0", "0", "59", "59.99999999", ""}, Refused(kExcessHours)},
        {{"x", "500", "0", "0", "", "", "", "2"}, Refused(kExcessHours)},
        {{"x", "333", "0", "0", "", "", "", "3"}, R("999", "0", "0")},
        // Results of "-" and "/" beyond 999 hours are refused as well: the
        // three-character hours field would show them cut.
        {{"-", "0", "00", "99999999", "0", "00", "00", ""}, Refused(kExcessHours)},
        {{"-", "999", "59", "59.9", "0", "00", "00", ""}, R("999", "59", "59.9")},
        {{"/", "999", "0", "0", "", "", "", "0.5"}, Refused(kExcessHours)},
        {{"/", "999", "0", "0", "", "", "", "1"}, R("999", "0", "0")},
    });
}

TEST(Calculate, RefusesFractionsInTheWholeFields) {
    for (const char* sign : {"", "+", "-", "x", "/", "?"}) {
        SCOPED_TRACE(sign);
        ExpectAll({
            {{sign, "1.5", "0", "0", "0", "0", "0", "1"}, Refused(kNoFractions)},
            {{sign, "0", "0.5", "0", "0", "0", "0", "1"}, Refused(kNoFractions)},
            // The second set's hours even while "x" or "/" hides it.
            {{sign, "0", "0", "0", "0.5", "0", "0", "1"}, Refused(kNoFractions)},
            // A fraction comes before a negative value.
            {{sign, "-1", "0.5", "0", "0", "0", "0", "1"}, Refused(kNoFractions)},
        });
    }
    ExpectAll({
        {{"+", "0", "0", "0", "0", "0.5", "0", ""}, Refused(kNoFractions)},
        {{"-", "1", "0", "0", "0", "0.5", "0", ""}, Refused(kNoFractions)},
        {{"", "1", "0", "0", "0", "0.5", "0", ""}, Outcome::OperatorRequest()},
        {{"?", "1", "0", "0", "0", "0.5", "0", ""}, Outcome::NoEffect()},
    });
}

TEST(Calculate, RefusesNegativeValuesAndNegativeResults) {
    for (const char* sign : {"", "+", "-", "x", "/", "?"}) {
        SCOPED_TRACE(sign);
        ExpectAll({
            {{sign, "-1", "0", "0", "0", "0", "0", "1"}, Refused(kNoNegatives)},
            {{sign, "0", "-1", "0", "0", "0", "0", "1"}, Refused(kNoNegatives)},
            {{sign, "0", "0", "-0.5", "0", "0", "0", "1"}, Refused(kNoNegatives)},
            // The hidden second set under "x" and "/" too.
            {{sign, "1", "0", "0", "-2", "0", "0", "1"}, Refused(kNoNegatives)},
            {{sign, "1", "0", "0", "0", "-2", "0", "1"}, Refused(kNoNegatives)},
            {{sign, "1", "0", "0", "0", "0", "-2", "1"}, Refused(kNoNegatives)},
            // The smallest negative whole values, right at the bound.
            {{sign, "1", "0", "0", "-1", "0", "0", "1"}, Refused(kNoNegatives)},
            {{sign, "1", "0", "0", "0", "-1", "0", "1"}, Refused(kNoNegatives)},
            {{sign, "1", "0", "0", "0", "0", "-1", "1"}, Refused(kNoNegatives)},
        });
    }
    ExpectAll({
        {{"-", "1", "00", "00", "1", "00", "01", ""}, Outcome::NegativeResult()},
        // A negative constant would be shown as a wrong negative time.
        {{"x", "1", "30", "00", "", "", "", "-1"}, Refused(kNoNegatives)},
        {{"x", "0", "00", "10", "", "", "", "-0.5"}, Refused(kNoNegatives)},
        {{"/", "1", "00", "00", "", "", "", "-2"}, Refused(kNoNegatives)},
        {{"x", "0", "0", "0", "", "", "", "-0"}, R("0", "0", "0")},
    });
}

TEST(Calculate, RefusesDivisionByZero) {
    ExpectAll({
        {{"/", "1", "00", "00", "", "", "", ""}, Refused(kDivideByZero)},
        {{"/", "1", "00", "00", "", "", "", "0"}, Refused(kDivideByZero)},
        {{"/", "0", "00", "00", "", "", "", "abc"}, Refused(kDivideByZero)},
        {{"/", "0", "00", "00", "", "", "", "1e-400"}, Refused(kDivideByZero)},
    });
}

TEST(Calculate, AsksForAnOperatorOnlyWhenTheFieldsPass) {
    ExpectAll({
        {{"", "1", "0", "0", "0", "0", "0", ""}, Outcome::OperatorRequest()},
        {{"", "", "", "", "", "", "", ""}, Outcome::OperatorRequest()},
        {{"", "1e999", "0", "0", "0", "0", "0", ""}, Outcome::OperatorRequest()},
        {{"?", "1", "0", "0", "0", "0", "0", ""}, Outcome::NoEffect()},
        {{"X", "1", "0", "0", "0", "0", "0", "2"}, Outcome::NoEffect()},
        {{"+ ", "1", "0", "0", "0", "0", "0", "2"}, Outcome::NoEffect()},
    });
}

TEST(Calculate, RefusesValuesBeyondTheDoubleRange) {
    ExpectAll({
        {{"+", "1e999", "0", "0", "0", "0", "0", ""}, Refused(kExcessHours)},
        {{"+", "0", "0", "0", "0", "0", "1e999", ""}, Refused(kExcessHours)},
        {{"+", "9e9", "0", "0", "0", "0", "0", ""}, Refused(kExcessHours)},
        {{"+", "0", "9e9", "0", "0", "0", "0", ""}, Refused(kExcessHours)},
        // Each part fits 32 bits; their sum or the seconds of it do not.
        {{"+", "2147483647", "0", "0", "1", "0", "0", ""}, Refused(kExcessHours)},
        {{"+", "596524", "0", "0", "0", "0", "0", ""}, Refused(kExcessHours)},
        {{"+", "0", "35791394", "0", "0", "1", "0", ""}, Refused(kExcessHours)},
        {{"+", "0", "0", "1e308", "0", "0", "1e308", ""}, Refused(kExcessHours)},
        {{"-", "1e305", "0", "0", "0", "0", "0", ""}, Refused(kExcessHours)},
        {{"-", "1e999", "0", "0", "1e999", "0", "0", ""}, Refused(kExcessHours)},
        // Sets whose totals of seconds leave the double range: no difference
        // to show, or a negative one, which is kept in view as any other.
        {{"-", "1e305", "0", "0", "1e305", "0", "0", ""}, Refused(kExcessHours)},
        {{"-", "1", "0", "0", "1e305", "0", "0", ""}, Outcome::NegativeResult()},
        {{"-", "0", "0", "0", "0", "0", "1e999", ""}, Refused(kExcessHours)},
        {{"x", "1", "0", "0", "", "", "", "1e999"}, Refused(kExcessHours)},
        {{"x", "0", "0", "0", "", "", "", "1e999"}, Refused(kExcessHours)},
        {{"x", "1", "0", "0", "", "", "", "1e305"}, Refused(kExcessHours)},
        {{"x", "0", "0", "1e308", "", "", "", "10"}, Refused(kExcessHours)},
        {{"/", "1", "0", "0", "", "", "", "1e-320"}, Refused(kExcessHours)},
        {{"/", "0", "0", "0", "", "", "", "1e999"}, Refused(kExcessHours)},
        // A hidden second set beyond the double range is refused too.
        {{"x", "1", "0", "0", "1e999", "0", "0", "2"}, Refused(kExcessHours)},
        {{"x", "1", "0", "0", "-1e999", "0", "0", "2"}, Refused(kNoNegatives)},
    });
}

TEST(Calculate, ReadsAndWritesTheLocaleSeparator) {
    ExpectAll(
        {
            {{"/", "1", "00", "00", "", "", "", "7"}, R("0", "8", "34,2857143")},
            {{"+", "0", "0", "34,2857143", "0", "0", "0,5", ""}, R("0", "0", "34,7857143")},
            {{"+", "0", "0", "1.5", "0", "0", "0", ""}, R("0", "0", "1,5")},
            {{"x", "1", "0", "0", "", "", "", "1,5"}, R("1", "30", "0")},
            {{"+", "1,5", "0", "0", "0", "0", "0", ""}, Refused(kNoFractions)},
        },
        ",");
}

// What a result carries for the Tape: the operator, the operands as the
// rule read them and the total before the split rounds its seconds.
TEST(Calculate, AResultCarriesTheNumbersItWasWorkedOutFrom) {
    struct NumbersCase {
        Press press;
        const char* separator;
        Operator op;
        double firstSeconds;
        double second;
        double totalSeconds;
    };
    const NumbersCase cases[] = {
        {{"+", "1", "30", "0", "0", "45", "30", ""}, ".", Operator::Add, 5400, 2730, 8130},
        {{"+", "0", "90", "0", "0", "0", "75.5", ""}, ".", Operator::Add, 5400, 75.5, 5475.5},
        {{"-", "2", "0", "0", "0", "45", "30", ""}, ".", Operator::Subtract, 7200, 2730, 4470},
        // The huge sets as the rule read them; the difference summed exactly.
        {{"-", "1", "0", "1e18", "0", "0", "1e18", ""},
         ".",
         Operator::Subtract,
         3600 + 1e18,
         1e18,
         3600},
        // Under "x" and "/" the second operand is the constant, and the
        // hidden second set plays no part.
        {{"x", "1", "0", "0,5", "5", "7", "9", "2,5"},
         ",",
         Operator::Multiply,
         3600.5,
         2.5,
         9001.25},
        // Not the seven places the seconds text keeps: "34.2857143".
        {{"/", "1", "0", "0", "", "", "", "7"}, ".", Operator::Divide, 3600, 7, 3600.0 / 7},
        {{"/", "0", "0", "10", "", "", "", "3"}, ".", Operator::Divide, 10, 3, 10.0 / 3},
    };
    for (const NumbersCase& c : cases) {
        SCOPED_TRACE(Describe(c.press));
        const CalculationOutcome outcome = Pressed(c.press, c.separator);
        ASSERT_TRUE(std::holds_alternative<CalculationResult>(outcome)) << outcome;
        const CalculationResult& result = std::get<CalculationResult>(outcome);
        EXPECT_EQ(result.op, c.op);
        EXPECT_EQ(result.firstSeconds, c.firstSeconds);
        EXPECT_EQ(result.second, c.second);
        EXPECT_EQ(result.totalSeconds, c.totalSeconds);
    }
}

// The result fields keep 3, 3 and 9 characters: the seconds' seventh
// decimal falls off once they reach ten.
TEST(ResultFields, CutTheTextsToTheResultFields) {
    struct FieldsCase {
        Press press;
        const char* separator;
        SetTexts shown;
    };
    const FieldsCase cases[] = {
        {{"/", "1", "00", "00", "", "", "", "7"}, ".", {"0", "8", "34.285714"}},
        {{"/", "1", "00", "00", "", "", "", "7"}, ",", {"0", "8", "34,285714"}},
        {{"+", "998", "60", "0", "0", "59", "59.9999999", ""}, ".", {"999", "59", "59.999999"}},
        {{"/", "0", "00", "10", "", "", "", "3"}, ".", {"0", "0", "3.3333333"}},
        {{"+", "0", "0", "0.00001", "0", "0", "0", ""}, ".", {"0", "0", "1E-05"}},
        {{"+", "999", "59", "59", "0", "00", "00", ""}, ".", {"999", "59", "59"}},
    };
    for (const FieldsCase& c : cases) {
        SCOPED_TRACE(Describe(c.press));
        const CalculationOutcome outcome = Pressed(c.press, c.separator);
        ASSERT_TRUE(std::holds_alternative<CalculationResult>(outcome)) << outcome;
        EXPECT_EQ(ResultFields(std::get<CalculationResult>(outcome)), c.shown);
    }
}

TEST(Calculate, OutcomesPrintForFailureMessages) {
    std::ostringstream out;
    out << R("1", "2", "3") << " " << Outcome::NegativeResult() << " " << Outcome::OperatorRequest()
        << " " << Outcome::NoEffect();
    EXPECT_EQ(out.str(),
              "Result(\"1\", \"2\", \"3\") Refusal(\"That Would Yield A Negative Value\", keeps "
              "Display(3)) "
              "OperatorRequest NoEffect");
}

struct SplitCase {
    double total;
    SplitTime expected;
};

TEST(SplitTotalSeconds, SplitsByTheFloor) {
    const SplitCase cases[] = {
        {0, {0, 0, 0}},
        {3660, {1, 1, 0}},
        {5400, {1, 30, 0}},
        {3599.5, {0, 59, 59.5}},
        {86399, {23, 59, 59}},
        {-5400, {-2, 30, 0}},
        {-5, {-1, 59, 55}},
        {514.28571428571428, {0, 8, 34.2857143}},
        {59.99999996, {0, 1, 0}},
        {3599.99999996, {1, 0, 0}},
        {0.00000004, {0, 0, 0}},
        {0.00000016, {0, 0, 0.0000002}},
        // A hair below zero: the split gives -1 hour and 60 minutes, carried.
        {-6.2648777505559247e-53, {0, 0, 0}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitTotalSeconds(c.total), c.expected) << c.total;
    }
}

TEST(SplitTotalSeconds, SplitsEveryWholeTotalUpTo999HoursExactly) {
    for (std::int64_t t = 0; t <= 1000 * 3600; ++t) {
        const SplitTime split = SplitTotalSeconds(static_cast<double>(t));
        const SplitTime expected{static_cast<double>(t / 3600),
                                 static_cast<std::int32_t>(t % 3600 / 60),
                                 static_cast<double>(t % 60)};
        if (!(split == expected)) {
            ADD_FAILURE() << t << " gives " << split << ", not " << expected;
            break;
        }
    }
}

TEST(SplitTotalSeconds, GivesANonFiniteTotalBackAsHours) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SplitTotalSeconds(kInf), (SplitTime{kInf, 0, 0}));
    EXPECT_EQ(SplitTotalSeconds(-kInf), (SplitTime{-kInf, 0, 0}));
    const SplitTime nan = SplitTotalSeconds(std::nan(""));
    EXPECT_TRUE(std::isnan(nan.hours));
    EXPECT_EQ(nan.minutes, 0);
    EXPECT_EQ(nan.seconds, 0);
}

}  // namespace
}  // namespace tempovex
