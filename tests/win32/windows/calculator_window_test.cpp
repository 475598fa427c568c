// The time calculator in Main, driven as a user drives it: typing character
// by character, clicking the buttons, reading and closing the real boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/win32/windows/support/window_test.h"
#include "win32/common/twips.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {
namespace {

using Steps = std::vector<std::string>;
using Strings = std::vector<std::string>;

const Strings kDisplays = {"Display(0)", "Display(1)", "Display(2)", "Display(3)", "Display(4)",
                           "Display(5)", "Display(6)", "Display(7)", "Display(8)", "Display(9)"};
const Strings kEmpty(10, "");

class Calculator : public WindowTest {
  protected:
    void SetUp() override { main = Open(WindowId::Main); }
    Strings Displays() const { return Texts(main, kDisplays); }
    HWND C(const char* name) const { return Find(main, name); }
    std::string Sign() const { return Text(C("Label2")); }

    HWND main = nullptr;
};

// Puts the text on the clipboard and pastes it into the field, as Ctrl+V
// and the field's Paste do.
void PasteInto(HWND field, std::string_view text) {
    const std::wstring wide = Wide(text);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(data), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
    SetFocus(field);
    SendMessageW(field, WM_PASTE, 0, 0);
    Pump();
}

struct ResultCase {
    const char* name;
    Steps steps;
    Strings texts;  // Display(0) to Display(9) afterwards
};

class CalculatorResults : public Calculator, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(CalculatorResults, EqualsWritesTheResult) {
    Do(main, GetParam().steps);
    EXPECT_EQ(Displays(), GetParam().texts);
}

const ResultCase kResults[] = {
    {"add",
     {"Display(0):1", "Display(1):30", "Display(2):0", "Command1", "Display(3):0", "Display(4):45",
      "Display(5):30", "Command5"},
     {"1", "30", "0", "0", "45", "30", "2", "15", "30", ""}},
    {"subtract_to_zero",
     {"Display(0):1", "Command2", "Display(3):1", "Command5"},
     {"1", "", "", "1", "", "", "0", "0", "0", ""}},
    {"ten_character_seconds_cut_to_nine",
     {"Display(0):1", "Command4", "Display(9):7", "Command5"},
     {"1", "", "", "", "", "", "0", "8", "34.285714", "7"}},
    {"multiply_keeps_the_hidden_second_set",
     {"Display(0):2", "Command1", "Display(3):5", "Display(5):9", "Command3", "Display(9):16.9",
      "Command5"},
     {"2", "", "", "5", "", "9", "33", "48", "0", "16.9"}},
    {"typing_stops_at_the_maximum_length",
     {"Display(0):12345", "Display(1):12345", "Display(2):1.234567890", "Command1", "Command5"},
     {"123", "123", "1.234567", "", "", "", "125", "3", "1.234567", ""}},
    {"constant_of_at_most_six_characters",
     {"Display(2):1", "Command3", "Display(9):1234567", "Command5"},
     {"", "", "1", "", "", "", "34", "17", "36", "123456"}},
    {"result_kept_when_an_operator_is_chosen",
     {"Display(0):1", "Command1", "Command5", "Command3"},
     {"1", "", "", "", "", "", "1", "0", "0", ""}},
    {"a_second_equals_gives_the_same_result",
     {"Display(0):1", "Command1", "Display(3):1", "Command5", "Command5"},
     {"1", "", "", "1", "", "", "2", "0", "0", ""}},
    // Ctrl+Z on the Clear button brings back what it emptied, once.
    {"ctrl_z_brings_back_a_cleared_set",
     {"Display(0):1", "Display(1):30", "Command1", "Display(3):0", "Display(4):45", "Command5",
      "Command6", "Ctrl+Z", "Ctrl+Z"},
     {"1", "30", "", "0", "45", "", "2", "15", "0", ""}},
    {"pass_value_moves_the_result_up",
     {"Display(0):1", "Command4", "Display(9):7", "Command5", "Command7"},
     {"0", "8", "34.28571", "", "", "", "", "", "", ""}},
};

INSTANTIATE_TEST_SUITE_P(Rows, CalculatorResults, ::testing::ValuesIn(kResults),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    Steps steps;  // the last one shows the box
    const char* message;
    bool clears;
};

class CalculatorRefusals : public Calculator, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CalculatorRefusals, ShowTheBoxAndThenClearOrKeep) {
    const Steps& steps = GetParam().steps;
    Do(main, Steps(steps.begin(), steps.end() - 1));
    const Strings before = Displays();
    const std::string sign = Sign();
    Strings behindBox;
    Boxes().OnBox([&](const SeenBox&) { behindBox = Displays(); });
    Do(main, {steps.back()});
    ExpectOneWarning(TakeBoxes(), GetParam().message);
    // The refused inputs stay in view until OK.
    EXPECT_EQ(behindBox, before);
    if (GetParam().clears) {
        EXPECT_EQ(Displays(), kEmpty);
        EXPECT_EQ(Sign(), "");
        EXPECT_TRUE(Shown(C("Display(3)")) && Shown(C("Display(4)")) && Shown(C("Display(5)")));
        EXPECT_FALSE(Shown(C("Display(9)")));
        EXPECT_FALSE(Shown(C("Label4")));
    } else {
        EXPECT_EQ(Displays(), before);
        EXPECT_EQ(Sign(), sign);
    }
}

