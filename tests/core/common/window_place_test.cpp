// Where a window opens beside its opener, on screens of every shape.
#include "core/common/window_place.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tempovex {

std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
    return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

TEST(PlaceBeside, GoesRightThenLeftThenWhereItCoversLeast) {
    struct PlaceCase {
        const char* name;
        ScreenRect opener;
        ScreenRect area;
        ScreenRect expected;  // for a window of 640 by 400
    };
    const PlaceCase cases[] = {
        {"room on the right", {100, 50, 650, 280}, {0, 0, 1920, 1080}, {750, 50, 640, 400}},
        {"room on the left only", {1200, 50, 650, 280}, {0, 0, 1920, 1080}, {560, 50, 640, 400}},
        // Main centred on a screen too narrow for both side by side: the
        // right, with more room, moved in just enough.
        {"centred, room on neither side",
         {473, 300, 653, 280},
         {0, 0, 1600, 1000},
         {960, 300, 640, 400}},
        {"more room on the left", {600, 300, 653, 280}, {0, 0, 1600, 1000}, {0, 300, 640, 400}},
        {"kept above the screen's bottom",
         {100, 900, 650, 280},
         {0, 0, 1920, 1080},
         {750, 680, 640, 400}},
        {"a screen not at the origin",
         {2020, 50, 650, 280},
         {1920, 0, 1920, 1080},
         {2670, 50, 640, 400}},
        {"a screen smaller than the window", {0, 0, 300, 200}, {0, 0, 500, 300}, {0, 0, 640, 400}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(PlaceBeside(c.opener, 640, 400, c.area), c.expected) << c.name;
    }
}

TEST(KeptWhole, MovesNoMoreThanItMust) {
    const ScreenRect area{0, 0, 1000, 800};
    EXPECT_EQ(KeptWhole({10, 10, 100, 100}, area), (ScreenRect{10, 10, 100, 100}));
    EXPECT_EQ(KeptWhole({950, -30, 100, 100}, area), (ScreenRect{900, 0, 100, 100}));
    EXPECT_EQ(KeptWhole({-50, 790, 100, 100}, area), (ScreenRect{0, 700, 100, 100}));
}

}  // namespace
}  // namespace tempovex
