// The two places where the program meets Windows' units: twips turned into
// pixels by the window's DPI, and UTF-8 turned into UTF-16 and back; and a
// field that cuts a text set from outside to its length in UTF-16 units, as
// its typing limit counts them.
#include <gtest/gtest.h>

#include <string>

#include "tests/win32/windows/support/window_test.h"
#include "win32/common/twips.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {
namespace {

struct PixelCase {
    int twips;
    UINT dpi;
    int pixels;
};

TEST(Helpers, TwipsBecomePixelsByTheDpiRoundedHalfAwayFromZero) {
    const PixelCase cases[] = {
        {0, 96, 0},        {15, 96, 1},    {7, 96, 0},     {8, 96, 1},       {22, 96, 1},
        {23, 96, 2},       {-7, 96, 0},    {-8, 96, -1},   {9795, 96, 653},  {9795, 144, 980},
        {9795, 192, 1306}, {375, 120, 31}, {1440, 96, 96}, {1440, 168, 168}, {5, 144, 1},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(Pixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
    }
    EXPECT_EQ(ScaledPixels(2, 96), 2);
    EXPECT_EQ(ScaledPixels(2, 144), 3);
    EXPECT_EQ(ScaledPixels(1, 192), 2);
}

TEST(Helpers, TextsGoToUtf16AndBackUnchanged) {
    const std::string texts[] = {"", "34,285714", "\xC3\xA9t\xC3\xA9",  // été
                                 "\xE2\x82\xAC 5",                      // € 5
                                 "\xF0\x9F\x98\x80"};                   // an emoji: two units
    for (const std::string& text : texts) EXPECT_EQ(Utf8(Wide(text)), text);
    EXPECT_EQ(Wide("\xC3\xA9").size(), 1u);
    EXPECT_EQ(Wide("\xF0\x9F\x98\x80").size(), 2u);
}

class HelpersWindow : public WindowTest {};

TEST_F(HelpersWindow, AFieldKeepsAtMostItsLengthOfASetText) {
    Open(WindowId::StdMil);
    View& view = *desktop.Window(WindowId::StdMil);
    // Text1 takes 2 characters.
    view.SetText("Text1", "\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(view.Text("Text1"), "\xC3\xA9\xC3\xA9");
    view.SetText("Text1", "7");
    EXPECT_EQ(view.Text("Text1"), "7");
}

}  // namespace
}  // namespace tempovex::testing
