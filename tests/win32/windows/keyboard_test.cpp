// The keyboard as a user has it: Tab moves the focus through the window's
// own message handling, and Enter then presses the button Tab reached, in
// every window with push buttons, whatever the form's default button; Enter
// in a field presses its own tool's button; after a refusal the focus is on
// the field at fault.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/win32/windows/support/window_test.h"
#include "win32/common/control_names.h"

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

// Main holds three tools and Standard\Military two sides, without a default
// button: Enter in a field presses its own tool's button, and no other.
struct FieldEnterCase {
    const char* name;
    WindowId window;
    std::vector<std::string> before;
    const char* field;      // where Enter is pressed
    const char* shows;      // the result it makes
    const char* expected;   // its text afterwards
    const char* untouched;  // another tool's result, still empty
};

void PrintTo(const FieldEnterCase& c, std::ostream* os) {
    *os << c.name;
}

class EnterInField : public WindowTest, public ::testing::WithParamInterface<FieldEnterCase> {};

TEST_P(EnterInField, PressesItsToolsButton) {
    const FieldEnterCase& c = GetParam();
    HWND window = Open(c.window);
    Do(window, c.before);
    HWND field = Find(window, c.field);
    SetFocus(field);
    Press(field, VK_RETURN);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Text(Find(window, c.shows)), c.expected);
    EXPECT_EQ(Text(Find(window, c.untouched)), "");
    EXPECT_EQ(GetFocus(), field);
}

const FieldEnterCase kFieldEnterCases[] = {
    {"calculator",
     WindowId::Main,
     {"Display(0):1", "Command1", "Display(4):45", "Text1:1.5", "Option1", "Text5:2", "Option3"},
     "Display(4)",
     "Display(7)",
     "45",
     "Text2"},
    {"converter",
     WindowId::Main,
     {"Text1:1.5", "Option1", "Display(0):1", "Command1"},
     "Text1",
     "Text3",
     "30",
     "Display(6)"},
    {"creator",
     WindowId::Main,
     {"Text5:1", "Text6:30", "Option3", "Text1:1.5", "Option1"},
     "Text6",
     "Text8",
     "1.5",
     "Text2"},
    {"standard",
     WindowId::StdMil,
     {"Text1:3", "Text2:45", "Option2", "Text4:0930"},
     "Text2",
     "Text3",
     "1545",
     "Text5"},
    {"military",
     WindowId::StdMil,
     {"Text1:3", "Text2:45", "Option2", "Text4:0930"},
     "Text4",
     "Text5",
     "9:30 AM",
     "Text3"},
};

INSTANTIATE_TEST_SUITE_P(Rows, EnterInField, ::testing::ValuesIn(kFieldEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Once a refusal's box is closed the focus is where the input is mended:
// the first field the refusal emptied, or the control a refusal that keeps
// the fields names; not the button that was pressed.
struct RefusalFocusCase {
    const char* name;
    WindowId window;
    std::vector<std::string> before;
    const char* button;  // pressed with Enter
    const char* focus;   // where the focus is afterwards
    int day = -1;        // Date: the Day and Month entries chosen first
    int month = -1;
};

void PrintTo(const RefusalFocusCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusAfterRefusal : public WindowTest,
                          public ::testing::WithParamInterface<RefusalFocusCase> {};

TEST_P(FocusAfterRefusal, IsOnTheFieldAtFault) {
    const RefusalFocusCase& c = GetParam();
    HWND window = Open(c.window);
    if (c.day >= 0) SendMessageW(Find(window, "Day"), CB_SETCURSEL, c.day, 0);
    if (c.month >= 0) SendMessageW(Find(window, "Month"), CB_SETCURSEL, c.month, 0);
    Do(window, c.before);
    HWND button = Find(window, c.button);
    SetFocus(button);
    HWND behindTheBox = nullptr;
    Boxes().OnBox([&](const SeenBox&) { behindTheBox = GetFocus(); });
    Press(button, VK_RETURN);
    Pump();
    EXPECT_EQ(TakeBoxes().size(), 1u);
    // While the box is open it has the focus, not yet the field.
    EXPECT_NE(behindTheBox, Find(window, c.focus));
    EXPECT_EQ(WindowName(GetFocus()), c.focus);
}

const RefusalFocusCase kRefusalFocusCases[] = {
    {"calculator_clears", WindowId::Main, {"Display(0):1.5", "Command1"}, "Command5", "Display(0)"},
    {"calculator_negative_result",
     WindowId::Main,
     {"Display(0):1", "Command2", "Display(3):2"},
     "Command5",
     "Display(3)"},
    {"converter_clears", WindowId::Main, {"Text1:1000", "Option1"}, "Command9", "Text1"},
    {"converter_no_unit", WindowId::Main, {"Text1:1"}, "Command9", "Option1"},
    {"creator_clears", WindowId::Main, {"Text7:-1", "Option5"}, "Command11", "Text5"},
    {"creator_no_unit", WindowId::Main, {"Text5:1"}, "Command11", "Option3"},
    {"standard_clears", WindowId::StdMil, {"Text1:3", "Text2:-5"}, "Command1", "Text1"},
    {"standard_minutes", WindowId::StdMil, {"Text1:3", "Text2:75", "Option1"}, "Command1", "Text2"},
    {"standard_no_meridiem", WindowId::StdMil, {"Text1:3"}, "Command1", "Option1"},
    {"military_keeps", WindowId::StdMil, {"Text4:2400"}, "Command3", "Text4"},
    {"date_year", WindowId::Date, {"Year:5000"}, "Analyze", "Year"},
    {"date_day", WindowId::Date, {"Year:2024"}, "Analyze", "Day", 30, 3},
};

INSTANTIATE_TEST_SUITE_P(Rows, FocusAfterRefusal, ::testing::ValuesIn(kRefusalFocusCases),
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
