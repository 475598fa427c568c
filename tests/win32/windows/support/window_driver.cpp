/*
 * Turns user actions into window messages and reads the outcome back from the real controls.
 * Controls are looked up by name with Find, and actions that can leave work in the queue end with
 * Pump, so a test sees the settled state when they return. Sent messages are handled before the
 * call comes back; keys are posted instead, because the message loop has to see them. Tooltips and
 * colours are asked for by message as well, without anything being drawn on the screen.
 */
#include "tests/win32/windows/support/window_driver.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/win32/support/files.h"
#include "win32/common/control_names.h"
#include "win32/common/message_loop.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {

HWND Find(HWND root, std::string_view name) {
    HWND found = FindNamedChild(root, name);
    if (!found) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "no control named %.*s\n", static_cast<int>(name.size()), name.data());
        std::fflush(stderr);
        std::abort();
    }
    return found;
}

namespace {

struct TopSearch {
    std::string_view name;
    HWND found = nullptr;
};

// Returning FALSE ends the enumeration at the first match. The process is checked first, so other
// programs' windows are never asked for a name.
BOOL CALLBACK CompareTop(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TopSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || WindowName(window) != search->name) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND FindWindowNamed(std::string_view name) {
    TopSearch search{name};
    EnumWindows(CompareTop, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ClassOf(HWND window) {
    wchar_t name[64]{};
    const int length = GetClassNameW(window, name, 64);
    return Utf8(std::wstring_view(name, static_cast<std::size_t>(length)));
}

std::string Text(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // The length asked for first may be larger than the text really is, so the string is cut to
    // what was copied.
    text.resize(static_cast<std::size_t>(copied));
    return Utf8(text);
}

DWORD Style(HWND window) {
    return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
}

// Setting the text directly would pass over the field's length limit; WM_CHAR respects it, so
// "123" in a field of two characters leaves "12".
void Type(HWND field, std::string_view text) {
    SetWindowTextW(field, L"");
    for (wchar_t unit : Wide(text)) SendMessageW(field, WM_CHAR, unit, 1);
}

// Returns only when the click's handler has finished, including any message box it showed; Pump
// then takes what the handler posted.
void Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump();
}

void Choose(HWND window, UINT command) {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    Pump();
}

// The modifiers are set in this thread's key state, not posted as keys, and must stay set until
// Pump has handled the messages, since key state is looked up at that time. Afterwards the old
// state is put back, so that the next key is not taken as a Ctrl or Shift combination.
void Press(HWND target, UINT key, bool shift, bool ctrl) {
    BYTE keys[256]{};
    GetKeyboardState(keys);
    const BYTE oldShift = keys[VK_SHIFT];
    const BYTE oldCtrl = keys[VK_CONTROL];
    // The high bit of an entry marks the key as down.
    if (shift) keys[VK_SHIFT] = 0x80;
    if (ctrl) keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, key, 1 | (static_cast<LPARAM>(scan) << 16));
    // Bit 30 says the key was down before and bit 31 that it is being released; the scan code sits
    // from bit 16 up.
    PostMessageW(target, WM_KEYUP, key,
                 1 | (static_cast<LPARAM>(scan) << 16) | (1LL << 30) | (1LL << 31));
    Pump();
    keys[VK_SHIFT] = oldShift;
    keys[VK_CONTROL] = oldCtrl;
    SetKeyboardState(keys);
}

bool Pump() {
    return HandleWaitingMessages();
}

RECT PlaceInClient(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    // A RECT is laid out as two points, so both corners are converted in one call.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

namespace {

struct TipSearch {
    HWND owner;
    HWND tips = nullptr;
};

// A tooltip control is a top-level window owned by the form, not its child, so it is found by its
// owner and class.
BOOL CALLBACK FindTips(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<TipSearch*>(data);
    if (GetWindow(window, GW_OWNER) == search->owner && ClassOf(window) == "tooltips_class32") {
        search->tips = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::string ToolTipOf(HWND window, HWND control) {
    TipSearch search{window};
    EnumThreadWindows(GetCurrentThreadId(), FindTips, reinterpret_cast<LPARAM>(&search));
    if (!search.tips) return {};
    wchar_t text[512]{};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window;
    // The tool is looked up by the window and the control's handle together; a tool registered in
    // another way is not found and gives an empty text.
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    if (!SendMessageW(search.tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
        return {};
    }
    tool.lpszText = text;
    SendMessageW(search.tips, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
    return Utf8(text);
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW look{};
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (font) GetObjectW(font, sizeof look, &look);
    // A control that was given no font answers null, and the result is then all zeros.
    return look;
}

namespace {

struct Painted {
    COLORREF text;
    COLORREF background;
};

// Sends the parent the message a control sends before it paints and reads the colours the parent
// set on the DC. A result of RGB(1, 2, 3) or RGB(4, 5, 6) means that the parent set none.
Painted PaintColours(HWND control) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // The colours a control starts with when its parent leaves them alone.
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    const std::string kind = ClassOf(control);
    // A read-only or disabled field asks for its colours as a static control does, so only an
    // editable one gets WM_CTLCOLOREDIT.
    const bool editable =
        kind == "Edit" && !(Style(control) & ES_READONLY) && IsWindowEnabled(control);
    SendMessageW(GetParent(control), editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                 reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    const Painted painted{GetTextColor(dc), GetBkColor(dc)};
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return painted;
}

}  // namespace

COLORREF TextColourOf(HWND control) {
    return PaintColours(control).text;
}

COLORREF BackgroundOf(HWND control) {
    return PaintColours(control).background;
}

// Creating the folder is itself the test of whether the name is free: for process 42 it tries the
// ending 42-1, then 42-2 if that exists. Any other error leaves path_ empty, and the destructor
// then removes nothing.
FreshFolder::FreshFolder() {
    static int made = 0;
    const std::wstring stem =
        TemporaryFolder() + L"tempovex-test-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (;;) {
        const std::wstring folder = stem + std::to_wstring(++made);
        if (CreateDirectoryW(folder.c_str(), nullptr)) {
            path_ = Utf8(folder);
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) return;
    }
}

FreshFolder::~FreshFolder() {
    if (!path_.empty()) RemoveTree(Wide(path_));
}

}  // namespace tempovex::testing
