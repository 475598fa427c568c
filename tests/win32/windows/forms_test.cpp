// Every window as its form describes it, checked on the real Win32 windows:
// each control of the table under its name, as the native control of its
// kind, with the table's place, caption, font, tooltip, length and states;
// Tab through them in the table's order; the menus with their access
// letters; the window's caption, border, size and place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/app/windows.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/control_names.h"
#include "win32/common/twips.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {
namespace {

// Every window the program has, by its id.
std::vector<WindowId> EveryWindow() {
    std::vector<WindowId> ids;
    // Counts on the ids running from 0 to kCount without gaps; an id added before kCount is tested
    // without further change.
    for (std::size_t i = 0; i < static_cast<std::size_t>(WindowId::kCount); ++i) {
        ids.push_back(static_cast<WindowId>(i));
    }
    return ids;
}

std::string NativeClass(ControlKind kind) {
    // Several kinds share one window class, so the class alone doesn't tell a frame from a check
    // box; the style checks in the control test do that. Labels, links, lights, lines and pictures
    // end in the default, Static.
    switch (kind) {
        case ControlKind::Field:
        case ControlKind::TextArea:
            return "Edit";
        case ControlKind::Button:
        case ControlKind::Option:
        case ControlKind::CheckBox:
        case ControlKind::Frame:
            return "Button";
        case ControlKind::List:
            return "ComboBox";
        case ControlKind::ScrollBar:
            return "ScrollBar";
        case ControlKind::ListBox:
            return "SysListView32";
        default:
            return "Static";
    }
}

// The control's place in the window's client area at 96 DPI, 15 twips a
// pixel, a frame's corner added for a control inside it.
RECT ExpectedPlace(const Form& form, const Control& c) {
    int left = Pixels(c.place.left, 96);
    int top = Pixels(c.place.top, 96);
    if (!c.container.empty()) {
        // container must name a control of the same form, as the result is used without a check.
        // One level of frame is added; the frame's own container isn't looked at.
        const Control* frame = FindControl(form, c.container);
        left += Pixels(frame->place.left, 96);
        top += Pixels(frame->place.top, 96);
    }
    // Width and height are rounded apart from the corner, so a control keeps one pixel size
    // wherever it stands.
    return {left, top, left + Pixels(c.place.width, 96), top + Pixels(c.place.height, 96)};
}

// Whether the control is enabled once its presenter has loaded: as the form
// starts it.
bool EnabledOnceLoaded(const Control& c) {
    return c.enabled;
}

std::string Name(const ::testing::TestParamInfo<WindowId>& info) {
    // The form's name becomes part of the test's name, so a failure tells the window; it must be
    // unique and hold only letters, digits and underscores.
    return std::string(FormOf(info.param).name);
}

class Forms : public WindowTest, public ::testing::WithParamInterface<WindowId> {
  protected:
    const Form& form() const { return FormOf(GetParam()); }
};

TEST_P(Forms, EveryControlIsTheNativeControlTheTableDescribes) {
    HWND window = Open(GetParam());
    ASSERT_TRUE(window);
    ForEachControl(form(), [&](const Control& c) {
        SCOPED_TRACE(std::string(c.name));
        HWND control = Find(window, c.name);
        // Controls inside a frame are children of the window too, not of the frame; this is why
        // ExpectedPlace adds the frame's corner.
        EXPECT_EQ(GetParent(control), window);
        EXPECT_EQ(WindowName(control), c.name);
        EXPECT_EQ(ClassOf(control), NativeClass(c.kind));
        const DWORD style = Style(control);
        EXPECT_EQ((style & WS_VISIBLE) != 0, c.visible);
        EXPECT_EQ((style & WS_DISABLED) == 0, EnabledOnceLoaded(c));
        // A control is a Tab stop only if the table gives it both a tab number and tabStop; either
        // one missing must leave WS_TABSTOP off.
        EXPECT_EQ((style & WS_TABSTOP) != 0, c.tab != kNoTab && c.tabStop);
        EXPECT_EQ(ToolTipOf(window, control), Shown(c.toolTip));

        const RECT place = PlaceInClient(control);
        const RECT expected = ExpectedPlace(form(), c);
        EXPECT_EQ(place.top, expected.top);
        if (c.growLeft.Grows()) {
            // A caption longer than its place keeps the right edge.
            EXPECT_EQ(place.right, expected.right);
            EXPECT_LE(place.left, expected.left);
        } else if ((c.kind == ControlKind::Label || c.kind == ControlKind::Link) && !c.wrap) {
            // One that runs a few pixels past its place takes them on the
            // right.
            EXPECT_EQ(place.left, expected.left);
            EXPECT_GE(place.right, expected.right);
            EXPECT_LE(place.right, expected.right + 4);
        } else {
            EXPECT_EQ(place.left, expected.left);
            EXPECT_EQ(place.right - place.left, expected.right - expected.left);
        }
        // A list's height is its closed box's, the form's whatever font the
        // system takes for it; a line's is its thickness in pixels.
        if (c.kind == ControlKind::Line) {
            EXPECT_EQ(place.bottom - place.top, c.place.height);
        } else {
            EXPECT_EQ(place.bottom - place.top, expected.bottom - expected.top);
        }

        switch (c.kind) {
            case ControlKind::Field:
                EXPECT_EQ(SendMessageW(control, EM_GETLIMITTEXT, 0, 0), c.maxLength);
                EXPECT_EQ((style & ES_READONLY) != 0, c.readOnly);
                EXPECT_EQ((style & ES_CENTER) != 0, c.align == Align::Centre);
                break;
            case ControlKind::Button: {
                const bool isDefault = c.name == form().defaultButton;
                // Button types are numbers in the low bits, not separate flags, so the whole
                // masked value is compared. A single-bit test for BS_DEFPUSHBUTTON, which is 1,
                // would also accept BS_AUTOCHECKBOX, which is 3.
                EXPECT_EQ(style & BS_TYPEMASK,
                          static_cast<DWORD>(isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
                EXPECT_EQ(Text(control), Shown(c.caption));
                break;
            }
            case ControlKind::Option:
                EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_AUTORADIOBUTTON));
                EXPECT_EQ(Text(control), Shown(c.caption));
                break;
            case ControlKind::CheckBox:
                EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_AUTOCHECKBOX));
                EXPECT_EQ(Text(control), Shown(c.caption));
                break;
            case ControlKind::Frame:
                EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_GROUPBOX));
                // An italic caption has a space after it for its last
                // letter's lean.
                EXPECT_EQ(Text(control), c.font.italic && !Shown(c.caption).empty()
                                             ? Shown(c.caption) + " "
                                             : Shown(c.caption));
                break;
            case ControlKind::Label:
                // Captions as written: "&" marks no access letter.
                EXPECT_TRUE(style & SS_NOPREFIX);
                EXPECT_EQ(Text(control), Shown(c.caption));
                break;
            case ControlKind::Link:
                EXPECT_EQ(Text(control), Shown(c.caption));
                break;
            case ControlKind::TextArea:
                EXPECT_TRUE(style & ES_MULTILINE);
                EXPECT_TRUE(style & WS_VSCROLL);
                EXPECT_EQ((style & ES_READONLY) != 0, c.readOnly);
                // A wrapping text area has no horizontal scroll bar, so the bar is expected
                // exactly when wrap is off.
                EXPECT_EQ((style & WS_HSCROLL) == 0, c.wrap);
                break;
            case ControlKind::Light:
                // A box the window draws in its state's colour, not an empty
                // text.
                EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_OWNERDRAW));
                EXPECT_EQ(Text(control), "");
                break;
            case ControlKind::ScrollBar: {
                SCROLLINFO info{};
                info.cbSize = sizeof info;
                info.fMask = SIF_ALL;
                GetScrollInfo(control, SB_CTL, &info);
                EXPECT_EQ(info.nMin, c.minimum);
                // A scroll bar's thumb stops at nMax - nPage + 1, and that is the table's maximum.
                // With a page of 50, a maximum of 2999 needs nMax 3048, since 3048 - 50 + 1 =
                // 2999.
                EXPECT_EQ(info.nMax - static_cast<int>(info.nPage) + 1, c.maximum);
                EXPECT_EQ(static_cast<int>(info.nPage), c.largeChange);
                EXPECT_EQ(info.nPos, c.value);
                break;
            }
            case ControlKind::Picture:
                // Non-zero once the static control holds an icon; without one the answer is 0.
                EXPECT_TRUE(SendMessageW(control, STM_GETICON, 0, 0));
                break;
            default:
                break;
        }
        if (c.kind != ControlKind::Picture && c.kind != ControlKind::Line &&
            c.kind != ControlKind::Light && c.kind != ControlKind::ScrollBar) {
            const LOGFONTW font = FontOf(control);
            EXPECT_EQ(std::wstring(font.lfFaceName),
                      c.font.family == FontFamily::Serif ? L"Times New Roman" : L"MS Sans Serif");
            // 12 points become 12 * 96 / 72 = 16 pixels; the minus sign says that lfHeight means
            // the character height and not the line cell.
            EXPECT_EQ(font.lfHeight, -std::lround(c.font.points * 96 / 72));
            EXPECT_EQ(font.lfWeight, c.font.bold ? FW_BOLD : FW_NORMAL);
            EXPECT_EQ(font.lfItalic != 0, c.font.italic);
            EXPECT_EQ(font.lfUnderline != 0, c.font.underline);
        }
    });
}

