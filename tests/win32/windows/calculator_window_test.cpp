// The time calculator in Main, driven as a user drives it.
#include <gtest/gtest.h>

#include "tests/win32/windows/support/window_test.h"

namespace tempovex::testing {
namespace {

class Calculator : public WindowTest {};

TEST_F(Calculator, AddsTwoSets) {
    HWND main = Open(WindowId::Main);
    Type(Find(main, "Display(0)"), "1");
    Type(Find(main, "Display(1)"), "30");
    Click(Find(main, "Command1"));
    Type(Find(main, "Display(4)"), "45");
    Click(Find(main, "Command5"));
    EXPECT_EQ(Text(Find(main, "Display(6)")), "2");
    EXPECT_EQ(Text(Find(main, "Display(7)")), "15");
}

}  // namespace
}  // namespace tempovex::testing
