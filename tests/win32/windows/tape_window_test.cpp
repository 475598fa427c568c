// The Tape window on Windows: opened from Main's Options menu, it takes each
// result of the calculator as a row, Delete removes the selected one, and
// Save As writes the whole Tape where the user says in the system's box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/windows/support/window_test.h"
#include "win32/common/wide_text.h"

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

HWND OpenTape(Win32Desktop& desktop, HWND main) {
    Choose(main, desktop.Window(WindowId::Main)->EntryCommand("TapeItem"));
    Pump();
    FormWindow* tape = desktop.Window(WindowId::Tape);
    return tape ? tape->Handle() : nullptr;
}

// 1:30:00 + 0:45:30 = 2:15:30, as a user adds two times.
const std::vector<std::string> kOneSum = {"Display(0):1",  "Display(1):30", "Display(2):0",
                                          "Command1",      "Display(3):0",  "Display(4):45",
                                          "Display(5):30", "Command5"};

TEST_F(TapeRows, AResultIsARowAndDeleteRemovesTheSelectedOne) {
    HWND main = Open(WindowId::Main);
    ASSERT_NE(main, nullptr);
    HWND tape = OpenTape(desktop, main);
    ASSERT_NE(tape, nullptr);
    HWND list = Find(tape, "TapeList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Rows(list), 0);

    Do(main, kOneSum);
    Pump();
    ASSERT_EQ(Rows(list), 1);
    EXPECT_NE(Row(list, 0).find("2:15:30"), std::string::npos) << Row(list, 0);

    SendMessageW(list, LB_SETSEL, FALSE, -1);
    SendMessageW(list, LB_SETSEL, TRUE, 0);
    Click(Find(tape, "TapeDelete"));
    Pump();
    EXPECT_EQ(Rows(list), 0);
    EXPECT_TRUE(TakeBoxes().empty());
}

// The system's Save As box is loaded when first asked for; the user types a
// name there and the Tape is written under it.
TEST_F(TapeRows, SaveAsWritesTheTapeWhereTheUserSays) {
    HWND main = Open(WindowId::Main);
    ASSERT_NE(main, nullptr);
    HWND tape = OpenTape(desktop, main);
    ASSERT_NE(tape, nullptr);
    Do(main, kOneSum);
    Pump();

    const std::wstring saved = Wide(data.Path()) + L"\\saved tape.csv";
    Boxes().OnBox([&saved](const SeenBox& box) {
        if (box.title != "Save Tape As") return;
        // The box's file name field: the field numbered 1148, inside the
        // list of recent names in the Explorer-style box.
        HWND name = nullptr;
        EnumChildWindows(
            FindWindowW(L"#32770", L"Save Tape As"),
            [](HWND child, LPARAM found) -> BOOL {
                if (GetDlgCtrlID(child) != 1148 || ClassOf(child) != "Edit") return TRUE;
                *reinterpret_cast<HWND*>(found) = child;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&name));
        if (name) SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(saved.c_str()));
    });
    Click(Find(tape, "TapeSave"));
    Pump();
    Boxes().OnBox({});

    const std::vector<SeenBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Save Tape As");
    HANDLE file = CreateFileW(saved.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "nothing written at the name typed";
    char bytes[4096] = {};
    DWORD read = 0;
    ReadFile(file, bytes, sizeof bytes - 1, &read, nullptr);
    CloseHandle(file);
    // The header, then the one row with its duration in seconds.
    EXPECT_NE(std::string(bytes, read).find("8130"), std::string::npos) << bytes;
}

}  // namespace
}  // namespace tempovex::testing