TEST_P(Forms, OptionsOfOneFrameAreOneGroup) {
    HWND window = Open(GetParam());
    ForEachControl(form(), [&](const Control& c) {
        if (c.kind != ControlKind::Option) return;
        SCOPED_TRACE(std::string(c.name));
        // The group's first option starts the group; the others follow it.
        HWND control = Find(window, c.name);
        // The group calls go round within the group, so a lone option gets itself back. FALSE as
        // the last argument asks for the next item, TRUE for the one before.
        HWND first = GetNextDlgGroupItem(window, control, FALSE);
        // Steps back until an option with WS_GROUP is found. The bound of 8 ends the search if
        // none of them carries the style.
        for (int i = 0; i < 8 && !(Style(first) & WS_GROUP); ++i) {
            first = GetNextDlgGroupItem(window, first, TRUE);
        }
        std::vector<std::string> group;
        HWND member = first;
        // Collects names until the walk is back at the first option. It also stops at 8 names, so
        // a frame with more options than that needs a larger bound.
        do {
            group.push_back(WindowName(member));
            member = GetNextDlgGroupItem(window, member, FALSE);
        } while (member && member != first && group.size() < 8);
        std::vector<std::string> expected;
        ForEachControl(form(), [&](const Control& other) {
            // Same container, in table order: an option of another frame in the group, one left
            // out or a changed order makes the lists differ.
            if (other.kind == ControlKind::Option && other.container == c.container) {
                expected.emplace_back(other.name);
            }
        });
        EXPECT_EQ(group, expected);
    });
}

