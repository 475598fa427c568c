/*
 * Checks how a number is read from a field's text, rounded, narrowed to an integer, written as
 * text again and cut to a length. Results are compared exactly, without a tolerance, so a change
 * in the last bit of a double fails a row. Reading and writing take the same decimal separator,
 * and text from NumberText is passed back through FieldValue to show that the two agree. Zero
 * needs a separate look at its sign, because -0.0 compares equal to 0.0.
 */
#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tempovex {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ValueCase {
    const char* text;
    // A string and not a single char, since a separator may take several bytes, as the last row's
    // "\xD9\xAB" does.
    const char* separator;
    double expected;
};

TEST(FieldValue, ReadsTheNumberTheTextBeginsWith) {
    // Blanks, tabs and line breaks are dropped before reading, so " 1 2" is 12 and "& H 1 F" is
    // 31. "d" marks an exponent as "e" does: "1D-2" is 0.01. "&H19" is 1 * 16 + 9 = 25, while
    // "&O18" stops at the 8 and gives 1.
    const ValueCase cases[] = {
        {"", ".", 0},
        {"abc", ".", 0},
        {" 1 2", ".", 12},
        {"1\t2\n3", ".", 123},
        {"12abc", ".", 12},
        {"1e2", ".", 100},
        {"1E2", ".", 100},
        {"1d2", ".", 100},
        {"1D-2", ".", 0.01},
        {"2.5e+1", ".", 25},
        {"1e", ".", 1},
        {"1e+", ".", 1},
        {"&H1F", ".", 31},
        {"&h1f", ".", 31},
        {"&O17", ".", 15},
        {"&H", ".", 0},
        {"&HG", ".", 0},
        {"&X12", ".", 0},
        {"& H 1 F", ".", 31},
        {"-0.5", ".", -0.5},
        {"+7", ".", 7},
        {"--1", ".", 0},
        {".5", ".", 0.5},
        {"5.", ".", 5},
        {".", ".", 0},
        {"-", ".", 0},
        {"1,5", ".", 1},
        {"1.2.3", ".", 1.2},
        // A second point ends the number, even before an exponent.
        {"1.5.e2", ".", 1.5},
        // An exponent needs a digit; what follows it ends the number.
        {"1e2x", ".", 100},
        {"1ex", ".", 1},
        // Octal and hexadecimal in either case; a digit outside the base,
        // or a point, ends the number.
        {"&o17", ".", 15},
        {"&H19", ".", 25},
        {"&ha", ".", 10},
        {"&H1A", ".", 26},
        {"&HFF", ".", 255},
        {"&O18", ".", 1},
        {"&H1.", ".", 1},
        {"00012", ".", 12},
        {"0.1", ".", 0.1},
        {"1e-400", ".", 0},
        {"0e999", ".", 0},
        // Where the locale writes a comma, the comma is a decimal point too,
        // so a result written in that locale reads back whole.
        {"1,5", ",", 1.5},
        {"34,2857143", ",", 34.2857143},
        {"1.5", ",", 1.5},
        {"1,5,2", ",", 1.5},
        {"1,5,e2", ",", 1.5},
        {"1.5,2", ",", 1.5},
        {"1"
         "\xD9\xAB"
         "5",
         "\xD9\xAB", 1.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldValue(c.text, c.separator), c.expected)
            << "text \"" << c.text << "\" separator \"" << c.separator << "\"";
    }
}

TEST(FieldValue, NeverGivesANegativeZero) {
    // The last text is not zero as written; it falls below the double range, and its minus sign
    // must go as well.
    for (const char* text : {"-0", "-0.0", "-", "-0e5", "-1e-999"}) {
        const double v = FieldValue(text);
        EXPECT_EQ(v, 0.0) << text;
        EXPECT_FALSE(std::signbit(v)) << text;
    }
}

TEST(FieldValue, ValuesBeyondTheDoubleRangeAreInfinite) {
    EXPECT_EQ(FieldValue("1e999"), kInf);
    EXPECT_EQ(FieldValue("-1e999"), -kInf);
    // This exponent and the next are too large for a 64-bit integer, so adding up their digits
    // must not wrap round.
    EXPECT_EQ(FieldValue("0.0001e99999999999999999999"), kInf);
    EXPECT_EQ(FieldValue("1e-99999999999999999999"), 0.0);
    EXPECT_TRUE(std::isfinite(FieldValue("1.7976931348623157e308")));
    // Beyond the range or below it by where the first digit stands, not by
    // the exponent alone.
    const std::string zeros(400, '0');
    // 1 with 400 zeros is 1e400, and e-80 leaves 1e320, above the largest double of about 1.8e308,
    // although the exponent is negative.
    EXPECT_EQ(FieldValue("1" + zeros + "e-80"), kInf);
    EXPECT_EQ(FieldValue("-1" + zeros + ".5e-80"), -kInf);
    // The 1 stands at the 401st decimal, so the value is 1e-401 * 1e70 = 1e-331, below the
    // smallest double above zero, about 4.9e-324.
    EXPECT_EQ(FieldValue("0." + zeros + "1e70"), 0.0);
    EXPECT_EQ(FieldValue("." + zeros + "25e70"), 0.0);
}

