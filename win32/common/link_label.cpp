/*
 * Makes a static control act as a link by subclassing it: LinkProcedure adds focus, Space, the
 * hand cursor and the focus rectangle, and leaves the rest to the default handling. The hooks live
 * on the heap, reach the procedure as its subclass data and are freed with the window.
 */
#include "win32/common/link_label.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace tempovex {

namespace {

LRESULT Paint(HWND link, WPARAM wParam, LPARAM lParam) {
    // The label paints first, since its own drawing would cover the rectangle.
    const LRESULT painted = DefSubclassProc(link, WM_PAINT, wParam, lParam);
    if (GetFocus() == link) {
        // The focus rectangle shows where Space goes.
        HDC dc = GetDC(link);
        RECT r{};
        GetClientRect(link, &r);
        DrawFocusRect(dc, &r);
        ReleaseDC(link, dc);
    }
    return painted;
}

LRESULT CALLBACK LinkProcedure(HWND link, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR /*id*/, DWORD_PTR data) {
    auto* hooks = reinterpret_cast<LinkHooks*>(data);
    switch (message) {
        case WM_GETOBJECT:
            if (hooks->asked) hooks->asked();
            break;
        case WM_LBUTTONDOWN:
            SetFocus(link);
            break;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) {
                if (hooks->press) hooks->press();
                return 0;
            }
            break;
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // A repaint on either focus change makes the rectangle appear or go.
            InvalidateRect(link, nullptr, TRUE);
            break;
        case WM_PAINT:
            return Paint(link, wParam, lParam);
        case WM_NCDESTROY:
            // The last message a window gets: the subclass goes before its data, and the default
            // call below no longer uses hooks.
            RemoveWindowSubclass(link, LinkProcedure, 1);
            delete hooks;
            break;
        default:
            break;
    }
    return DefSubclassProc(link, message, wParam, lParam);
}

}  // namespace

void MakeLink(HWND label, LinkHooks hooks) {
    SetWindowSubclass(label, LinkProcedure, 1,
                      reinterpret_cast<DWORD_PTR>(new LinkHooks(std::move(hooks))));
}

}  // namespace tempovex
