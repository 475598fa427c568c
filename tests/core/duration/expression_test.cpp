/*
 * Table tests for an evaluator that takes a text such as 1:30 * 2 and gives a duration, a plain
 * number or an error with its place. Outcome and Shown turn that result into one line, and
 * CheckAll and CheckShown compare the line with each row's expected text. Outcome also covers the
 * hours, minutes and seconds forms, while Shown covers only the result text or the error. The
 * tests go from single values through operators, precedence and spans to exactness, errors and
 * limits. They share no state.
 */
#include "core/duration/expression.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <variant>

namespace tempovex {
namespace {

// What an expression gives, as one line: a duration "D text | hours |
// minutes | seconds", a number "N text", an error as ErrorLine writes it.
std::string Outcome(std::string_view text) {
    // The result holds either an error or an evaluation. The error is asked for first, so the
    // std::get below cannot throw.
    const auto got = EvaluateExpression(text);
    if (const auto* error = std::get_if<ExpressionError>(&got)) return ErrorLine(*error);
    const Evaluation& e = std::get<Evaluation>(got);
    if (!e.isDuration) {
        // A plain number must leave the duration forms empty and the total at zero. These are
        // EXPECT checks because the ASSERT macros return without a value, which does not compile
        // in a function that returns a string.
        EXPECT_TRUE(e.hours.empty() && e.minutes.empty() && e.seconds.empty()) << text;
        EXPECT_EQ(e.totalSeconds, 0) << text;
        return "N " + e.text;
    }
    return "D " + e.text + " | " + e.hours + " | " + e.minutes + " | " + e.seconds;
}

// The text alone of a result, or the error line.
std::string Shown(std::string_view text) {
    // The kind of the result and its other forms are not looked at here; rows that depend on them
    // belong in CheckAll.
    const auto got = EvaluateExpression(text);
    if (const auto* error = std::get_if<ExpressionError>(&got)) return ErrorLine(*error);
    return std::get<Evaluation>(got).text;
}

struct Case {
    const char* text;
    const char* want;
};

// Taking an initializer_list lets a test write its rows directly in the call. The expression is
// printed on failure because the rows share one source line.
void CheckAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Outcome(c.text), c.want) << "expression: " << c.text;
}

void CheckShown(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(Shown(c.text), c.want) << "expression: " << c.text;
}

// The forms after the clock are total hours, minutes and seconds with at most six decimals and no
// trailing zeros: 1:30:05 is 5405 s, 5405 / 3600 = 1.501389 and 5405 / 60 = 90.083333. One-digit
// minutes are taken as they are, so 1:3 is three minutes past the hour. Hours may have more than
// five digits, unlike in ParseDuration.
TEST(EvaluateExpression, ReadsClockTexts) {
    CheckAll({
        {"1:30", "D 1:30:00 | 1.5 | 90 | 5400"},
        {"01:30", "D 1:30:00 | 1.5 | 90 | 5400"},
        {"1:3", "D 1:03:00 | 1.05 | 63 | 3780"},
        {"0:00", "D 0:00:00 | 0 | 0 | 0"},
        {"1:30:05", "D 1:30:05 | 1.501389 | 90.083333 | 5405"},
        {"1:30:5", "D 1:30:05 | 1.501389 | 90.083333 | 5405"},
        {"0:00:00.25", "D 0:00:00.25 | 0.000069 | 0.004167 | 0.25"},
        {"0:00:01.000000", "D 0:00:01 | 0.000278 | 0.016667 | 1"},
        {"123456:59:59", "D 123456:59:59 | 123456.999722 | 7407419.983333 | 444445199"},
        {"1\xEF\xBC\x9A"
         "30",
         "D 1:30:00 | 1.5 | 90 | 5400"},  // the full-width colon
        {"1\xE2\x88\xB6"
         "30\xEF\xBC\x9A"
         "15",
         "D 1:30:15 | 1.504167 | 90.25 | 5415"},  // the ratio sign
        {"  \t1:30\n", "D 1:30:00 | 1.5 | 90 | 5400"},
    });
}