TEST(Floor, IsTheGreatestWholeNumberNotAbove) {
    // Cutting off the fraction would give -1 here; Floor goes down to -2.
    EXPECT_EQ(Floor(-1.5), -2);
    EXPECT_EQ(Floor(1.5), 1);
    EXPECT_EQ(Floor(-0.0), 0);
    EXPECT_TRUE(IsWhole(3));
    EXPECT_TRUE(IsWhole(-4));
    EXPECT_FALSE(IsWhole(0.5));
    EXPECT_FALSE(IsWhole(-0.5));
    EXPECT_TRUE(IsWhole(1e300));
}

struct RoundCase {
    double value;
    int places;
    double expected;
};

TEST(RoundToPlaces, HalvesGoToTheEvenNeighbour) {
    // 0.25 and 0.75 are exact in binary, so they are true halves: 2.5 tenths go to 2, 7.5 tenths
    // to 8. 1e300 to 9 places must come back unchanged, though scaling it by 1e9 would pass the
    // double range.
    const RoundCase cases[] = {
        {0.25, 1, 0.2},
        {0.75, 1, 0.8},
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {1.23456789, 7, 1.2345679},
        {59.99999996, 7, 60},
        {59.9999999, 7, 59.9999999},
        {27.359999999999673, 6, 27.36},
        {59.999963999999977, 6, 59.999964},
        {1e300, 9, 1e300},
        {-1e-9, 7, 0},
        {0.000277777777777, 9, 0.000277778},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToPlaces(c.value, c.places), c.expected)
            << c.value << " to " << c.places << " places";
    }
    EXPECT_FALSE(std::signbit(RoundToPlaces(-1e-9, 7)));
    EXPECT_EQ(RoundToPlaces(kInf, 3), kInf);
}

TEST(ToInteger, RoundsHalvesToEvenAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(ToInt32(2.5), 2);
    EXPECT_EQ(ToInt32(3.5), 4);
    EXPECT_EQ(ToInt32(12.5), 12);
    EXPECT_EQ(ToInt32(99.5), 100);
    EXPECT_EQ(ToInt32(-2.5), -2);
    EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
    EXPECT_EQ(ToInt32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(ToInt32(2147483648.0));
    EXPECT_FALSE(ToInt32(9e9));
    EXPECT_FALSE(ToInt32(kInf));
    EXPECT_FALSE(ToInt32(std::nan("")));
    // Rounding comes before the range test: 32767.4 becomes 32767 and fits, while 32767.5 goes to
    // the even 32768 and is refused.
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.0), -32768);
    EXPECT_FALSE(ToInt16(32767.5));
    EXPECT_FALSE(ToInt16(-1e5));
}

struct TextCase {
    double value;
    const char* separator;
    const char* expected;
};

TEST(NumberText, WritesFifteenSignificantDigitsInTheLocale) {
    // Plain digits run from 0.0001 up to fifteen whole digits; outside that an exponent of at
    // least two digits is written. The form is chosen after rounding: 999999999999999.9 rounds to
    // 1E+15 and is written so.
    const TextCase cases[] = {
        {0.5, ".", "0.5"},
        {100, ".", "100"},
        {-2, ".", "-2"},
        {0, ".", "0"},
        {-0.0, ".", "0"},
        {1e-4, ".", "0.0001"},
        {5e-5, ".", "5E-05"},
        {1.5e15, ".", "1.5E+15"},
        {999999999999999, ".", "999999999999999"},
        {999999999999999.9, ".", "1E+15"},
        {1e15, ".", "1E+15"},
        {1e100, ".", "1E+100"},
        {-3.6e-5, ".", "-3.6E-05"},
        {0.1 + 0.2, ".", "0.3"},
        {1.0 / 3.0, ".", "0.333333333333333"},
        {2.0 / 3.0, ".", "0.666666666666667"},
        {34.2857143, ".", "34.2857143"},
        {34.2857143, ",", "34,2857143"},
        {2.778e-6, ",", "2,778E-06"},
        {103656339, ".", "103656339"},
        {0.00012345, ".", "0.00012345"},
        {123456789012345678.0, ".", "1.23456789012346E+17"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value, c.separator), c.expected) << c.value;
    }
}

