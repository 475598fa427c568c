// The Tape window on Windows: opened from Main's Options menu, it takes each
// result of the calculator as a row, Delete removes the selected one, and
// Save As writes the whole Tape where the user says in the system's box. Its
// list asks for the rows it shows only, however long the Tape; the keys of
// the form work on it; Enter on a question keeps the Tape; a double click or
// Enter on a row puts its result into the calculator.
// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>
#include <knownfolders.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/win32/windows/support/window_test.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {
namespace {

int Rows(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

// The row's text as the list view gives it to a screen reader or any other
// program that asks.
std::string Row(HWND list, int row) {
    wchar_t text[512]{};
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = 512;
    const auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                     reinterpret_cast<LPARAM>(&item));
    return Utf8(std::wstring_view(text, static_cast<std::size_t>(std::max<LRESULT>(0, length))));
}

void SetSelected(HWND list, int row, bool selected) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = selected ? LVIS_SELECTED : 0;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// The rows a list asks a row function for, in the order asked.
struct AskedRows {
    std::vector<std::size_t> rows;
    std::function<std::string(std::size_t)> Function() {
        return [this](std::size_t row) {
            rows.push_back(row);
            return "Row " + std::to_string(row);
        };
    }
};

// Draws what waits to be drawn, as the screen would.
void Draw(HWND list) {
    UpdateWindow(list);
    Pump();
}

// The first row in view and the last, the partly shown one below included.
std::pair<std::size_t, std::size_t> InView(HWND list) {
    const auto top = static_cast<std::size_t>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
    const auto page = static_cast<std::size_t>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    return {top, top + page};
}

int SelectedCount(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0));
}

std::string ClipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Utf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

HWND OpenTape(Win32Desktop& desktop, HWND main) {
    Choose(main, desktop.Window(WindowId::Main)->EntryCommand("TapeItem"));
    Pump();
    FormWindow* tape = desktop.Window(WindowId::Tape);
    return tape ? tape->Handle() : nullptr;
}

class TapeRows : public WindowTest {
  protected:
    // Main, and the Tape opened from it.
    void OpenBoth() {
        main = Open(WindowId::Main);
        ASSERT_NE(main, nullptr);
        tape = OpenTape(desktop, main);
        ASSERT_NE(tape, nullptr);
        list = Find(tape, "TapeList");
    }
    View& TapeView() { return *desktop.Window(WindowId::Tape); }

    HWND main = nullptr;
    HWND tape = nullptr;
    HWND list = nullptr;
};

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

    SetSelected(list, -1, false);
    SetSelected(list, 0, true);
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

// A Tape of 100,000 entries: the list asks for the rows it shows, when it
// opens at its end and when one more comes, never for the others.
TEST_F(TapeRows, AHundredThousandRowsAskOnlyForTheRowsInView) {
    OpenBoth();
    Draw(list);
    AskedRows opening;
    TapeView().SetRows("TapeList", 100000, 0, opening.Function());
    TapeView().ShowEntry("TapeList", 99999);
    Draw(list);
    const auto [top, bottom] = InView(list);
    EXPECT_EQ(bottom, 99999u + 1);
    ASSERT_FALSE(opening.rows.empty());
    for (std::size_t row : opening.rows) {
        EXPECT_TRUE(row >= top && row <= bottom) << "asked for row " << row;
    }
    EXPECT_LE(opening.rows.size(), 2 * (bottom - top + 1));

    AskedRows adding;
    TapeView().SetRows("TapeList", 100001, 100000, adding.Function());
    TapeView().ShowEntry("TapeList", 100000);
    Draw(list);
    EXPECT_EQ(Rows(list), 100001);
    const auto [newTop, newBottom] = InView(list);
    EXPECT_EQ(newTop, top + 1);
    ASSERT_FALSE(adding.rows.empty());
    for (std::size_t row : adding.rows) {
        EXPECT_TRUE(row >= newTop && row <= newBottom) << "asked for row " << row;
    }
    // The rows already drawn are not drawn again: the list scrolled them.
    EXPECT_LE(adding.rows.size(), 2u) << adding.rows.size() << " rows drawn again";
    EXPECT_EQ(Row(list, 100000), "Row 100000");
}