// Unlike in ParseDuration, a later part may exceed its place and an earlier one may have decimals:
// 1h 90m is 2:30:00 and 1.5h 30m is 2:00:00. The last two rows sit on either side of the sixth
// decimal: 0.0001ms is 0.0000001 s and shows as 0, while 0.0005ms is exactly half a millionth and
// rounds up.
TEST(EvaluateExpression, ReadsNumbersWithUnits) {
    CheckAll({
        {"1h30m", "D 1:30:00 | 1.5 | 90 | 5400"},
        {"1h 30m 5s", "D 1:30:05 | 1.501389 | 90.083333 | 5405"},
        {"1 h 30 min", "D 1:30:00 | 1.5 | 90 | 5400"},
        {"90m", "D 1:30:00 | 1.5 | 90 | 5400"},
        {"1.5h", "D 1:30:00 | 1.5 | 90 | 5400"},
        {".5h", "D 0:30:00 | 0.5 | 30 | 1800"},
        {"250ms", "D 0:00:00.25 | 0.000069 | 0.004167 | 0.25"},
        {"1s 250ms", "D 0:00:01.25 | 0.000347 | 0.020833 | 1.25"},
        {"2d 3h", "D 51:00:00 | 51 | 3060 | 183600"},
        {"1D 1H 1MIN 1S 1MS", "D 25:01:01.001 | 25.016945 | 1501.016683 | 90061.001"},
        {"1h 90m", "D 2:30:00 | 2.5 | 150 | 9000"},
        {"1.5h 30m", "D 2:00:00 | 2 | 120 | 7200"},
        {"0.0001ms", "D 0:00:00 | 0 | 0 | 0"},
        {"0.0005ms", "D 0:00:00.000001 | 0 | 0 | 0.000001"},
    });
}

// A one with thirty zeros is written out in full, without an exponent, and is the largest size a
// number may have in either direction. The last row is accepted although it shows as 0, because
// rounding affects only the text.
TEST(EvaluateExpression, ReadsPlainNumbers) {
    CheckAll({
        {"3", "N 3"},
        {"007", "N 7"},
        {"1.50", "N 1.5"},
        {".375", "N 0.375"},
        {"1000000000000000000000000000000", "N 1000000000000000000000000000000"},
        {"-1000000000000000000000000000000", "N -1000000000000000000000000000000"},
        {"0.000000000000000000000000000000001", "N 0"},
    });
}

// The operands decide the kind of the result. A duration times or divided by a number stays a
// duration, but a duration divided by a duration is a plain number: 1:30 / 4:00 is 90 / 240 =
// 0.375. A result may be negative, and minus signs may be stacked. The letter x multiplies even
// when it directly follows a unit, as in 2hx3.
TEST(EvaluateExpression, CombinesKinds) {
    CheckAll({
        {"00:15 + 03:40 + 22:45", "D 26:40:00 | 26.666667 | 1600 | 96000"},
        {"1:00 - 2:30", "D -1:30:00 | -1.5 | -90 | -5400"},
        {"1:30 * 2", "D 3:00:00 | 3 | 180 | 10800"},
        {"2 * 1:30", "D 3:00:00 | 3 | 180 | 10800"},
        {"1:30 x 2", "D 3:00:00 | 3 | 180 | 10800"},
        {"1:30 X 2", "D 3:00:00 | 3 | 180 | 10800"},
        {"1:30 \xC3\x97 2", "D 3:00:00 | 3 | 180 | 10800"},
        {"2hx3", "D 6:00:00 | 6 | 360 | 21600"},
        {"1:30 / 2", "D 0:45:00 | 0.75 | 45 | 2700"},
        {"1:30 \xC3\xB7 2", "D 0:45:00 | 0.75 | 45 | 2700"},
        {"1:30 / 4:00", "N 0.375"},
        {"4:00 / 1:30", "N 2.666667"},
        {"3 + 4 * 2", "N 11"},
        {"2x3", "N 6"},
        {"7 / 2", "N 3.5"},
        {"1 - 3", "N -2"},
        {"-1:00", "D -1:00:00 | -1 | -60 | -3600"},
        {"\xE2\x88\x92"
         "1:00",
         "D -1:00:00 | -1 | -60 | -3600"},  // the minus sign
        {"--1:00", "D 1:00:00 | 1 | 60 | 3600"},
        {"-1:00 * -2", "D 2:00:00 | 2 | 120 | 7200"},
        {"2 - -1", "N 3"},
        {"-(1:00 + 30m)", "D -1:30:00 | -1.5 | -90 | -5400"},
    });
}

