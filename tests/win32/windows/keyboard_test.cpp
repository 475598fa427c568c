// The keyboard as a user has it: Tab moves the focus through the window's
// own message handling, and Enter then presses the button Tab reached, in
// every window with push buttons, whatever the form's default button.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/win32/windows/support/window_test.h"

namespace tempovex::testing {
namespace {

struct TabEnterCase {
    const char* name;
    WindowId window;
    std::vector<std::string> before;  // steps that fill the window first
    const char* from;                 // where the focus starts
    const char* button;               // where Tab goes to
    const char* shows;                // the control Enter changes
    const char* expected;             // its text afterwards
};

void PrintTo(const TabEnterCase& c, std::ostream* os) {
    *os << c.name;
}

class EnterAfterTab : public WindowTest, public ::testing::WithParamInterface<TabEnterCase> {};

TEST_P(EnterAfterTab, PressesTheButtonTabReached) {
    const TabEnterCase& c = GetParam();
    HWND window = Open(c.window);
    Do(window, c.before);
    HWND button = Find(window, c.button);
    SetFocus(Find(window, c.from));
    for (int i = 0; i < 60 && GetFocus() != button; ++i) Press(GetFocus(), VK_TAB);
    ASSERT_EQ(GetFocus(), button);
    // It looks the button Enter presses, and it is.
    EXPECT_EQ(Style(button) & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    Press(button, VK_RETURN);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Text(Find(window, c.shows)), c.expected);
}

const TabEnterCase kTabEnterCases[] = {
    {"main_equals",
     WindowId::Main,
     {"Display(0):1", "Command1"},
     "Display(0)",
     "Command5",
     "Display(6)",
     "1"},
    {"stdmil_military", WindowId::StdMil, {"Text4:1545"}, "Text4", "Command3", "Text5", "3:45 PM"},
    // Analyze is the form's default; Clear, reached by Tab, is what Enter
    // presses.
    {"date_clear", WindowId::Date, {"Year:2024", "Analyze"}, "Year", "Clear", "Output", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, EnterAfterTab, ::testing::ValuesIn(kTabEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tempovex::testing