TEST_P(Forms, TabFollowsTheTablesOrder) {
    HWND window = Open(GetParam());
    std::vector<std::pair<int, std::string>> stops;
    ForEachControl(form(), [&](const Control& c) {
        // Tab passes over hidden and disabled controls, so they are left out even if they have a
        // tab number.
        if (c.tab != kNoTab && c.tabStop && c.visible && EnabledOnceLoaded(c)) {
            stops.emplace_back(c.tab, c.name);
        }
    });
    // Controls sharing a tab number keep the table's order, which a plain sort would not promise.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> expected;
    for (const auto& stop : stops) expected.push_back(stop.second);

    std::vector<std::string> walked;
    if (!expected.empty()) {
        SetFocus(Find(window, expected.front()));
        // One name more than there are stops: with three stops, four names are noted and the
        // fourth must be the first again. A form with no stops skips the walk, and two empty lists
        // are compared.
        for (std::size_t i = 0; i <= expected.size(); ++i) {
            walked.push_back(WindowName(GetFocus()));
            Press(GetFocus(), VK_TAB);
        }
        // Round to the first again.
        expected.push_back(expected.front());
    }
    EXPECT_EQ(walked, expected);
    // expected now holds the first name twice, so more than two entries mean at least two real
    // stops.
    if (expected.size() > 2) {
        // Shift+Tab goes back.
        SetFocus(Find(window, expected[1]));
        Press(GetFocus(), VK_TAB, true);
        EXPECT_EQ(WindowName(GetFocus()), expected[0]);
    }
}