// Multiplication and division bind tighter than addition and subtraction, and equal ranks go from
// left to right: 64 / 4 / 2 is 16 / 2 = 8. In 8h 14m / 2 + 33m x 7 the parts are 4:07 and 3:51,
// together 7:58. The long row sums to 109:21:26, or 393686 s, and a thirtieth of that is
// 13122.866667 s. Two groups side by side are not multiplied.
TEST(EvaluateExpression, KeepsPrecedenceAndOrder) {
    CheckShown({
        {"1:00 + 30m * 2", "2:00:00"},
        {"(1:00 + 30m) * 2", "3:00:00"},
        {"10 - 4 - 3", "3"},
        {"10 - (4 - 3)", "9"},
        {"64 / 4 / 2", "8"},
        {"64 / (4 / 2)", "32"},
        {"-2 * 3 + 1", "-5"},
        {"1:00 - 30m - 15m", "0:15:00"},
        {"8h 14m / 2 + 33m x 7", "7:58:00"},
        {"(1:00*3 + 55:38 + 49:42 + 1:01:26) / 30", "3:38:42.866667"},
        {"((((1:00))))", "1:00:00"},
        {"(2) (3)", "error at 5: an operator is missing before this"},
    });
}

// An end earlier than the start lies on the next day: 22:00 to 6:30 is 2 hours to midnight plus
// 6:30. Equal times give zero, not a whole day. A span has to be the whole expression or stand
// alone in parentheses, after which it is an ordinary duration. The place in an error depends on
// the fault: a wrong right side is named where it starts, a wrong left side at the word to, and a
// further operator at that operator.
TEST(EvaluateExpression, SpansBetweenTimesOfDay) {
    CheckShown({
        {"22:00 to 6:30", "8:30:00"},
        {"9:00 to 17:30", "8:30:00"},
        {"9:00 TO 9:00", "0:00:00"},
        {"23:59:59.5 to 0:00", "0:00:00.5"},
        {"0:00 to 23:59:59", "23:59:59"},
        {"(22:00 to 6:30) * 5", "42:30:00"},
        {"1:00 + (22:00 to 6:30)", "9:30:00"},
        {"(22:00 to 6:30) / (9:00 to 17:30)", "1"},
        {"((22:00 to 6:30))", "8:30:00"},
        {"22:00 to 24:00", "error at 10: a time of day is below 24:00"},
        {"24:00 to 1:00", "error at 1: a time of day is below 24:00"},
        {"22:00 to 6", "error at 10: 'to' goes between two times of day"},
        {"22:00 to", "error at 9: 'to' goes between two times of day"},
        {"22:00 to 6h", "error at 10: 'to' goes between two times of day"},
        {"6 to 7", "error at 3: 'to' goes between two times of day"},
        {"(1:00) to 2:00", "error at 8: 'to' goes between two times of day"},
        {"1:00 + 22:00 to 6:30",
         "error at 14: a span between times of day goes in parentheses of its own"},
        {"-22:00 to 6:30",
         "error at 8: a span between times of day goes in parentheses of its own"},
        {"22:00 to 6:30 + 1:00",
         "error at 15: a span between times of day goes in parentheses of its own"},
        {"22:00 to 6:30 to 7:00",
         "error at 15: a span between times of day goes in parentheses of its own"},
    });
}

// Values stay exact between steps and only the text is rounded. The row with 7000000 proves it:
// 3600 / 7 minus the printed 514.285714 leaves 0.000002 / 7 s, and times 7000000 that is exactly 2
// s; had the quotient been rounded to six decimals, the result would be zero. Halves go away from
// zero here, whereas ParseDuration rounds them to even. A negative value that rounds to zero loses
// its minus sign.
TEST(EvaluateExpression, IsExact) {
    CheckShown({
        {"0.1h + 0.2h", "0:18:00"},
        {"0.1 + 0.2", "0.3"},
        {"1:00:00 / 3 * 3", "1:00:00"},
        {"1:00:00 / 7", "0:08:34.285714"},
        {"1:00:00 / 7 * 7", "1:00:00"},
        {"(1:00:00 / 7 - 0:08:34.285714) * 7000000", "0:00:02"},
        {"1 / 3 * 3", "1"},
        {"1:00 / 3:00 * 3", "1"},
        {"0.000001s * 1000000", "0:00:01"},
        {"99999999:59:59.999999 + 0.000001s", "100000000:00:00"},
        // Rounding to six decimals: halves away from zero, with the carry.
        {"0:00:00.0000005", "0:00:00.000001"},
        {"-0:00:00.0000005", "-0:00:00.000001"},
        {"0:00:00.00000049", "0:00:00"},
        {"-0:00:00.0000004", "0:00:00"},
        {"0:59:59.9999995", "1:00:00"},
        {"0.0000005", "0.000001"},
        {"-0.0000005", "-0.000001"},
        {"-0.0000004", "0"},
        {"2 / 3", "0.666667"},
        {"-2 / 3", "-0.666667"},
        {"0.1234565", "0.123457"},
    });
}

