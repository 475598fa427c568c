// Every caption of every window shows whole at the DPIs of common screens:
// its ink, italic overhang included, within the room its control leaves for
// it, and no taller than its control; and a field's text in the middle of
// its height. Measured with the fonts the controls really draw with, so a
// font the system takes in place of the one asked for counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "core/app/windows.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/twips.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {
namespace {

// What a text needs in a control's font: the width its ink covers, from
// the pen's start to the last glyph's right edge (an italic letter leans
// past its advance), and the height of a line.
struct Needed {
    int width = 0;
    int height = 0;
    int overhang = 0;  // of the last glyph past its advance
};

Needed Measure(HWND control, const std::wstring& text) {
    HDC dc = GetDC(control);
    HGDIOBJ was =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    Needed needed;
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    needed.width = size.cx;
    if (!text.empty()) {
        ABC abc{};
        if (GetCharABCWidthsW(dc, text.back(), text.back(), &abc) && abc.abcC < 0) {
            needed.overhang = -abc.abcC;
        }
    }
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    needed.height = metrics.tmHeight;
    // An italic letter's top leans out by about a fifth of the ascent,
    // whatever the face's own measure of its overhang says.
    if (metrics.tmItalic) {
        needed.overhang = std::max(needed.overhang, static_cast<int>((metrics.tmAscent + 4) / 5));
    }
    SelectObject(dc, was);
    ReleaseDC(control, dc);
    return needed;
}

// The lines a wrapped caption takes within width: its height.
int WrappedHeight(HWND control, const std::wstring& text, int width) {
    HDC dc = GetDC(control);
    HGDIOBJ was =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT r{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, was);
    ReleaseDC(control, dc);
    return r.bottom - r.top;
}

SIZE ClientSize(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    return {r.right - r.left, r.bottom - r.top};
}

void MoveToDpi(HWND window, UINT dpi) {
    RECT r{};
    GetWindowRect(window, &r);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
    Pump();
}

using Case = std::tuple<WindowId, UINT>;

class Captions : public WindowTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        window = Open(std::get<0>(GetParam()));
        ASSERT_TRUE(window);
        dpi = std::get<1>(GetParam());
        MoveToDpi(window, dpi);
    }
    const Form& form() const { return FormOf(std::get<0>(GetParam())); }

    HWND window = nullptr;
    UINT dpi = 96;
};

TEST_P(Captions, ShowWhole) {
    ForEachControl(form(), [&](const Control& c) {
        const std::wstring caption = Wide(Shown(c.caption));
        if (caption.empty()) return;
        SCOPED_TRACE(std::string(c.name));
        HWND control = Find(window, c.name);
        const SIZE room = ClientSize(control);
        const Needed needed = Measure(control, caption);
        const int ink = needed.width + needed.overhang;
        // What the system draws around the text of each kind, at most: a
        // check box or an option's circle and the gap after it, a frame's
        // corner on either side, a button's edges.
        const int box = std::max(GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi),
                                 static_cast<int>(12 * dpi / 96 + 1));
        switch (c.kind) {
            case ControlKind::Label:
            case ControlKind::Link:
                if (c.wrap) {
                    EXPECT_LE(WrappedHeight(control, caption, room.cx), room.cy) << Text(control);
                } else {
                    EXPECT_LE(ink, room.cx) << Text(control);
                    EXPECT_LE(needed.height, room.cy) << Text(control);
                }
                break;
            case ControlKind::Option:
            case ControlKind::CheckBox:
                EXPECT_LE(box + needed.height / 4 + ink, room.cx) << Text(control);
                EXPECT_LE(needed.height, room.cy) << Text(control);
                break;
            case ControlKind::Frame: {
                EXPECT_LE(ink + 2 * 9, room.cx) << Text(control);
                // The frame clears the room of its caption as wide as the
                // text it holds: wide enough for the caption's ink.
                // (and a pixel of margin).
                const Needed held = Measure(control, Wide(Text(control)));
                EXPECT_GE(held.width + 1, ink) << Text(control);
                break;
            }
            case ControlKind::Button:
                EXPECT_LE(ink + 2 * 4, room.cx) << Text(control);
                break;
            default:
                break;
        }
    });
}

// A field's line of text stands in the middle of its height, as it fills
// a field at 96 DPI, however much taller than a line the field is.
TEST_P(Captions, FieldsCentreTheirText) {
    ForEachControl(form(), [&](const Control& c) {
        if (c.kind != ControlKind::Field) return;
        SCOPED_TRACE(std::string(c.name));
        HWND field = Find(window, c.name);
        RECT outer{};
        GetWindowRect(field, &outer);
        RECT text{};
        SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
        MapWindowPoints(field, nullptr, reinterpret_cast<POINT*>(&text), 2);
        // Inside the field's sunken edge.
        const int edge = GetSystemMetricsForDpi(SM_CYEDGE, dpi);
        const int line = Measure(field, L"0").height;
        const int above = text.top - (outer.top + edge);
        const int below = (outer.bottom - edge) - (text.top + line);
        EXPECT_LE(std::abs(above - below), 1) << above << " above, " << below << " below";
    });
}

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    return std::string(FormOf(std::get<0>(info.param)).name) + "_" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, Captions,
    ::testing::Combine(::testing::Values(WindowId::Main, WindowId::Date, WindowId::Information,
                                         WindowId::About, WindowId::StdMil, WindowId::Tape),
                       ::testing::Values(96u, 120u, 144u, 192u)),
    Name);

}  // namespace
}  // namespace tempovex::testing
