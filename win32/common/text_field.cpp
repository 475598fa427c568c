#include "win32/common/text_field.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
// clang-format on

#include <string>

#include "win32/common/wide_text.h"

namespace tempovex {

namespace {

std::string ClipboardText(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Utf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The field's own commands in its context menu, as Windows words them.
enum FieldCommand : UINT {
    kUndo = 1,
    kCut,
    kCopy,
    kPaste,
    kDelete,
    kSelectAll,
    kFirstEntry = 100,
};

// The system's edit commands, each enabled where it would do something,
// then the field's own entries.
HMENU EditMenu(HWND field, std::span<const ContextEntry> entries) {
    HMENU menu = CreatePopupMenu();
    const bool readOnly = (GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY) != 0;
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const bool selected = to > from;
    const bool canUndo = SendMessageW(field, EM_CANUNDO, 0, 0) != 0;
    auto add = [menu](UINT command, const wchar_t* caption, bool enabled) {
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, caption);
    };
    add(kUndo, L"&Undo", canUndo && !readOnly);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(kCut, L"Cu&t", selected && !readOnly);
    add(kCopy, L"&Copy", selected);
    add(kPaste, L"&Paste", !readOnly && IsClipboardFormatAvailable(CF_UNICODETEXT));
    add(kDelete, L"&Delete", selected && !readOnly);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(kSelectAll, L"Select &All", GetWindowTextLengthW(field) > 0);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    UINT command = kFirstEntry;
    for (const ContextEntry& e : entries) {
        AppendMenuW(menu, MF_STRING, command++, Wide(Shown(e.caption)).c_str());
    }
    return menu;
}

// The message that does an edit command to the field; 0 for none.
UINT EditMessage(UINT command) {
    switch (command) {
        case kUndo:
            return WM_UNDO;
        case kCut:
            return WM_CUT;
        case kCopy:
            return WM_COPY;
        case kPaste:
            return WM_PASTE;
        case kDelete:
            return WM_CLEAR;
        case kSelectAll:
            return EM_SETSEL;
        default:
            return 0;
    }
}

void ShowContextMenu(HWND field, const FieldHooks& hooks, POINT at) {
    HMENU menu = EditMenu(field, hooks.entries);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hooks.owner, nullptr));
    DestroyMenu(menu);
    if (const UINT message = EditMessage(chosen)) {
        // Select All is EM_SETSEL from the first character to the last.
        SendMessageW(field, message, 0, message == EM_SETSEL ? -1 : 0);
    } else if (chosen >= kFirstEntry && chosen - kFirstEntry < hooks.entries.size()) {
        if (hooks.choose) hooks.choose(hooks.entries[chosen - kFirstEntry].name);
    }
}

// A one-line edit draws its text at the top of its client area, which is
// plain to see where the field is much taller than a line of its font (at
// high DPI above all). The field keeps its place and stays a one-line edit,
// with all it does for typing, pasting and selecting; what its height has
// beyond a line becomes a margin above and below the client area, drawn in
// the field's background, so that the text stands in the middle.
struct Padding {
    int top = 0;
    int bottom = 0;
};

Padding PaddingOf(HWND field, int inner) {
    HDC dc = GetDC(field);
    HGDIOBJ was =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(field, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, was);
    ReleaseDC(field, dc);
    // The edit leaves a pixel above its line, and one below is kept too.
    const int spare = inner - (static_cast<int>(metrics.tmHeight) + 2);
    if (spare <= 0) return {};
    return {spare / 2, spare - spare / 2};
}

void PaintPadding(HWND field, const Padding& padding) {
    if (!padding.top && !padding.bottom) return;
    RECT window{};
    GetWindowRect(field, &window);
    RECT client{};
    GetClientRect(field, &client);
    MapWindowPoints(field, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    HDC dc = GetWindowDC(field);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(field, GWL_STYLE));
    const bool plain = (style & ES_READONLY) || !IsWindowEnabled(field);
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(field), plain ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                     reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field)));
    if (!brush) brush = GetSysColorBrush(plain ? COLOR_BTNFACE : COLOR_WINDOW);
    const RECT above{client.left, client.top - padding.top, client.right, client.top};
    const RECT below{client.left, client.bottom, client.right, client.bottom + padding.bottom};
    FillRect(dc, &above, brush);
    FillRect(dc, &below, brush);
    ReleaseDC(field, dc);
}

LRESULT CALLBACK PaddingProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR /*id*/, DWORD_PTR data) {
    auto* padding = reinterpret_cast<Padding*>(data);
    switch (message) {
        case WM_NCCALCSIZE: {
            const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
            RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
            *padding = PaddingOf(field, client.bottom - client.top);
            client.top += padding->top;
            client.bottom -= padding->bottom;
            return result;
        }
        case WM_NCPAINT: {
            const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
            PaintPadding(field, *padding);
            return result;
        }
        case WM_NCHITTEST: {
            // A click in the margin is a click in the field.
            const LRESULT hit = DefSubclassProc(field, message, wParam, lParam);
            return hit == HTNOWHERE || hit == HTBORDER ? HTCLIENT : hit;
        }
        case WM_SETFONT: {
            const LRESULT result = DefSubclassProc(field, message, wParam, lParam);
            SetWindowPos(
                field, nullptr, 0, 0, 0, 0,
                SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(field, PaddingProcedure, 2);
            delete padding;
            break;
        default:
            break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

LRESULT CALLBACK FieldProcedure(HWND field, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR /*id*/, DWORD_PTR data) {
    auto* hooks = reinterpret_cast<FieldHooks*>(data);
    switch (message) {
        case WM_GETOBJECT:
            if (hooks->asked) hooks->asked();
            break;
        case WM_PASTE:
            if (hooks->paste && hooks->paste(ClipboardText(field))) return 0;
            break;
        case WM_CONTEXTMENU:
            if (!hooks->entries.empty()) {
                POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                if (at.x == -1 && at.y == -1) {
                    // From the keyboard: at the field's corner.
                    at = {0, 0};
                    ClientToScreen(field, &at);
                }
                ShowContextMenu(field, *hooks, at);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(field, FieldProcedure, 1);
            delete hooks;
            break;
        default:
            break;
    }
    return DefSubclassProc(field, message, wParam, lParam);
}

}  // namespace

void MakeField(HWND field, FieldHooks hooks) {
    SetWindowSubclass(field, FieldProcedure, 1,
                      reinterpret_cast<DWORD_PTR>(new FieldHooks(std::move(hooks))));
    SetWindowSubclass(field, PaddingProcedure, 2, reinterpret_cast<DWORD_PTR>(new Padding));
    // The margins for the font it has now.
    SetWindowPos(field, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tempovex