// The printed text is evaluated again and must print the same. This holds because the text already
// has at most six decimals, so the second pass has nothing left to round, and because a leading
// minus is valid input.
TEST(EvaluateExpression, ReadsBackWhatItPrints) {
    for (const char* text : {"1:00:00 / 7", "-1:00:00 / 7", "100000000h / 3", "-100000000h",
                             "1000000000000000000000000000000 / 7",
                             "-1000000000000000000000000000000 / 3", "0.1234565", "2 / 3"}) {
        const std::string shown = Shown(text);
        EXPECT_EQ(Shown(shown), shown) << "expression: " << text;
    }
}

// totalSeconds comes from the exact value, not from the rounded text: 1ms / 1000000000 shows as
// zero but has a total of 1e-12. The comparison allows no tolerance, so a total rounded more than
// once on the way could fail.
TEST(EvaluateExpression, GivesTheNearestDoubleOfTheSeconds) {
    struct Total {
        const char* text;
        double seconds;
    };
    const Total cases[] = {
        {"1:30", 5400},
        {"-1:30", -5400},
        {"1:00:00 / 7", 3600.0 / 7},
        {"0:00:00.1", 0.1},
        {"0:00:00.3", 0.3},
        {"1s / 3", 1.0 / 3},
        {"99999999:59:59.999999", 359999999999.999999},
        {"100000000h / 3", 360000000000.0 / 3},
        {"1ms / 1000000000", 1e-12},
    };
    for (const Total& c : cases) {
        const auto got = EvaluateExpression(c.text);
        // Stops the test before std::get would throw on an error result.
        ASSERT_TRUE(std::holds_alternative<Evaluation>(got)) << c.text;
        EXPECT_EQ(std::get<Evaluation>(got).totalSeconds, c.seconds) << c.text;
    }
}

// The place is that of the operator, not of an operand: in 1 + 2 * 3 + 1h the second plus is
// character 11. The kind comes from the value computed so far, so (1:30 / 4:00) counts as a number
// and takes no duration. A divisor that only works out to zero, such as 1:00 - 60m, is refused
// like a written zero.
TEST(EvaluateExpression, RefusesKindsThatDoNotGoTogether) {
    CheckShown({
        {"1:30:00 + 5", "error at 9: a number cannot be added to a duration"},
        {"1h 30m + 5", "error at 8: a number cannot be added to a duration"},
        {"5 + 1:30", "error at 3: a duration cannot be added to a number"},
        {"1:30 - 5", "error at 6: a number cannot be subtracted from a duration"},
        {"5 - 1:30", "error at 3: a duration cannot be subtracted from a number"},
        {"1:30 * 1:30", "error at 6: a duration cannot be multiplied by a duration"},
        {"2 / 1:30", "error at 3: a number cannot be divided by a duration"},
        {"1:30 / 0", "error at 6: division by zero"},
        {"1 / 0", "error at 3: division by zero"},
        {"1:30 / (1:00 - 60m)", "error at 6: division by zero"},
        {"1:30 / 0:00", "error at 6: division by zero"},
        {"1 + 2 * 3 + 1h", "error at 11: a duration cannot be added to a number"},
        {"(1:30 / 4:00) + 1h", "error at 15: a duration cannot be added to a number"},
    });
}

