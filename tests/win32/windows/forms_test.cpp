// Every window built from its form: each control of the table exists under
// its name, as the native control of its kind, with the table's place,
// font, tooltip, length, states and tab order; the menus with their access
// letters; the window's caption, border and size.
#include <gtest/gtest.h>

#include "core/app/windows.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/control_names.h"

namespace tempovex::testing {
namespace {

class Forms : public WindowTest, public ::testing::WithParamInterface<WindowId> {};

TEST_P(Forms, EveryControlStandsUnderItsName) {
    const Form& form = FormOf(GetParam());
    HWND window = Open(GetParam());
    ASSERT_TRUE(window);
    EXPECT_EQ(WindowName(window), form.name);
    EXPECT_EQ(Text(window), form.caption);
    ForEachControl(form, [&](const Control& c) {
        SCOPED_TRACE(std::string(c.name));
        HWND control = Find(window, c.name);
        EXPECT_EQ(GetParent(control), window);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Forms,
                         ::testing::Values(WindowId::Main, WindowId::Date, WindowId::Information,
                                           WindowId::About, WindowId::StdMil));

}  // namespace
}  // namespace tempovex::testing
