// A window that moves to a screen of another DPI lays itself out again from
// the same twips: places, fonts and its own size; and the test program
// runs as the program does, per-monitor aware with Common Controls 6.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/app/windows.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/twips.h"

namespace tempovex::testing {
namespace {

// Sends a window WM_DPICHANGED by hand, without a second screen, and checks the layout it then
// gives itself. Expected pixels come from twips through Pixels for each DPI, and the rounds end at
// 96 DPI, so sizes scaled from the last layout rather than from the twips could drift. One test
// compares the window's pixels with those after a forced full redraw, and the last checks the DPI
// awareness and Common Controls of the test process itself.
class Dpi : public WindowTest {};

void MoveToDpi(HWND window, UINT dpi) {
    RECT r{};
    GetWindowRect(window, &r);
    // The suggested rectangle is the window's present one, so the size for the new DPI must come
    // from the window's own layout, not from lParam.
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
        // Frame corner and field offset are rounded to pixels one by one, then added: 12 + 24 = 36
        // at 144 DPI. The frame's top is 0 and adds nothing.
        EXPECT_EQ(field.left, Pixels(120, dpi) + Pixels(240, dpi));
        EXPECT_EQ(field.top, Pixels(600, dpi));
        EXPECT_EQ(field.right - field.left, Pixels(615, dpi));
        EXPECT_EQ(field.bottom - field.top, Pixels(375, dpi));
        // A negative lfHeight gives the character height: 12 points are 16 pixels at 96 DPI and 32
        // at 192.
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

// The window's pixels as they stand, client area and frame.
std::vector<COLORREF> Shown(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    HDC dc = GetWindowDC(window);
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<std::size_t>(width * height));
    HDC copy = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ was = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(copy, x, y));
    }
    // A bitmap can't be deleted while a device context holds it, so the old one goes back first.
    SelectObject(copy, was);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, dc);
    return pixels;
}

void Settle() {
    // Ten rounds with a pause of 20 ms, about 200 ms in all, let late paints arrive before the
    // pixels are read.
    for (int i = 0; i < 10; ++i) {
        Pump();
        Sleep(20);
    }
}

TEST_F(Dpi, NothingOfTheOldLayoutStaysOnTheScreen) {
    HWND date = Open(WindowId::Date);
    // A button shows no blinking caret, which in a text field could make two snapshots differ.
    SetFocus(Find(date, "Analyze"));
    for (const UINT dpi : {192u, 96u}) {
        SCOPED_TRACE(dpi);
        MoveToDpi(date, dpi);
        Settle();
        const std::vector<COLORREF> after = Shown(date);
        RedrawWindow(date, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Settle();
        const std::vector<COLORREF> afresh = Shown(date);
        // The loop below indexes both by the first one's size.
        ASSERT_EQ(after.size(), afresh.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < after.size(); ++i) differ += after[i] != afresh[i];
        EXPECT_EQ(differ, 0u);
    }
}

TEST_F(Dpi, TheNarrowMainStaysNarrowAtTheNewDpi) {
    HWND main = Open(WindowId::Main);
    Choose(main, desktop.Window(WindowId::Main)->EntryCommand("HFCItem"));
    MoveToDpi(main, 192);
    RECT r{};
    GetWindowRect(main, &r);
    // The outer width, frame included: 4680 twips are 624 pixels at 192 DPI.
    EXPECT_EQ(r.right - r.left, Pixels(4680, 192));
    MoveToDpi(main, 96);
}

TEST_F(Dpi, TheProgramIsPerMonitorAwareWithCommonControls6) {
    // Both versions of per-monitor awareness give this same value.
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