// Places start at 1, and a fault at the end is placed one past the last character, blanks
// included: "1 +" gives 4 and the same text with a blank after it gives 5. The grammar is stricter
// than ParseDuration in some points: 1h30 is refused because a bare number takes no unit from the
// one before, and neither a decimal comma nor an exponent is read.
TEST(EvaluateExpression, RefusesWhatIsBadlyWritten) {
    CheckShown({
        {"", "error at 1: the expression is empty"},
        {" \t ", "error at 1: the expression is empty"},
        {"1 +", "error at 4: the expression ends where a value belongs"},
        {"1 + ", "error at 5: the expression ends where a value belongs"},
        {"-", "error at 2: the expression ends where a value belongs"},
        {"(1", "error at 3: a parenthesis is left open"},
        {"((1)", "error at 5: a parenthesis is left open"},
        {"1)", "error at 2: a closing parenthesis without an opening one"},
        {"()", "error at 2: a value is missing here"},
        {"1 + * 2", "error at 5: a value is missing here"},
        {"+1", "error at 1: a value is missing here"},
        {"1 2", "error at 3: an operator is missing before this"},
        {"1h30", "error at 3: an operator is missing before this"},
        {"1:30 (2)", "error at 6: an operator is missing before this"},
        {"1:30 1:30", "error at 6: an operator is missing before this"},
        {"h", "error at 1: a unit needs a number before it"},
        {"1:30h", "error at 5: a unit needs a number before it"},
        {"(1)h", "error at 4: a unit needs a number before it"},
        {"2h 3h", "error at 5: units go from the largest to the smallest, each once"},
        {"30m 1h", "error at 6: units go from the largest to the smallest, each once"},
        {"1m 1min", "error at 5: units go from the largest to the smallest, each once"},
        {"1 hours", "error at 3: a word that is neither a unit nor an operator"},
        {"1:30 plus 1:00", "error at 6: a word that is neither a unit nor an operator"},
        {"1 @ 2", "error at 3: a character that has no place in an expression"},
        {"1,5", "error at 2: a character that has no place in an expression"},
        {"1e5", "error at 2: a word that is neither a unit nor an operator"},
        {"1 + \xFF", "error at 5: a character that has no place in an expression"},
        {"\xC3", "error at 1: a character that has no place in an expression"},
        {"5.", "error at 3: a decimal point needs a digit after it"},
        {"5.h", "error at 3: a decimal point needs a digit after it"},
        {".", "error at 2: a decimal point needs a digit after it"},
        {"1:", "error at 3: a clock time has one or two digits after each colon"},
        {"1::30", "error at 3: a clock time has one or two digits after each colon"},
        {"1:300", "error at 5: a clock time has one or two digits after each colon"},
        {"1:60", "error at 3: minutes and seconds of a clock time run from 0 to 59"},
        {"1:00:75", "error at 6: minutes and seconds of a clock time run from 0 to 59"},
        {"1.5:30", "error at 2: only the seconds of a clock time may have decimals"},
        {"1:30.5", "error at 5: only the seconds of a clock time may have decimals"},
        {"1:00:00.", "error at 9: a decimal point needs a digit after it"},
        {"1:00:00:00", "error at 8: a clock time has at most hours, minutes and seconds"},
        {"1:00:00.5:00", "error at 10: a clock time has at most hours, minutes and seconds"},
        // Places count characters, not bytes.
        {"1\xEF\xBC\x9A"
         "30 + 5",
         "error at 6: a number cannot be added to a duration"},
        {"2 \xC3\x97 3 \xC3\x97 @", "error at 9: a character that has no place in an expression"},
        // The first fault in the text is the one named.
        {"1 + ) @", "error at 5: a value is missing here"},
        {"1 + 2 @ )", "error at 7: a character that has no place in an expression"},
    });
}

