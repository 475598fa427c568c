/*
 * Checks two time calculations: splitting a typed number of hours or minutes into hours, minutes
 * and seconds, and joining those three into one number. Rows of input and expected outcome go
 * through CheckConverter or CheckCreator, which call the rule and compare its variant, a result or
 * a refusal, with the row. Results are compared as text, so a cut digit, an exponent form or a
 * decimal separator counts as much as the value. The refusal tests combine several bad inputs in
 * one row to pin which rule answers first. A last converter test checks ranges and sums over
 * generated values.
 */
#include "core/fractions/fraction_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <variant>

#include "core/common/numbers.h"

namespace tempovex {
namespace {

// The second value is clears: true for a refused number, false for the two refusals that ask for a
// unit.
const FractionRefusal kNegative{"No Negative Values", true};
// A missing unit keeps the fields and names the first option to choose.
const FractionRefusal kNoConverterUnit{
    .message = "Select Hours Or Minutes", .clears = false, .field = "Option1"};
const FractionRefusal kExcess{"In Excess Of 999 Hours", true};
const FractionRefusal kNoCreatorUnit{
    .message = "Select Hours Or Minutes Or Seconds", .clears = false, .field = "Option3"};
const FractionRefusal kFractions{"No Fractions Here", true};
const FractionRefusal kTooLarge{"Value Too Large", true};

constexpr auto kHrs = ConverterUnit::Hours;
constexpr auto kMin = ConverterUnit::Minutes;

// Builds the expected result from texts, not numbers, so "27.36" must match digit for digit.
ConverterOutcome Split(const char* h, const char* m, const char* s) {
    return ConverterResult{h, m, s};
}

// Makes an outcome readable in failure messages. get_if yields null when the variant holds a
// refusal, and only then is std::get<FractionRefusal> reached, so it cannot throw here.
std::string Show(const ConverterOutcome& outcome) {
    if (const auto* r = std::get_if<ConverterResult>(&outcome)) {
        return r->hours + " | " + r->minutes + " | " + r->seconds;
    }
    const auto& refusal = std::get<FractionRefusal>(outcome);
    return "refused: " + refusal.message + (refusal.clears ? " (clears)" : " (keeps)");
}

std::string Show(const CreatorOutcome& outcome) {
    if (const auto* r = std::get_if<CreatorResult>(&outcome)) return r->result;
    const auto& refusal = std::get<FractionRefusal>(outcome);
    return "refused: " + refusal.message + (refusal.clears ? " (clears)" : " (keeps)");
}

struct ConverterCase {
    const char* text;
    ConverterUnit unit;
    ConverterOutcome expected;
};

// N is deduced from the array, so the rows must be passed as a real array and not as a pointer.
// EXPECT_EQ lets the remaining rows run after one fails, and the message carries the text and unit
// because the line number is the same for each row.
template <std::size_t N>
void CheckConverter(const ConverterCase (&cases)[N], const char* separator = ".") {
    for (const ConverterCase& c : cases) {
        const ConverterOutcome got = ConvertFraction(c.text, c.unit, separator);
        EXPECT_EQ(got, c.expected) << "\"" << c.text << "\" in "
                                   << (c.unit == kHrs   ? "Hrs"
                                       : c.unit == kMin ? "Min"
                                                        : "none")
                                   << ": got " << Show(got) << ", want " << Show(c.expected);
    }
}

// The input is turned into seconds and split from the top. 123.456 minutes are 7407.36 seconds: 2
// hours take 7200, 3 minutes take 180 of the 207.36 left, and 27.36 remain. 0.99999999 hours leave
// 59.999964 seconds after 59 minutes, which the field shows as "59.99996". Exponents and the &H
// form of hexadecimal numbers are read as well, so "&H1F" is 31 minutes.
TEST(ConvertFraction, SplitsHoursAndMinutes) {
    const ConverterCase cases[] = {
        {"1.75", kHrs, Split("1", "45", "0")},
        {"2.5", kHrs, Split("2", "30", "0")},
        {"0.5", kMin, Split("0", "0", "30")},
        {"90.5", kMin, Split("1", "30", "30")},
        {"60", kMin, Split("1", "0", "0")},
        {"59.5", kMin, Split("0", "59", "30")},
        {"123.456", kMin, Split("2", "3", "27.36")},
        // Whole minutes come out with 0 seconds, not 59.999999...
        {"32.05", kHrs, Split("32", "3", "0")},
        {"256.15", kHrs, Split("256", "9", "0")},
        {"0.1", kHrs, Split("0", "6", "0")},
        {"0.00000001", kHrs, Split("0", "0", "3.6E-05")},
        // The seconds text is cut to the field's eight characters.
        {"0.99999999", kHrs, Split("0", "59", "59.99996")},
        {"999.99", kHrs, Split("999", "59", "24")},
        {"999", kHrs, Split("999", "0", "0")},
        {"59999.99", kMin, Split("999", "59", "59.4")},
        {"0", kHrs, Split("0", "0", "0")},
        {"1e2", kHrs, Split("100", "0", "0")},
        {"&H1F", kMin, Split("0", "31", "0")},
    };
    CheckConverter(cases);
}

// An empty or unreadable text is a valid zero and not a refusal. "-0" must not count as negative,
// and "1e-400", too small for a double, becomes zero.
TEST(ConvertFraction, ReadsTextsWithoutANumberAsZero) {
    const ConverterCase cases[] = {
        {"", kHrs, Split("0", "0", "0")},
        {"", kMin, Split("0", "0", "0")},
        {"abc", kHrs, Split("0", "0", "0")},
        {"abc", kMin, Split("0", "0", "0")},
        // The comma ends the number where the locale writes a point.
        {"1,5", kHrs, Split("1", "0", "0")},
        {"-0", kHrs, Split("0", "0", "0")},
        {"1e-400", kHrs, Split("0", "0", "0")},
    };
    CheckConverter(cases);
}

// Rounding can lift the seconds to 60, which no field may show, so the carry has to run on through
// minutes and hours. 0.99999999999 hours are 59 minutes and 59.999999964 seconds; these round to
// 60, make minute 60, and that makes hour 1. The limit is tested on the carried value, or
// 999.99999999999 would come out as 1000 hours.
TEST(ConvertFraction, CarriesRoundedSecondsIntoMinutesAndHours) {
    const ConverterCase cases[] = {
        // 59.9999997 seconds round to 60: one whole minute.
        {".999999995", kMin, Split("0", "1", "0")},
        {"0.99999999999", kMin, Split("0", "1", "0")},
        {"1.99999999999", kMin, Split("0", "2", "0")},
        // 59 minutes and almost 60 seconds make the next whole hour.
        {"0.99999999999", kHrs, Split("1", "0", "0")},
        {"1.99999999999", kHrs, Split("2", "0", "0")},
        {"998.99999999999", kHrs, Split("999", "0", "0")},
        {"59.9999999999", kMin, Split("1", "0", "0")},
        {"119.9999999999", kMin, Split("2", "0", "0")},
        // The hour limit holds after the carry too.
        {"999.99999999999", kHrs, kExcess},
        {"59999.9999999999", kMin, kExcess},
    };
    CheckConverter(cases);
}

// The order is sign, unit, range. "-1e999" keeps its sign although its size does not fit a double,
// and "1e999" without a unit is asked for the unit first. "1e305" hours fit a double, but times
// 3600 they do not, so the overflow must end in the same refusal as a plain 1000.
TEST(ConvertFraction, RefusesInTheirOrder) {
    const ConverterCase cases[] = {
        {"-1", kHrs, kNegative},
        {"-0.001", kMin, kNegative},
        // The sign comes before the unit.
        {"-1", ConverterUnit::None, kNegative},
        {"-1e999", ConverterUnit::None, kNegative},
        {"5", ConverterUnit::None, kNoConverterUnit},
        {"", ConverterUnit::None, kNoConverterUnit},
        {"1e999", ConverterUnit::None, kNoConverterUnit},
        {"1000", kHrs, kExcess},
        {"60000", kMin, kExcess},
        {"9999999999", kHrs, kExcess},
        {"1e300", kHrs, kExcess},
        // Beyond the double range, as typed or once turned into seconds.
        {"1e999", kHrs, kExcess},
        {"1e999", kMin, kExcess},
        {"1e305", kHrs, kExcess},
        {"1e308", kMin, kExcess},
        {"1.7976931348623157e308", kHrs, kExcess},
    };
    CheckConverter(cases);
}

// The separator works both ways: "123,456" is read as 123.456 and the seconds are written as
// "27,36".
TEST(ConvertFraction, WritesTheLocaleSeparator) {
    const ConverterCase cases[] = {
        {"123,456", kMin, Split("2", "3", "27,36")},
        {"1,75", kHrs, Split("1", "45", "0")},
        {"0,99999999", kHrs, Split("0", "59", "59,99996")},
        {"0,00000001", kHrs, Split("0", "0", "3,6E-05")},
    };
    CheckConverter(cases, ",");
}

// Over many values the converter gives whole hours of at most 999, whole
// minutes below 60 and seconds from 0 to below 60 that add up to the input.
TEST(ConvertFraction, ResultsStayInTheirRangesAndAddUp) {
    // The fixed seed repeats the same values on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 random(20240501);
    std::uniform_real_distribution<double> hours(0, 1000);
    // The exponent of the distance below a whole number, from 1 down to 1e-12. A whole 5 with 11
    // digits gives 4.99999999999, whose seconds round up and carry.
    std::uniform_int_distribution<int> digits(0, 12);
    for (int i = 0; i < 20000; ++i) {
        const ConverterUnit unit = (i % 2 == 0) ? kHrs : kMin;
        // Minutes are scaled by 60 so that both units cover the same span of time.
        double x = hours(random) * (unit == kMin ? 60 : 1);
        // Values a whisker below a whole minute or hour reach the carries.
        if (i % 3 == 0) x = std::floor(x) - std::pow(10.0, -digits(random));
        // A floor of 0 less the small distance is negative. It would be refused for its sign,
        // while the loop accepts no refusal but kExcess.
        if (x < 0) x = 0;
        char text[64];
        // 17 significant digits are enough to bring back the same double from the text.
        std::snprintf(text, sizeof text, "%.17g", x);
        const ConverterOutcome got = ConvertFraction(text, unit);
        // The expected total is taken from the text the converter was given, not from x.
        const double value = FieldValue(text);
        const double totalSeconds = value * (unit == kHrs ? 3600 : 60);
        // A refusal is right only from 999 hours, 59 minutes and 59.9999995 seconds on, which is
        // 3599999.9999995 seconds, where rounding carries into hour 1000. The row then holds no
        // ConverterResult, so the loop must go on before std::get.
        if (std::holds_alternative<FractionRefusal>(got)) {
            EXPECT_EQ(got, ConverterOutcome{kExcess}) << text;
            EXPECT_GE(totalSeconds, 999 * 3600 + 59 * 60 + 59.9999995) << text;
            continue;
        }
        const auto& r = std::get<ConverterResult>(got);
        const double h = FieldValue(r.hours);
        const double m = FieldValue(r.minutes);
        // Eight characters such as "59.99996" leave five decimals, so the cut loses less than
        // 0.00001 seconds, well inside the tolerance of 1e-4 below.
        const double s = FieldValue(r.seconds);
        // ASSERT ends the test at the first value out of range, which also keeps one broken rule
        // from printing thousands of failures.
        ASSERT_TRUE(IsWhole(h) && h >= 0 && h <= 999) << text << " -> " << Show(got);
        ASSERT_TRUE(IsWhole(m) && m >= 0 && m < 60) << text << " -> " << Show(got);
        ASSERT_TRUE(s >= 0 && s < 60) << text << " -> " << Show(got);
        // The seconds text keeps at most 8 characters, so the sum is close,
        // not exact.
        EXPECT_NEAR(3600 * h + 60 * m + s, totalSeconds, 1e-4) << text << " -> " << Show(got);
    }
}

struct CreatorCase {
    const char* hours;
    const char* minutes;
    const char* seconds;
    CreatorUnit unit;
    CreatorOutcome expected;
};

// Works as CheckConverter does, with three input texts. The unit is printed as its number.
template <std::size_t N>
void CheckCreator(const CreatorCase (&cases)[N], const char* separator = ".") {
    for (const CreatorCase& c : cases) {
        const CreatorOutcome got = CreateFraction(c.hours, c.minutes, c.seconds, c.unit, separator);
        EXPECT_EQ(got, c.expected)
            << "\"" << c.hours << "\" \"" << c.minutes << "\" \"" << c.seconds << "\" in unit "
            << static_cast<int>(c.unit) << ": got " << Show(got) << ", want " << Show(c.expected);
    }
}

CreatorOutcome Fraction(const char* text) {
    return CreatorResult{text};
}

constexpr auto kToHrs = CreatorUnit::Hours;
constexpr auto kToMin = CreatorUnit::Minutes;
constexpr auto kToSec = CreatorUnit::Seconds;

// Results are rounded to nine decimals and then cut, not rounded again, to 11 characters. 10:01:01
// is 601.016666667 minutes and shows as "601.0166666". One second is 1/3600 hour, "0.000277778".
// The cut may drop decimals, as in 12345678901.5, whose 11 whole digits just fill the field.
TEST(CreateFraction, GivesHoursMinutesOrSeconds) {
    const CreatorCase cases[] = {
        {"1", "30", "0", kToHrs, Fraction("1.5")},
        {"1", "30", "0", kToMin, Fraction("90")},
        {"1", "30", "0", kToSec, Fraction("5400")},
        {"0", "0", "1", kToHrs, Fraction("0.000277778")},
        {"0", "0", "1", kToMin, Fraction("0.016666667")},
        {"0", "90", "0", kToHrs, Fraction("1.5")},
        {"0", "0", "90", kToMin, Fraction("1.5")},
        {"0", "0", "90", kToHrs, Fraction("0.025")},
        // Seconds may carry a fraction.
        {"1", "0", "1.5", kToSec, Fraction("3601.5")},
        {"1", "0", "1.5", kToHrs, Fraction("1.000416667")},
        // Texts longer than the result field keep their first 11 characters.
        {"10", "1", "1", kToHrs, Fraction("10.01694444")},
        {"10", "1", "1", kToMin, Fraction("601.0166666")},
        {"0", "0", "0.01", kToHrs, Fraction("2.778E-06")},
        // Nine decimal places: less than half of 1E-09 hours is nothing.
        {"0", "0", "0.000001", kToHrs, Fraction("0")},
        {"0", "0", "0.000002", kToHrs, Fraction("1E-09")},
        {"", "", "", kToHrs, Fraction("0")},
        {"", "", "", kToMin, Fraction("0")},
        {"", "", "", kToSec, Fraction("0")},
        {"abc", "x", "?", kToSec, Fraction("0")},
        // No upper limit.
        {"999", "999", "99999999", kToSec, Fraction("103656339")},
        {"999", "999", "99999999", kToHrs, Fraction("28793.4275")},
        {"9e9", "0", "0", kToHrs, Fraction("9000000000")},
        {"0", "0", "1e300", kToSec, Fraction("1E+300")},
        {"0", "0", "1.5e15", kToSec, Fraction("1.5E+15")},
        {"0", "0", "12345678901.5", kToSec, Fraction("12345678901")},
        {"1,5", "0", "0", kToHrs, Fraction("1")},
    };
    CheckCreator(cases);
}

// Here the unit comes before the sign, unlike in the converter, then negatives, fractions and
// range. 1e306 hours are refused even for a result in hours, because the sum in seconds would be
// 3.6e309. 9e9 hours make 32400000000000 seconds, 14 digits for a field of 11, and cutting those
// would show a wrong number.
TEST(CreateFraction, RefusesInTheirOrder) {
    const CreatorCase cases[] = {
        // The unit is tested first, before signs, fractions and range.
        {"-1", "0", "0", CreatorUnit::None, kNoCreatorUnit},
        {"1.5", "0", "0", CreatorUnit::None, kNoCreatorUnit},
        {"0", "0", "1e999", CreatorUnit::None, kNoCreatorUnit},
        {"", "", "", CreatorUnit::None, kNoCreatorUnit},
        {"-1", "0", "0", kToHrs, kNegative},
        {"0", "-1", "0", kToMin, kNegative},
        {"0", "0", "-0.5", kToSec, kNegative},
        // Negative values are tested before fractions.
        {"-1.5", "0", "0", kToHrs, kNegative},
        {"1.5", "-1", "0", kToHrs, kNegative},
        {"1.5", "0", "0", kToHrs, kFractions},
        {"0", "0.5", "0", kToSec, kFractions},
        {"1e-5", "0", "0", kToSec, kFractions},
        // Beyond the double range.
        {"0", "0", "1e999", kToSec, kTooLarge},
        {"0", "0", "1e999", kToHrs, kTooLarge},
        {"1e999", "0", "0", kToMin, kTooLarge},
        {"1e306", "0", "0", kToHrs, kTooLarge},
        {"0", "1e308", "1e308", kToSec, kTooLarge},
        // Results whose whole digits or exponent the field would cut off.
        {"9e9", "0", "0", kToSec, kTooLarge},
        {"0", "9e9", "0", kToSec, kTooLarge},
        {"0", "0", "123456789012", kToSec, kTooLarge},
        {"0", "0", "1.23456789e20", kToSec, kTooLarge},
        {"0", "0", "1.7976931348623157e308", kToSec, kTooLarge},
    };
    CheckCreator(cases);
}

// The inputs are read with the same separator the result is written with, so the text "1,5" that
// counts as 1 with a point is refused as a fraction here.
TEST(CreateFraction, WritesTheLocaleSeparator) {
    const CreatorCase cases[] = {
        {"1", "0", "1,5", kToSec, Fraction("3601,5")},
        {"0", "0", "1", kToHrs, Fraction("0,000277778")},
        {"0", "0", "0,01", kToHrs, Fraction("2,778E-06")},
        // Where the comma is the decimal separator, "1,5" hours is a fraction.
        {"1,5", "0", "0", kToHrs, kFractions},
    };
    CheckCreator(cases, ",");
}

}  // namespace
}  // namespace tempovex
