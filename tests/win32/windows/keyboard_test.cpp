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

// Esc closes a tool window from wherever the focus is in it, as its close
// box does; Main stays.
struct EscCase {
    const char* name;
    WindowId window;
    const char* focus;
};

void PrintTo(const EscCase& c, std::ostream* os) {
    *os << c.name;
}

class EscInToolWindow : public WindowTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(EscInToolWindow, ClosesItButNotMain) {
    const EscCase& c = GetParam();
    HWND main = Open(WindowId::Main);
    HWND window = Open(c.window);
    SetFocus(*c.focus ? Find(window, c.focus) : window);
    Press(GetFocus(), VK_ESCAPE);
    Pump();
    EXPECT_FALSE(desktop.windows().IsOpen(c.window));
    EXPECT_FALSE(IsWindow(window));
    ASSERT_TRUE(IsWindow(main));
    SetFocus(Find(main, "Display(0)"));
    Press(GetFocus(), VK_ESCAPE);
    Pump();
    EXPECT_TRUE(IsWindow(main));
    EXPECT_TRUE(TakeBoxes().empty());
}

const EscCase kEscCases[] = {
    {"date_year", WindowId::Date, "Year"},
    {"date_analyze", WindowId::Date, "Analyze"},
    // Nothing in it takes the focus but the window itself.
    {"information", WindowId::Information, ""},
    {"stdmil_field", WindowId::StdMil, "Text1"},
    {"tape_list", WindowId::Tape, "TapeList"},
    {"help_text", WindowId::Help, "HelpText"},
};

INSTANTIATE_TEST_SUITE_P(Rows, EscInToolWindow, ::testing::ValuesIn(kEscCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tempovex::testing