// The duration limit includes 100,000,000 hours itself and holds after each step: 100000000h + 1s
// - 1s fails at the plus although its end value would fit, while 100000000h - 1h + 1h passes. In
// the long chain of sevenths the slashes stand at 4, 8, 12 and so on, so place 160 is the fortieth
// division, the first whose result cannot be kept.
TEST(EvaluateExpression, KeepsItsLimits) {
    // 10,000 characters, as code points, are read; one more is refused.
    std::string ones = "1";
    while (ones.size() < 9999) ones += "+1";
    // The sum has 5000 ones and 4999 plus signs, 9999 characters; one blank fills the limit and a
    // second one exceeds it, so blanks count too.
    EXPECT_EQ(Shown(ones + " "), "5000");
    EXPECT_EQ(Shown(ones + "  "), "error at 10001: an expression has at most 10,000 characters");
    std::string times = "2";
    // Each round adds two characters but three bytes. The text reaches 9999 characters in 14998
    // bytes, so a limit counted in bytes would refuse it.
    for (int i = 0; i < 4999; ++i)
        times +=
            "\xC3\x97"
            "1";
    EXPECT_EQ(Shown(times + " "), "2");
    EXPECT_EQ(Shown(times + "  "), "error at 10001: an expression has at most 10,000 characters");
    // The length is judged before the syntax: the error is about the length, not about the open
    // parentheses.
    EXPECT_EQ(Shown(std::string(20000, '(')),
              "error at 10001: an expression has at most 10,000 characters");

    // Parentheses nested as deep as the length allows.
    const std::string deep = std::string(4998, '(') + "1:30" + std::string(4996, ')');
    // With 4998 opening and 4996 closing parentheses the text has 9998 characters, so the error
    // place is one past its end. The two closing ones added next bring it to exactly 10,000.
    EXPECT_EQ(Shown(deep), "error at 9999: a parenthesis is left open");
    EXPECT_EQ(Shown(deep + "))"), "1:30:00");
    // An odd number of minus signs leaves the value negative. Like the nested parentheses, such a
    // chain must not exhaust the evaluator at full length.
    EXPECT_EQ(Shown(std::string(9999, '-') + "1"), "-1");
    // This text is exactly 10,000 characters long, so place 10001 is the end of the text here and
    // not the length limit.
    EXPECT_EQ(Shown(std::string(9999, '(') + "1"), "error at 10001: a parenthesis is left open");

    // 100,000,000 hours either way, in any term, step and result.
    CheckShown({
        {"100000000:00:00", "100000000:00:00"},
        {"-100000000h", "-100000000:00:00"},
        {"4166666d 16h", "100000000:00:00"},
        {"6000000000m", "100000000:00:00"},
        {"50000000h * 2", "100000000:00:00"},
        {"100000000h - 1h + 1h", "100000000:00:00"},
        {"100000000h / 100000000h", "1"},
        {"100000000:00:00.000001", "error at 1: a duration beyond 100,000,000 hours"},
        {"100000001:00", "error at 1: a duration beyond 100,000,000 hours"},
        {"1 + 999999999999999999999999999999999999:00",
         "error at 5: a duration beyond 100,000,000 hours"},
        {"100000000h 1ms", "error at 1: a duration beyond 100,000,000 hours"},
        {"4166667d", "error at 1: a duration beyond 100,000,000 hours"},
        {"100000000h + 1s - 1s", "error at 12: a duration beyond 100,000,000 hours"},
        {"-100000000h - 1s", "error at 13: a duration beyond 100,000,000 hours"},
        {"50000001h * 2", "error at 11: a duration beyond 100,000,000 hours"},
        {"100000000h / 0.999", "error at 12: a duration beyond 100,000,000 hours"},
        {"-(100000000h + 1s)", "error at 14: a duration beyond 100,000,000 hours"},
    });

    // What cannot be kept exactly is refused where it arises.
    CheckShown({
        {"0.0000000000000000000000000000000001",
         "error at 1: a value too large or too finely divided to be kept exactly"},
        {"1000000000000000000000000000001",
         "error at 1: a value too large or too finely divided to be kept exactly"},
        {"1000000000000000000000000000000 * 10",
         "error at 33: a value too large or too finely divided to be kept exactly"},
        {"1000000000000000000000000000000 + 0.5",
         "error at 33: a value too large or too finely divided to be kept exactly"},
        {"1000000000000000000000000000000 - 0.5 + 0.5", "1000000000000000000000000000000"},
        {"1:00:00.0000000000000000000000000000000001",
         "error at 1: a value too large or too finely divided to be kept exactly"},
        {"1s / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / "
         "7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7 / 7",
         "error at 160: a value too large or too finely divided to be kept exactly"},
        {"1.0000000000000000000000000000000000000", "1"},
    });
}

// ErrorLine puts the place in front of the stored message, so the message itself has no prefix.
// The second half checks that the evaluator fills both members that way.
TEST(ErrorLine, NamesThePlaceAndTheFault) {
    EXPECT_EQ(ErrorLine(ExpressionError{8, "a number cannot be added to a duration"}),
              "error at 8: a number cannot be added to a duration");
    const auto got = EvaluateExpression("1:30 + 5");
    ASSERT_TRUE(std::holds_alternative<ExpressionError>(got));
    // The extra parentheses are needed because the preprocessor would take the comma inside the
    // braces as a separator between macro arguments.
    EXPECT_EQ(std::get<ExpressionError>(got),
              (ExpressionError{6, "a number cannot be added to a duration"}));
}

}  // namespace
}  // namespace tempovex
