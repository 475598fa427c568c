// A caption longer than its place keeps its right edge and grows to the
// left as far as it may; past that it is cut. A text composed at run time
// has its places filled from the catalogue's pattern.
#include "core/common/form.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/common/texts.h"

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

struct FormatCase {
    const char* what;
    std::string got;
    std::string expected;
};

TEST(Format, FillsEachPlaceThatNamesAnArgumentAndLeavesTheRestAsWritten) {
    // A pattern cut from a longer text: the byte after it is a "}".
    const std::string_view cut = std::string_view("{0}").substr(0, 2);
    const FormatCase cases[] = {
        {"places in order", Format("{0} and {1}", {"a", "b"}), "a and b"},
        {"places out of order", Format("{1} before {0}", {"a", "b"}), "b before a"},
        {"the same place twice", Format("{0}{0}", {"a"}), "aa"},
        {"digits outside a place stay", Format("{0} at 10:30", {"a", "b"}), "a at 10:30"},
        {"a digit and a brace without an opening one", Format("a0}", {"x"}), "a0}"},
        {"a place left open at the end", Format("{0", {"x"}), "{0"},
        {"a place cut by the pattern's end", Format(cut, {"x"}), "{0"},
        {"a place with no argument", Format("{1}", {"x"}), "{1}"},
        {"the last digit names the tenth argument",
         Format("{9}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}), "9"},
        {"no digit, two digits, an empty place", Format("{x} {10} {}", {"a", "b"}), "{x} {10} {}"},
        {"braces around a place", Format("{{0}}", {"a"}), "{a}"},
        {"an argument with a place of its own is not filled again", Format("{0}", {"{0}"}), "{0}"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
}  // namespace tempovex