// Once a list has another row function, or none, the old one is never
// called again, however the list is drawn or read; SetEntries fills the
// same list.
TEST_F(TapeRows, AListNeverAsksARowFunctionItHasLetGo) {
    OpenBoth();
    AskedRows first;
    AskedRows second;
    TapeView().SetRows("TapeList", 50, 0, first.Function());
    Draw(list);
    TapeView().SetRows("TapeList", 51, 50, second.Function());
    first.rows.clear();
    InvalidateRect(list, nullptr, TRUE);
    Draw(list);
    EXPECT_EQ(Row(list, 3), "Row 3");
    EXPECT_TRUE(first.rows.empty());
    EXPECT_FALSE(second.rows.empty());

    TapeView().SetRows("TapeList", 0, 0, {});
    second.rows.clear();
    InvalidateRect(list, nullptr, TRUE);
    Draw(list);
    EXPECT_EQ(Rows(list), 0);
    EXPECT_EQ(Row(list, 3), "");
    EXPECT_TRUE(second.rows.empty());

    const std::vector<std::string_view> entries = {"one", "two"};
    TapeView().SetEntries("TapeList", entries);
    Draw(list);
    EXPECT_EQ(Rows(list), 2);
    EXPECT_EQ(Row(list, 1), "two");
    TapeView().SetCurrentEntry("TapeList", 1);
    EXPECT_EQ(TapeView().Text("TapeList"), "two");
    EXPECT_EQ(TapeView().SelectedEntries("TapeList"), std::vector<int>{1});
}

// Ctrl+A, Ctrl+C and Delete as the form binds them, wherever the focus is
// in the window.
TEST_F(TapeRows, TheFormsKeysWorkOnTheList) {
    OpenBoth();
    Do(main, kOneSum);
    Do(main, kOneSum);
    Pump();
    ASSERT_EQ(Rows(list), 2);
    SetFocus(list);
    Press(list, 'A', false, true);
    EXPECT_EQ(SelectedCount(list), 2);
    EXPECT_EQ(TapeView().SelectedEntries("TapeList"), (std::vector<int>{0, 1}));
    Press(list, 'C', false, true);
    const std::string copied = ClipboardText();
    EXPECT_EQ(copied, Row(list, 0) + "\n" + Row(list, 1));

    SetSelected(list, -1, false);
    SetSelected(list, 1, true);
    Press(Find(tape, "TapeCopy"), VK_DELETE);
    EXPECT_EQ(Rows(list), 1);
    EXPECT_TRUE(TakeBoxes().empty());
}

// A double click on a row, or Enter on it, puts its result into Main's
// first set.
TEST_F(TapeRows, ADoubleClickOrEnterOnARowFillsMainsFirstSet) {
    OpenBoth();
    Do(main, kOneSum);
    Pump();
    ASSERT_EQ(Rows(list), 1);
    const auto firstSet = [this] {
        return std::vector{Text(Find(main, "Display(0)")), Text(Find(main, "Display(1)")),
                           Text(Find(main, "Display(2)"))};
    };
    const std::vector<std::string> sum = {"2", "15", "30"};

    Click(Find(main, "Command6"));
    // The first click of a double click selects the row.
    SetSelected(list, 0, true);
    RECT row{};
    row.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON,
                 MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2));
    Pump();
    EXPECT_EQ(firstSet(), sum);

    Click(Find(main, "Command6"));
    SetFocus(list);
    Press(list, VK_RETURN);
    EXPECT_EQ(firstSet(), sum);
    EXPECT_TRUE(TakeBoxes().empty());
}

// The questions before a Clear and before deleting more than one entry
// have Cancel as their default: Enter on the real box keeps every entry.
TEST_F(TapeRows, EnterOnTheQuestionKeepsTheTape) {
    struct Case {
        const char* button;
        std::vector<int> selected;
    };
    const Case cases[] = {{"TapeClear", {}}, {"TapeDelete", {0, 1}}};
    OpenBoth();
    Do(main, kOneSum);
    Do(main, kOneSum);
    Pump();
    ASSERT_EQ(Rows(list), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SetSelected(list, -1, false);
        for (int row : c.selected) SetSelected(list, row, true);
        Boxes().AnswerWith(BoxAnswer::Enter);
        Click(Find(tape, c.button));
        Pump();
        Boxes().AnswerWith(BoxAnswer::Ok);
        const std::vector<SeenBox> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Tape");
        EXPECT_EQ(boxes[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
        EXPECT_EQ(Rows(list), 2);
    }
}

// The real Save As box offers the Tape's own CSV first and the one for
// this computer's spreadsheet, and starts in the user's documents.
TEST_F(TapeRows, SaveAsOffersBothTypesAndStartsInTheDocuments) {
    OpenBoth();
    Do(main, kOneSum);
    Pump();
    std::vector<std::string> types;
    std::wstring folder;
    Boxes().OnBox([&types, &folder](const SeenBox& box) {
        if (box.title != "Save Tape As") return;
        HWND dialog = FindWindowW(L"#32770", L"Save Tape As");
        // The box's list of types: the combo box numbered 1136.
        HWND list = GetDlgItem(dialog, 1136);
        const auto count = SendMessageW(list, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            wchar_t text[256]{};
            if (SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 256) {
                SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i),
                             reinterpret_cast<LPARAM>(text));
            }
            types.push_back(Utf8(text));
        }
        wchar_t path[MAX_PATH]{};
        if (SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(path)) > 0) {
            folder = path;
        }
    });
    Boxes().AnswerWith(BoxAnswer::Cancel);
    Click(Find(tape, "TapeSave"));
    Pump();
    Boxes().OnBox({});
    Boxes().AnswerWith(BoxAnswer::Ok);

    const std::vector<SeenBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(types, (std::vector<std::string>{"CSV (*.csv)",
                                               "CSV for this computer's spreadsheet (*.csv)"}));
    PWSTR documents = nullptr;
    ASSERT_TRUE(SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents)));
    EXPECT_EQ(Utf8(folder), Utf8(documents));
    CoTaskMemFree(documents);
}

