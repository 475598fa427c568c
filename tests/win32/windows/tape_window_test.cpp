// The Tape window on Windows: opened from Main's Options menu, it takes each
// result of the calculator as a row, and Delete removes the selected one.
// The Tape lasts in the prefix's data folder, so earlier tests' rows may
// stand above the ones this test adds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/windows/support/window_test.h"

namespace tempovex::testing {
namespace {

int Rows(HWND list) {
    return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
}

std::string Row(HWND list, int row) {
    const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    std::string narrow;
    for (wchar_t c : text) narrow += c < 128 ? static_cast<char>(c) : '?';
    return narrow;
}

class TapeRows : public WindowTest {};

TEST_F(TapeRows, AResultIsARowAndDeleteRemovesTheSelectedOne) {
    HWND main = Open(WindowId::Main);
    ASSERT_NE(main, nullptr);
    Choose(main, desktop.Window(WindowId::Main)->EntryCommand("TapeItem"));
    Pump();
    ASSERT_NE(desktop.Window(WindowId::Tape), nullptr);
    HWND tape = desktop.Window(WindowId::Tape)->Handle();
    HWND list = Find(tape, "TapeList");
    ASSERT_NE(list, nullptr);
    const int before = Rows(list);

    Do(main, {"Display(0):1", "Display(1):30", "Display(2):0", "Command1", "Display(3):0",
              "Display(4):45", "Display(5):30", "Command5"});
    Pump();
    ASSERT_EQ(Rows(list), before + 1);
    EXPECT_NE(Row(list, before).find("2:15:30"), std::string::npos) << Row(list, before);

    SendMessageW(list, LB_SETSEL, FALSE, -1);
    SendMessageW(list, LB_SETSEL, TRUE, before);
    Click(Find(tape, "TapeDelete"));
    Pump();
    EXPECT_EQ(Rows(list), before);
    EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
}  // namespace tempovex::testing
