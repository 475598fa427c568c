/*
 * Checks the WCAG contrast helpers against known numbers: the luminance of a colour, the ratio of
 * two colours, the choice between a colour and a fallback, and the contrast a text size calls for.
 * The colour tests share the constants below, and the expected choices rest on the two thresholds
 * that the header supplies. Table rows stream their label or values into the failure message, so a
 * failing row names itself.
 */
#include "core/common/contrast.h"

#include <gtest/gtest.h>

namespace tempovex {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
// The windows of a light theme (Fusion) and of dark ones (Adwaita-Dark, the
// GTK theme's dark variant).
constexpr Rgb kLightWindow{0xef, 0xef, 0xef};
constexpr Rgb kAdwaitaDarkWindow{0x35, 0x35, 0x35};
constexpr Rgb kGtkDarkWindow{0x32, 0x32, 0x32};

struct RatioCase {
    const char* what;
    Rgb a;
    Rgb b;
    double expected;
};

// Known values of the WCAG formula: the extremes, pure red on white, and the
// greys on either side of 4.5:1 on white.
TEST(ContrastRatio, MatchesTheWcagFormula) {
    // The ratio must not depend on the order of its arguments, so black and white appear both ways
    // round: (1 + 0.05) / (0 + 0.05) = 21.
    const RatioCase cases[] = {
        {"black on white", kBlack, kWhite, 21.0},
        {"white on black", kWhite, kBlack, 21.0},
        {"the same colour", kLightWindow, kLightWindow, 1.0},
        {"pure red on white", {255, 0, 0}, kWhite, 3.998},
        {"pure green on black", {0, 255, 0}, kBlack, 15.3},
        {"#767676 on white", {0x76, 0x76, 0x76}, kWhite, 4.542},
        {"#777777 on white", {0x77, 0x77, 0x77}, kWhite, 4.478},
        {"Adwaita-Dark highlight on its window", {0x15, 0x53, 0x9e}, kAdwaitaDarkWindow, 1.613},
    };
    for (const RatioCase& c : cases) {
        // The tolerance is a thousandth of the expected ratio, since the table holds rounded
        // values. Near 4.5 that is about 0.0045, narrow enough to keep 4.478 and 4.542 apart.
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.expected, 0.001 * c.expected) << c.what;
    }
}

TEST(RelativeLuminance, RunsFromBlackToWhiteWithGreenTheBrightest) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
    // White adds up all three channel weights, 0.2126 + 0.7152 + 0.0722 = 1, so the comparison
    // leaves room for rounding in the last bits.
    EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
    // The low end of a channel is linear; a step of one is 1/(255 * 12.92).
    EXPECT_NEAR(RelativeLuminance({0, 0, 1}), 0.0722 / (255 * 12.92), 1e-12);
    EXPECT_GT(RelativeLuminance({0, 255, 0}), RelativeLuminance({255, 0, 0}));
    EXPECT_GT(RelativeLuminance({255, 0, 0}), RelativeLuminance({0, 0, 255}));
}

struct ChoiceCase {
    const char* what;
    Rgb colour;
    Rgb background;
    double needed;
    // Either the row's colour or the test's fallback, never a blend of them.
    Rgb expected;
};

TEST(ReadableOr, KeepsAColourThatReadsAndGivesWayOtherwise) {
    // Differs from every colour in the table, so the result shows which way the choice went. It is
    // returned without a check of its own contrast: the #777777 row expects it on white, where it
    // reads worse still.
    constexpr Rgb kFallback{0xee, 0xee, 0xec};
    constexpr Rgb kRed{255, 0, 0};
    constexpr Rgb kGrey76{0x76, 0x76, 0x76};
    constexpr double kText = kReadableContrast;
    constexpr double kLarge = kLargeTextContrast;
    const ChoiceCase cases[] = {
        {"black title on a light window", kBlack, kLightWindow, kText, kBlack},
        {"black title on Adwaita-Dark", kBlack, kAdwaitaDarkWindow, kText, kFallback},
        {"black title on the GTK dark theme", kBlack, kGtkDarkWindow, kText, kFallback},
        {"white on a dark window", kWhite, kAdwaitaDarkWindow, kText, kWhite},
        {"dark blue highlight on Adwaita-Dark",
         {0x15, 0x53, 0x9e},
         kAdwaitaDarkWindow,
         kText,
         kFallback},
        {"just above 4.5:1", kGrey76, kWhite, kText, kGrey76},
        {"just below 4.5:1", {0x77, 0x77, 0x77}, kWhite, kText, kFallback},
        // The calculator's large red "?" (3.5:1 on a light window, 3.1:1 on
        // a dark one) keeps its colour; small red text would not.
        {"large red on a light window", kRed, kLightWindow, kLarge, kRed},
        {"large red on Adwaita-Dark", kRed, kAdwaitaDarkWindow, kLarge, kRed},
        {"small red on a light window", kRed, kLightWindow, kText, kFallback},
        {"large dark blue on Adwaita-Dark",
         {0x15, 0x53, 0x9e},
         kAdwaitaDarkWindow,
         kLarge,
         kFallback},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(ReadableOr(c.colour, c.background, kFallback, c.needed), c.expected) << c.what;
    }
}

struct SizeCase {
    double points;
    bool bold;
    double expected;
};

TEST(NeededContrast, LargeTextIsEighteenPointsOrFourteenInBold) {
    // Rows sit on both sides of each bound, and the bounds themselves count as large: 14.0 in bold
    // and 18.0 in regular, but not 13.5 or 17.9.
    const SizeCase cases[] = {
        {8.25, false, kReadableContrast},  {8.25, true, kReadableContrast},
        {13.5, true, kReadableContrast},   {14.0, false, kReadableContrast},
        {14.0, true, kLargeTextContrast},  {15.75, true, kLargeTextContrast},
        {17.9, false, kReadableContrast},  {18.0, false, kLargeTextContrast},
        {24.0, false, kLargeTextContrast},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(NeededContrast(c.points, c.bold), c.expected)
            << c.points << (c.bold ? " bold" : "");
    }
}

}  // namespace
}  // namespace tempovex