TEST_P(Forms, TheWindowHasTheTablesCaptionBorderSizeAndPlace) {
    HWND window = Open(GetParam());
    EXPECT_EQ(WindowName(window), form().name);
    EXPECT_EQ(FindWindowNamed(form().name), window);
    EXPECT_EQ(Text(window), Shown(form().caption));
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, Pixels(form().clientWidth, 96));
    EXPECT_EQ(client.bottom, Pixels(form().clientHeight, 96));
    const DWORD style = Style(window);
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    // A fixed border without a maximise button, unless the form lets the
    // user make the window larger.
    EXPECT_EQ((style & WS_MAXIMIZEBOX) != 0, form().resizable);
    EXPECT_EQ((style & WS_THICKFRAME) != 0, form().resizable);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, form().kind == WindowKind::Main);
    EXPECT_EQ((exStyle & WS_EX_TOOLWINDOW) != 0, form().kind == WindowKind::Tool);
    // An owned window would stay in front of its owner and vanish when that is minimised; each of
    // these stands alone.
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    EXPECT_TRUE(IsWindowVisible(window));

    if (form().placement == Placement::CentreScreen) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        // The work area leaves out the taskbar, so its centre can differ from that of the whole
        // screen.
        GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
        RECT outer{};
        GetWindowRect(window, &outer);
        // Left plus right is twice the centre, which avoids halves. A difference of 1 means half a
        // pixel, as when an odd width is centred in an even area.
        EXPECT_LE(
            std::abs((outer.left + outer.right) - (monitor.rcWork.left + monitor.rcWork.right)), 1);
        EXPECT_LE(
            std::abs((outer.top + outer.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)), 1);
    }

    // The keyboard starts where the table says, or at the first control Tab
    // reaches.
    std::string first(form().firstFocus);
    if (first.empty()) {
        // Starts high so that the first Tab stop found replaces it. With the strict comparison the
        // earlier control in the table wins when two share a number.
        int lowest = 1 << 30;
        ForEachControl(form(), [&](const Control& c) {
            if (c.tab != kNoTab && c.tabStop && c.visible && c.tab < lowest) {
                lowest = c.tab;
                first = c.name;
            }
        });
    }
    // A window without a control to take it keeps the focus itself.
    EXPECT_EQ(WindowName(GetFocus()), first.empty() ? std::string(form().name) : first);
}

TEST_P(Forms, MenusHoldTheirEntriesWithTheirAccessLetters) {
    HWND window = Open(GetParam());
    HMENU bar = GetMenu(window);
    // Stops when only one side has a menu; past it, no bar means the form has none, and the test
    // ends there.
    ASSERT_EQ(bar != nullptr, !form().menus.empty());
    if (!bar) return;
    ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(form().menus.size()));
    auto item = [](HMENU menu, int position) {
        wchar_t caption[128]{};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_DATA | MIIM_STATE | MIIM_SUBMENU | MIIM_ID;
        info.dwTypeData = caption;
        info.cch = 128;
        // TRUE makes the number a position rather than a command id. The caption buffer takes 127
        // characters and the closing null.
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
        // The atom in the item's data gives the entry's name. info still points at the local
        // caption buffer after the return, so callers use the converted caption and only the plain
        // values of info.
        return std::tuple{Utf8(caption), AtomName(static_cast<ATOM>(info.dwItemData)), info};
    };
    for (std::size_t m = 0; m < form().menus.size(); ++m) {
        const Menu& menu = form().menus[m];
        SCOPED_TRACE(std::string(menu.name));
        const auto [caption, name, info] = item(bar, static_cast<int>(m));
        EXPECT_EQ(caption, Shown(menu.caption));
        EXPECT_EQ(name, menu.name);
        ASSERT_TRUE(info.hSubMenu);
        ASSERT_EQ(GetMenuItemCount(info.hSubMenu), static_cast<int>(menu.entries.size()));
        for (std::size_t e = 0; e < menu.entries.size(); ++e) {
            const auto [entryCaption, entryName, entryInfo] =
                item(info.hSubMenu, static_cast<int>(e));
            EXPECT_EQ(entryCaption, Shown(menu.entries[e].caption));
            EXPECT_EQ(entryName, menu.entries[e].name);
            EXPECT_EQ((entryInfo.fState & MFS_CHECKED) != 0, menu.entries[e].checked);
            EXPECT_FALSE(entryInfo.fState & MFS_DISABLED);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Forms, ::testing::ValuesIn(EveryWindow()), Name);

}  // namespace
}  // namespace tempovex::testing
