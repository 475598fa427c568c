// A window that moves to a screen of another DPI lays itself out again from
// the same twips: places, fonts and its own size; and the test program
// runs as the program does, per-monitor aware with Common Controls 6.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app/windows.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/twips.h"

namespace tempovex::testing {
namespace {

class Dpi : public WindowTest {};

void MoveToDpi(HWND window, UINT dpi) {
    RECT r{};
    GetWindowRect(window, &r);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
    Pump();
}

TEST_F(Dpi, TheWindowLaysItselfOutAgainForTheNewDpi) {
    HWND main = Open(WindowId::Main);
    for (const UINT dpi : {144u, 192u, 96u}) {
        SCOPED_TRACE(dpi);
        MoveToDpi(main, dpi);
        RECT client{};
        GetClientRect(main, &client);
        EXPECT_EQ(client.right, Pixels(FormOf(WindowId::Main).clientWidth, dpi));
        EXPECT_EQ(client.bottom, Pixels(FormOf(WindowId::Main).clientHeight, dpi));
        // Display(0): {240, 600} inside Frame1 at {120, 0}, 615 by 375.
        const RECT field = PlaceInClient(Find(main, "Display(0)"));
        EXPECT_EQ(field.left, Pixels(120, dpi) + Pixels(240, dpi));
        EXPECT_EQ(field.top, Pixels(600, dpi));
        EXPECT_EQ(field.right - field.left, Pixels(615, dpi));
        EXPECT_EQ(field.bottom - field.top, Pixels(375, dpi));
        EXPECT_EQ(FontOf(Find(main, "Display(0)")).lfHeight, -std::lround(12.0 * dpi / 72));
        EXPECT_EQ(FontOf(Find(main, "Label1(0)")).lfHeight, -std::lround(12.0 * dpi / 72));
    }
}

TEST_F(Dpi, ADropDownListKeepsTheFormsClosedHeight) {
    HWND date = Open(WindowId::Date);
    for (const UINT dpi : {120u, 144u, 192u, 96u}) {
        SCOPED_TRACE(dpi);
        MoveToDpi(date, dpi);
        // Day: 315 twips high, closed.
        const RECT day = PlaceInClient(Find(date, "Day"));
        EXPECT_EQ(day.bottom - day.top, Pixels(315, dpi));
    }
}

TEST_F(Dpi, TheNarrowMainStaysNarrowAtTheNewDpi) {
    HWND main = Open(WindowId::Main);
    Choose(main, desktop.Window(WindowId::Main)->EntryCommand("HFCItem"));
    MoveToDpi(main, 192);
    RECT r{};
    GetWindowRect(main, &r);
    EXPECT_EQ(r.right - r.left, Pixels(4680, 192));
    MoveToDpi(main, 96);
}

TEST_F(Dpi, TheProgramIsPerMonitorAwareWithCommonControls6) {
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);
    // The manifest sends comctl32.dll to the side-by-side Common Controls 6.
    ACTCTX_SECTION_KEYED_DATA redirect{};
    redirect.cbSize = sizeof redirect;
    EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &redirect));
}

}  // namespace
}  // namespace tempovex::testing