TEST(NumberText, TheLargestDoublesReadBackFinite) {
    const double max = std::numeric_limits<double>::max();
    // Rounded to fifteen digits these would become 1.79769313486232E+308, which is above the
    // largest double and would read back as infinite. The last digit therefore stays at 1.
    for (double v : {max, std::nextafter(max, 0.0), -max, 1.7976931348623151e308}) {
        const std::string text = NumberText(v);
        EXPECT_EQ(text, v < 0 ? "-1.79769313486231E+308" : "1.79769313486231E+308") << v;
        EXPECT_TRUE(std::isfinite(FieldValue(text))) << text;
    }
    EXPECT_EQ(NumberText(1.7976931348623e308), "1.7976931348623E+308");
}

TEST(NumberText, HasNoTextForNonFiniteValues) {
    EXPECT_EQ(NumberText(kInf), "");
    EXPECT_EQ(NumberText(-kInf), "");
    EXPECT_EQ(NumberText(std::nan("")), "");
}

TEST(NumberText, ReadsBackThroughTheFieldValueRule) {
    for (const char* sep : {".", ","}) {
        // Each value has at most fifteen significant digits. One such as 1.0 / 3.0 would lose its
        // later digits in the text and not come back equal.
        for (double v : {0.5, 34.2857143, 1.5e15, 5e-5, -2.0, 123.456, 1e-300}) {
            EXPECT_EQ(FieldValue(NumberText(v, sep), sep), v) << v << " with " << sep;
        }
    }
}

TEST(IntegerText, IsPlainDigits) {
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(-59), "-59");
    EXPECT_EQ(IntegerText(2147483647), "2147483647");
}

TEST(CutToLength, KeepsTheFirstCharacters) {
    EXPECT_EQ(CutToLength("34.2857143", 9), "34.285714");
    EXPECT_EQ(CutToLength("34.285714", 8), "34.28571");
    EXPECT_EQ(CutToLength("12", 3), "12");
    EXPECT_EQ(CutToLength("", 3), "");
    EXPECT_EQ(CutToLength("abc", 0), "");
    // "ü" is one character of two bytes; "😀" counts two, as in a Qt field.
    EXPECT_EQ(CutToLength("\xC3\xBC"
                          "abc",
                          2),
              "\xC3\xBC"
              "a");
    // After "a" one place is left, but the emoji counts two, so it is left out whole and not
    // split.
    EXPECT_EQ(CutToLength("a\xF0\x9F\x98\x80", 2), "a");
    EXPECT_EQ(CutToLength("a\xF0\x9F\x98\x80", 3), "a\xF0\x9F\x98\x80");
}

// Each lead byte's length, at the edges where one length gives way to the
// next; the cut keeps one character and then the next one whole.
TEST(CutToLength, TakesEachCharacterWhole) {
    struct CutCase {
        const char* name;
        const char* text;
        // Counted in UTF-16 units, not bytes: "a" and the four-byte emoji make 1 + 2 = 3.
        std::size_t length;
        const char* kept;
    };
    // "\xDF" is the last lead of two bytes, "\xE0" to "\xEF" lead three, and "\xF0" is the first
    // to lead four. A length wrong by one would split a character or take a byte of its neighbour.
    const CutCase cases[] = {
        {"two bytes, the last lead",
         "\xDF\xBF"
         "a",
         1, "\xDF\xBF"},
        {"three bytes, the first lead", "\xE0\xB8\x81\xE0\xB8\x82", 1, "\xE0\xB8\x81"},
        {"three bytes", "\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
        {"three bytes, the last lead", "\xEF\xBC\xA1\xEF\xBC\xA2", 1, "\xEF\xBC\xA1"},
        {"four bytes, then one",
         "a\xF0\x9F\x98\x80"
         "b",
         3, "a\xF0\x9F\x98\x80"},
        {"four bytes, then one more",
         "a\xF0\x9F\x98\x80"
         "b",
         4,
         "a\xF0\x9F\x98\x80"
         "b"},
    };
    for (const CutCase& c : cases) EXPECT_EQ(CutToLength(c.text, c.length), c.kept) << c.name;
}

}  // namespace
}  // namespace tempovex
