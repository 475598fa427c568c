// A caption longer than its place keeps its right edge and grows to the
// left as far as it may; past that it is cut.
#include "core/common/form.h"

#include <gtest/gtest.h>

namespace tempovex {
namespace {

struct FitCase {
    const char* what;
    int left, width, needed, leftmost;
    Fitted expected;
};

const FitCase kFits[] = {
    {"fits: stays as placed", 100, 50, 40, 0, {100, 50, false}},
    {"exactly fits", 100, 50, 50, 0, {100, 50, false}},
    {"grows just enough", 100, 50, 70, 0, {80, 70, false}},
    {"grows up to the limit", 100, 50, 90, 60, {60, 90, false}},
    {"longer than the room: cut at the limit", 100, 50, 200, 60, {60, 90, true}},
    {"a limit right of the place never shrinks it", 100, 50, 80, 120, {100, 50, true}},
};

TEST(FitLeftwards, KeepsTheRightEdgeAndGrowsAsFarAsItMay) {
    for (const FitCase& c : kFits) {
        const Fitted fitted = FitLeftwards(c.left, c.width, c.needed, c.leftmost);
        EXPECT_EQ(fitted.left, c.expected.left) << c.what;
        EXPECT_EQ(fitted.width, c.expected.width) << c.what;
        EXPECT_EQ(fitted.cut, c.expected.cut) << c.what;
        EXPECT_EQ(fitted.left + fitted.width, c.left + c.width) << c.what;
    }
}

}  // namespace
}  // namespace tempovex
