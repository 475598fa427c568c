// The windows whose forms let the user make them larger: a sizing border
// and a maximise button, never smaller than the form, and every control
// where its anchor puts it for the window's size, at every DPI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/windows.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/anchors.h"
#include "win32/common/twips.h"

namespace tempovex::testing {
namespace {

// Opens each window whose form is marked resizable and checks its layout as it is resized,
// maximised and moved between DPIs. The ids are gathered from the forms themselves, so a form that
// becomes resizable is tested with no change here. The tests set a DPI or an outer size, then
// measure the client area the window really took and work out from it where the controls belong.
std::vector<WindowId> ResizableWindows() {
    std::vector<WindowId> ids;
    for (std::size_t i = 0; i < static_cast<std::size_t>(WindowId::kCount); ++i) {
        const auto id = static_cast<WindowId>(i);
        if (FormOf(id).resizable) ids.push_back(id);
    }
    return ids;
}

// Becomes part of the test's name, so the form names must be unique and hold only characters
// GoogleTest accepts there.
std::string Name(const ::testing::TestParamInfo<WindowId>& info) {
    return std::string(FormOf(info.param).name);
}

SIZE FormPixels(const Form& form, UINT dpi) {
    return {Pixels(form.clientWidth, dpi), Pixels(form.clientHeight, dpi)};
}

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the size.
    return {client.right, client.bottom};
}

SIZE OuterSize(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// Takes the size with the frame included. The window may settle on a larger one, so callers
// measure it again afterwards.
void Resize(HWND window, SIZE outer) {
    SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
}

// Needs no screen of that DPI, as the message is sent by hand. The rectangle suggested is the
// present one, unscaled: going from 96 to 144 it may be too small for the form, and the window
// itself must then grow.
void MoveToDpi(HWND window, UINT dpi) {
    RECT r{};
    GetWindowRect(window, &r);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
    Pump();
}

class Resizing : public WindowTest, public ::testing::WithParamInterface<WindowId> {
  protected:
    const Form& form() const { return FormOf(GetParam()); }

    // Every control at its form place at dpi, moved and grown by its anchor
    // (see the helpers' table) as far as the client area is larger than the
    // form.
    void ExpectAnchored(HWND window, UINT dpi) {
        const SIZE client = ClientSize(window);
        const SIZE least = FormPixels(form(), dpi);
        const SIZE grown{client.cx - least.cx, client.cy - least.cy};
        ForEachControl(form(), [&](const Control& c) {
            SCOPED_TRACE(std::string(c.name));
            // Place and size are scaled apart and then added; scaling the right edge in one go
            // could round to another pixel.
            const int left = Pixels(c.place.left, dpi);
            const int top = Pixels(c.place.top, dpi);
            const RECT expected = Anchored(
                {left, top, left + Pixels(c.place.width, dpi), top + Pixels(c.place.height, dpi)},
                c.anchor, grown);
            const RECT place = PlaceInClient(Find(window, c.name));
            EXPECT_EQ(place.left, expected.left);
            EXPECT_EQ(place.top, expected.top);
            EXPECT_EQ(place.right, expected.right);
            EXPECT_EQ(place.bottom, expected.bottom);
        });
    }
};

TEST_P(Resizing, ItHasASizingBorderAndAMaximiseButton) {
    HWND window = Open(GetParam());
    EXPECT_TRUE(Style(window) & WS_THICKFRAME);
    EXPECT_TRUE(Style(window) & WS_MAXIMIZEBOX);
}

TEST_P(Resizing, ControlsFollowTheirAnchorsAtEveryDpi) {
    HWND window = Open(GetParam());
    // The last 96 checks the way back down from 192, and leaves the window at the DPI the maximise
    // and restore checks expect.
    for (const UINT dpi : {96u, 144u, 192u, 96u}) {
        SCOPED_TRACE(dpi);
        MoveToDpi(window, dpi);
        // Never smaller than the form at the new DPI, however it was sized.
        EXPECT_GE(ClientSize(window).cx, FormPixels(form(), dpi).cx);
        EXPECT_GE(ClientSize(window).cy, FormPixels(form(), dpi).cy);
        ExpectAnchored(window, dpi);
        const SIZE outer = OuterSize(window);
        Resize(window, {outer.cx + 150, outer.cy + 90});
        EXPECT_GT(ClientSize(window).cx, FormPixels(form(), dpi).cx);
        ExpectAnchored(window, dpi);
    }
    ShowWindow(window, SW_MAXIMIZE);
    Pump();
    ExpectAnchored(window, 96);
    ShowWindow(window, SW_RESTORE);
    Pump();
    ExpectAnchored(window, 96);
}

TEST_P(Resizing, ItIsNeverSmallerThanItsForm) {
    HWND window = Open(GetParam());
    const SIZE opened = OuterSize(window);
    for (const UINT dpi : {96u, 144u}) {
        SCOPED_TRACE(dpi);
        MoveToDpi(window, dpi);
        // Far below any form, so the window must stop at its least size, which the limits below
        // are compared with.
        Resize(window, {40, 30});
        EXPECT_EQ(ClientSize(window).cx, FormPixels(form(), dpi).cx);
        EXPECT_EQ(ClientSize(window).cy, FormPixels(form(), dpi).cy);
        MINMAXINFO limits{};
        SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        EXPECT_EQ(limits.ptMinTrackSize.x, OuterSize(window).cx);
        EXPECT_EQ(limits.ptMinTrackSize.y, OuterSize(window).cy);
        ExpectAnchored(window, dpi);
    }
    // The loop ends at 144; back at 96, the least size must equal the one it opened with.
    MoveToDpi(window, 96);
    Resize(window, {40, 30});
    EXPECT_EQ(OuterSize(window).cx, opened.cx);
    EXPECT_EQ(OuterSize(window).cy, opened.cy);
}

INSTANTIATE_TEST_SUITE_P(EveryResizableWindow, Resizing, ::testing::ValuesIn(ResizableWindows()),
                         Name);

}  // namespace
}  // namespace tempovex::testing