// Whatever the window's size or DPI, a list that showed its newest row
// shows it whole: a list made shorter would otherwise hide its end.
TEST_F(TapeRows, TheNewestRowStaysWholeInViewAsTheWindowChanges) {
    OpenBoth();
    AskedRows rows;
    TapeView().SetRows("TapeList", 60, 0, rows.Function());
    TapeView().ShowEntry("TapeList", 59);
    Draw(list);
    const auto newestWhole = [this] {
        RECT row{};
        row.left = LVIR_BOUNDS;
        SendMessageW(list, LVM_GETITEMRECT, 59, reinterpret_cast<LPARAM>(&row));
        RECT client{};
        GetClientRect(list, &client);
        return row.top >= 0 && row.bottom <= client.bottom;
    };
    ASSERT_TRUE(newestWhole());
    RECT opened{};
    GetWindowRect(tape, &opened);
    const auto resize = [this](int width, int height) {
        SetWindowPos(tape, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        Draw(list);
    };
    const int width = opened.right - opened.left;
    const int height = opened.bottom - opened.top;
    resize(width, height + 600);
    EXPECT_TRUE(newestWhole()) << "grown";
    resize(width, height);
    EXPECT_TRUE(newestWhole()) << "back to its smallest";
    for (const UINT dpi : {144u, 96u}) {
        RECT r{};
        GetWindowRect(tape, &r);
        SendMessageW(tape, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
        Draw(list);
        EXPECT_TRUE(newestWhole()) << dpi << " DPI";
    }
}

// The expression field at the top: Enter adds the value as a row and shows
// it in the result line; an error shows there, with no box, the text kept
// and the caret where it went wrong; Up and Down walk through what was
// entered; Delete in the field edits the field, not the Tape.
TEST_F(TapeRows, TheExpressionFieldAddsItsValueAndPutsTheCaretAtAnError) {
    OpenBoth();
    HWND field = Find(tape, "TapeExpression");
    HWND result = Find(tape, "TapeExpressionResult");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_LT(PlaceInClient(field).bottom, PlaceInClient(result).top);
    EXPECT_LT(PlaceInClient(result).bottom, PlaceInClient(list).top);
    EXPECT_NE(ToolTipOf(tape, field).find("1:30 + 45m"), std::string::npos)
        << ToolTipOf(tape, field);

    SetFocus(field);
    Type(field, "1:30 + 45m");
    Press(field, VK_RETURN);
    EXPECT_EQ(Text(result), "= 2:15:00; 2.25 Hrs; 135 Min; 8100 Sec");
    ASSERT_EQ(Rows(list), 1);
    EXPECT_EQ(Row(list, 0), "1:30 + 45m = 2:15:00  [2:15:00; 2.25 Hrs; 135 Min; 8100 Sec]");
    EXPECT_EQ(Text(field), "");
    EXPECT_EQ(GetFocus(), field);

    Type(field, "1:30 + 5 + 1h");
    Press(field, VK_RETURN);
    EXPECT_EQ(Text(result).rfind("error at 6: ", 0), 0u) << Text(result);
    EXPECT_EQ(Text(field), "1:30 + 5 + 1h");
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(end, 5u);
    EXPECT_EQ(Rows(list), 1);
    EXPECT_TRUE(TakeBoxes().empty());

    Press(field, VK_UP);
    EXPECT_EQ(Text(field), "1:30 + 5 + 1h");
    Press(field, VK_UP);
    EXPECT_EQ(Text(field), "1:30 + 45m");
    Press(field, VK_DOWN);
    Press(field, VK_DOWN);
    EXPECT_EQ(Text(field), "1:30 + 5 + 1h");

    // The list's row selected: Delete in the field takes a character.
    SetSelected(list, 0, true);
    Type(field, "12h");
    SendMessageW(field, EM_SETSEL, 2, 2);
    Press(field, VK_DELETE);
    EXPECT_EQ(Text(field), "12");
    EXPECT_EQ(Rows(list), 1);
}

}  // namespace
}  // namespace tempovex::testing
