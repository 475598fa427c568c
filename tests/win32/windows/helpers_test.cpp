// The two places where the program meets Windows' units: twips turned into
// pixels by the window's DPI, and UTF-8 turned into UTF-16 and back; where a
// control of a resizable window goes as it grows, and where a window opens
// beside the one that opened it; and a field that cuts a text set from
// outside to its length in UTF-16 units, as its typing limit counts them.
#include <gtest/gtest.h>

#include <string>

#include "tests/win32/windows/support/window_test.h"
#include "win32/common/anchors.h"
#include "win32/common/twips.h"
#include "win32/common/wide_text.h"
#include "win32/common/window_place.h"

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

bool Same(RECT a, RECT b) {
    return EqualRect(&a, &b) != FALSE;
}

TEST(Helpers, AnAnchorSaysWhichEdgesFollowTheWindow) {
    struct Case {
        Anchor anchor;
        RECT expected;
    };
    const RECT place{8, 240, 632, 269};
    const SIZE grown{100, 50};
    const Case cases[] = {
        {Anchor::TopLeft, {8, 240, 632, 269}},
        {Anchor::Fill, {8, 240, 732, 319}},
        {Anchor::BottomStretch, {8, 290, 732, 319}},
        {Anchor::Bottom, {8, 290, 632, 319}},
        // A field at the top of the window grows right only.
        {Anchor::TopStretch, {8, 240, 732, 269}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Same(Anchored(place, c.anchor, grown), c.expected))
            << static_cast<int>(c.anchor);
        // At the form's size every control stands at its form place.
        EXPECT_TRUE(Same(Anchored(place, c.anchor, {0, 0}), place)) << static_cast<int>(c.anchor);
    }
    EXPECT_EQ(Growth({0, 0, 740, 435}, {640, 385}).cx, 100);
    EXPECT_EQ(Growth({0, 0, 740, 435}, {640, 385}).cy, 50);
    // A client area smaller than the form (a menu bar of two lines for a
    // moment) moves nothing up or left.
    EXPECT_EQ(Growth({0, 0, 600, 300}, {640, 385}).cx, 0);
    EXPECT_EQ(Growth({0, 0, 600, 300}, {640, 385}).cy, 0);
}

TEST(Helpers, AWindowOpensBesideItsOpenerWhereTheScreenHasRoom) {
    struct Case {
        const char* what;
        RECT opener;
        SIZE outer;
        RECT work;
        POINT expected;
    };
    const RECT screen{0, 0, 1280, 1024};
    const RECT leftScreen{-1280, 0, 0, 1024};
    const Case cases[] = {
        {"room on the right", {0, 100, 500, 500}, {600, 400}, screen, {500, 100}},
        {"just room on the right", {0, 0, 680, 300}, {600, 400}, screen, {680, 0}},
        {"room on the left only", {700, 100, 1200, 500}, {600, 400}, screen, {100, 100}},
        // On the side with more room (the left), moved in to the edge.
        {"room on neither side", {300, 100, 1000, 500}, {600, 400}, screen, {0, 100}},
        {"opener low on the screen", {0, 800, 500, 1000}, {600, 400}, screen, {500, 624}},
        {"opener above the screen's top", {0, -50, 500, 300}, {600, 400}, screen, {500, 0}},
        {"larger than the screen", {0, 0, 500, 500}, {1400, 1100}, screen, {0, 0}},
        {"a screen left of the main one",
         {-1280, 50, -800, 450},
         {600, 400},
         leftScreen,
         {-800, 50}},
        {"neither side on the left screen",
         {-1000, 100, -500, 500},
         {600, 400},
         leftScreen,
         {-600, 100}},
    };
    for (const Case& c : cases) {
        const POINT at = BesideOwner(c.opener, c.outer, c.work);
        EXPECT_EQ(at.x, c.expected.x) << c.what;
        EXPECT_EQ(at.y, c.expected.y) << c.what;
    }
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