const RefusalCase kRefusals[] = {
    {"fraction_in_the_hours",
     {"Display(0):1.5", "Command1", "Command5"},
     "No Fractions There. Use Converter.",
     true},
    {"fraction_no_operator_yet",
     {"Display(1):0.5", "Command5"},
     "No Fractions There. Use Converter.",
     true},
    {"negative_in_the_hidden_second_set",
     {"Display(0):1", "Command1", "Display(3):-1", "Command3", "Display(9):2", "Command5"},
     "No Negative Values",
     true},
    {"negative_result_earlier_result_kept",
     {"Display(0):1", "Command1", "Command5", "Command2", "Display(3):1", "Display(5):1",
      "Command5"},
     "That Would Yield A Negative Value",
     false},
    {"divide_by_empty",
     {"Display(0):1", "Command4", "Command5"},
     "You Cannot Divide By Zero",
     true},
    {"over_999_hours",
     {"Display(0):999", "Display(1):59", "Display(2):59", "Command1", "Display(5):1", "Command5"},
     "In Excess Of 999 Hours",
     true},
};

INSTANTIATE_TEST_SUITE_P(Rows, CalculatorRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// A paste is never cut by a field: a duration fills the set with its
// seconds rounded to what their field holds, more hours than the set holds
// are refused with the box, and a number goes in at the caret whole or not
// at all.
TEST_F(Calculator, APasteIsNeverCutByAField) {
    const Strings first = {"Display(0)", "Display(1)", "Display(2)"};
    PasteInto(C("Display(1)"), "0:00:12.3456789");
    EXPECT_EQ(Texts(main, first), (Strings{"0", "0", "12.34568"}));
    PasteInto(C("Display(0)"), "1000:00:00");
    ExpectOneWarning(TakeBoxes(), "In Excess Of 999 Hours");
    EXPECT_EQ(Texts(main, first), (Strings{"0", "0", "12.34568"}));

    Type(C("Display(4)"), "1");
    PasteInto(C("Display(4)"), "5");
    EXPECT_EQ(Text(C("Display(4)")), "15");
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(C("Display(4)"), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 2u);
    EXPECT_EQ(to, 2u);
    PasteInto(C("Display(4)"), "55");
    EXPECT_EQ(Text(C("Display(4)")), "15");

    Click(C("Command3"));
    PasteInto(C("Display(9)"), "1:30:00");
    EXPECT_EQ(Text(C("Display(9)")), "");
    PasteInto(C("Display(9)"), "1.5");
    EXPECT_EQ(Text(C("Display(9)")), "1.5");
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(Calculator, EqualsWithoutAnOperatorAsksForOneInRed) {
    Do(main, {"Display(0):1", "Command5"});
    EXPECT_EQ(Sign(), "?");
    EXPECT_EQ(TextColourOf(C("Label2")), RGB(255, 0, 0));
    EXPECT_EQ(Text(C("Display(6)")), "");
    // An operator turns it back into a sign in the button-text colour.
    Do(main, {"Command1", "Command5"});
    EXPECT_EQ(Sign(), "+");
    EXPECT_EQ(TextColourOf(C("Label2")), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(Text(C("Display(6)")), "1");
}

TEST_F(Calculator, ConstantOperatorsMoveTheConstantForGood) {
    Do(main, {"Display(3):4", "Display(4):5", "Display(5):6", "Command3"});
    EXPECT_EQ(Sign(), "x");
    EXPECT_FALSE(Shown(C("Display(3)")) || Shown(C("Display(4)")) || Shown(C("Display(5)")));
    EXPECT_TRUE(Shown(C("Display(9)")) && Shown(C("Label4")));
    const RECT moved = PlaceInClient(C("Display(9)"));
    // {725, 1560, 1075, 375} in Frame1, which stands at 120 twips.
    EXPECT_EQ(moved.left, Pixels(120, 96) + Pixels(725, 96));
    EXPECT_EQ(moved.right - moved.left, Pixels(1075, 96));
    EXPECT_EQ(SendMessageW(C("Display(9)"), EM_GETLIMITTEXT, 0, 0), 6);
    EXPECT_EQ(ToolTipOf(main, C("Display(9)")), "Enter A Value To Be Multiplied With");
    // Hidden, not erased.
    EXPECT_EQ(Texts(main, {"Display(3)", "Display(4)", "Display(5)"}), (Strings{"4", "5", "6"}));

    Do(main, {"Display(9):2", "Command4"});
    EXPECT_EQ(Sign(), "/");
    EXPECT_EQ(ToolTipOf(main, C("Display(9)")), "Enter A Value To Be Divided By");

    // "+" shows the second set again, emptied.
    Do(main, {"Display(9):3", "Command1"});
    EXPECT_FALSE(Shown(C("Display(9)")));
    EXPECT_TRUE(Shown(C("Display(3)")) && Shown(C("Display(4)")) && Shown(C("Display(5)")));
    EXPECT_EQ(Texts(main, {"Display(3)", "Display(4)", "Display(5)"}), (Strings{"", "", ""}));
}

TEST_F(Calculator, ResultFieldsCanBeCopiedButNotTyped) {
    Do(main, {"Display(0):1", "Command1", "Command5"});
    HWND hours = C("Display(6)");
    SendMessageW(hours, WM_CHAR, L'9', 1);
    EXPECT_EQ(Text(hours), "1");
    // Still the look of a field the user can type in.
    EXPECT_EQ(BackgroundOf(hours), GetSysColor(COLOR_WINDOW));
    // Selectable, so that it can be copied.
    SendMessageW(hours, EM_SETSEL, 0, -1);
    DWORD from = 9;
    DWORD to = 9;
    SendMessageW(hours, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 1u);
}

TEST_F(Calculator, EnterInAFieldCalculatesAndOnAButtonPressesIt) {
    Do(main, {"Display(0):1", "Command1"});
    SetFocus(C("Display(0)"));
    Press(C("Display(0)"), VK_RETURN);
    EXPECT_EQ(Text(C("Display(6)")), "1");
    // The focused button is the one Enter presses, and it looks it.
    Do(main, {"Display(0):2"});
    SetFocus(C("Command5"));
    Pump();
    EXPECT_EQ(Style(C("Command5")) & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    Press(C("Command5"), VK_RETURN);
    EXPECT_EQ(Text(C("Display(6)")), "2");
    SetFocus(C("Display(1)"));
    Pump();
    EXPECT_EQ(Style(C("Command5")) & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
}

// Ctrl+Z in a field that holds typing of its own is the field's undo, once;
// then the field has nothing of its own left and the key is the
// calculator's, as in a field the program emptied.
TEST_F(Calculator, CtrlZInAFieldIsItsOwnUndoFirst) {
    Do(main, {"Display(0):4", "Command6"});
    SetFocus(C("Display(1)"));
    Pump();
    SendMessageW(C("Display(1)"), WM_CHAR, L'9', 1);
    Do(main, {"Ctrl+Z"});
    EXPECT_EQ(Displays(), kEmpty);
    Do(main, {"Ctrl+Z"});
    EXPECT_EQ(Text(C("Display(0)")), "4");
    EXPECT_EQ(Text(C("Display(1)")), "");
}

// The user's own decimal symbol, as set in the regional settings: ",".
class Separator : public Calculator {
  protected:
    void SetUp() override {
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8);
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
        Calculator::SetUp();
    }
    void TearDown() override {
        Calculator::TearDown();
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
    }
    wchar_t saved[8] = L".";
};

TEST_F(Separator, TheLocalesSeparatorGoesOutAndComesBack) {
    Do(main, {"Display(0):1", "Command4", "Display(9):7", "Command5"});
    EXPECT_EQ(Text(C("Display(8)")), "34,285714");
    Do(main, {"Command7", "Command1", "Display(5):0,5", "Command5"});
    EXPECT_EQ(Texts(main, {"Display(6)", "Display(7)", "Display(8)"}),
              (Strings{"0", "8", "34,78571"}));
}

}  // namespace
}  // namespace tempovex::testing
