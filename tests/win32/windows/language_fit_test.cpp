// Every window in every language the program speaks, at 96 and 144 DPI:
// each label, link, button, option, check box and frame shows its whole
// caption in the place it really has once laid out, measured in the
// control's own font as the system's controls draw it; and no menu of the
// built menu bar has two entries with one access letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "core/app/windows.h"
#include "core/common/texts.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/control_names.h"
#include "win32/common/form_layout.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {
namespace {

// The language the windows are built in while it lives; English after.
struct InLanguage {
    explicit InLanguage(Language language) { SetCurrentLanguage(language); }
    ~InLanguage() { SetCurrentLanguage(Language::English); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// What one caption needs and the room its control gives it, in pixels.
struct Room {
    int needed = 0;
    int room = 0;
    bool wraps = false;  // a wrapped label: needed and room are heights
};

struct Measure {
    explicit Measure(HWND control) : window(control), dc(GetDC(control)) {
        was = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    }
    ~Measure() {
        SelectObject(dc, was);
        ReleaseDC(window, dc);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    // The text's box as DrawText lays it out in width (0: one line).
    SIZE Text(const std::wstring& text, UINT flags, int width = 0) const {
        RECT r{0, 0, width, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags | DT_CALCRECT);
        return {r.right - r.left, r.bottom - r.top};
    }
    // How far an italic caption's last letter leans out past its advance:
    // its top stands about a fifth of the ascent to the right of its foot,
    // more than the system's own overhang says for some faces.
    int Lean(const std::wstring& text) const {
        TEXTMETRICW metrics{};
        if (text.empty() || !GetTextMetricsW(dc, &metrics) || !metrics.tmItalic) return 0;
        int lean = static_cast<int>((metrics.tmAscent + 4) / 5);
        ABC abc{};
        if (GetCharABCWidthsW(dc, text.back(), text.back(), &abc) && abc.abcC < 0) {
            lean = std::max(lean, -abc.abcC);
        }
        return lean;
    }
    int HalfDigit() const {
        INT digit = 0;
        GetCharWidthW(dc, L'0', L'0', &digit);
        return digit / 2;
    }

    HWND window;
    HDC dc;
    HGDIOBJ was = nullptr;
};

// The part of the control's client area the user sees: a window region
// (options cut where the next one starts) takes its share.
RECT Visible(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(control, region) != ERROR) {
        RECT box{};
        GetRgnBox(region, &box);
        IntersectRect(&client, &client, &box);
    }
    DeleteObject(region);
    return client;
}

RECT TextMargin(HWND button) {
    RECT margin{};
    if (!SendMessageW(button, BCM_GETTEXTMARGIN, 0, reinterpret_cast<LPARAM>(&margin))) {
        margin = {};
    }
    return margin;
}

// The caption's need and room, as the control draws it: a static control
// its whole client width (or, wrapping, its height); a push button inside
// its edge, the default button's black frame and its text margin; an
// option or check box after its box and half a digit's gap; a frame
// between its two 7-pixel insets. An italic caption needs its last letter's
// lean too. False for a control without a caption.
bool RoomOf(HWND control, Room& out) {
    const std::wstring text = WindowText(control);
    if (text.empty()) return false;
    const RECT shown = Visible(control);
    const int width = shown.right - shown.left;
    const std::string kind = ClassOf(control);
    const DWORD style = Style(control);
    const Measure measure(control);
    if (kind == "Static") {
        const DWORD type = style & SS_TYPEMASK;
        if (type == SS_ICON || type == SS_OWNERDRAW) return false;
        const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
        const SIZE wrapped = measure.Text(text, DT_WORDBREAK | prefix, width);
        if (type == SS_LEFT && wrapped.cx <= width) {
            out = {wrapped.cy, shown.bottom - shown.top, true};
        } else {
            out = {static_cast<int>(measure.Text(text, DT_SINGLELINE | prefix).cx) +
                       measure.Lean(text),
                   width};
        }
        return true;
    }
    if (kind != "Button") return false;
    // The ink of the caption without the spaces it may end in, which give
    // an italic letter's lean its room.
    const std::wstring ink = text.substr(0, text.find_last_not_of(L' ') + 1);
    const int advance = measure.Text(text, DT_SINGLELINE).cx;
    const int needed = measure.Text(ink, DT_SINGLELINE).cx + measure.Lean(ink);
    const RECT margin = TextMargin(control);
    const int margins = margin.left + margin.right;
    const UINT dpi = GetDpiForWindow(control);
    switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
            out = {needed, width - 2 * 2 - margins};
            return true;
        case BS_DEFPUSHBUTTON:
            out = {needed, width - 2 * (1 + 2) - margins};
            return true;
        case BS_AUTORADIOBUTTON:
        case BS_RADIOBUTTON:
        case BS_AUTOCHECKBOX:
        case BS_CHECKBOX: {
            const int box = static_cast<int>(12 * dpi / 96 + 1);
            out = {needed, width - box - measure.HalfDigit() - margins};
            return true;
        }
        case BS_GROUPBOX:
            // A frame clears and draws no further than its caption's advance.
            out = {needed, std::min(advance, width - 2 * 7 - margins)};
            return true;
        default:
            return false;
    }
}

struct Controls {
    std::vector<HWND> all;
};

BOOL CALLBACK AddControl(HWND control, LPARAM list) {
    reinterpret_cast<Controls*>(list)->all.push_back(control);
    return TRUE;
}

// "Name "caption" (needs N of M)" for every caption that does not show
// whole in window; counted are the captions measured.
std::vector<std::string> CutCaptions(HWND window, int& counted) {
    Controls controls;
    EnumChildWindows(window, AddControl, reinterpret_cast<LPARAM>(&controls));
    std::vector<std::string> cut;
    for (HWND control : controls.all) {
        const std::string name = WindowName(control);
        Room room;
        if (name.empty() || !RoomOf(control, room)) continue;
        ++counted;
        if (room.needed > room.room) {
            cut.push_back(name + " \"" + Text(control) + "\" (needs " +
                          std::to_string(room.needed) + (room.wraps ? " high" : "") + " of " +
                          std::to_string(room.room) + ")");
        }
    }
    return cut;
}

// The access letter of a menu entry's text, lower case; 0 where it has none.
wchar_t AccessLetter(const std::wstring& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&') continue;
        if (text[i + 1] != L'&') return static_cast<wchar_t>(std::towlower(text[i + 1]));
        ++i;
    }
    return 0;
}

// "menu: letter" for every access letter that two entries of one menu
// share, through every submenu.
void SharedLetters(HMENU menu, const std::string& path, std::vector<std::string>& shared) {
    std::set<wchar_t> letters;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t buffer[256] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING | MIIM_SUBMENU | MIIM_FTYPE;
        item.dwTypeData = buffer;
        item.cch = static_cast<UINT>(std::size(buffer));
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item)) continue;
        if (item.fType & MFT_SEPARATOR) continue;
        std::wstring text = buffer;
        // What follows a tab is the entry's shortcut.
        text = text.substr(0, text.find(L'\t'));
        const wchar_t letter = AccessLetter(text);
        if (letter && !letters.insert(letter).second) {
            shared.push_back(path + ": " + Utf8(std::wstring(1, letter)));
        }
        if (item.hSubMenu) SharedLetters(item.hSubMenu, path + " > " + Utf8(text), shared);
    }
}

void MoveToDpi(HWND window, UINT dpi) {
    RECT r{};
    GetWindowRect(window, &r);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
    Pump();
}

struct Shown {
    WindowId id;
    const char* name;
};

constexpr Shown kWindows[] = {{WindowId::Main, "Main"},
                              {WindowId::Date, "Date"},
                              {WindowId::Information, "Information"},
                              {WindowId::About, "frmAbout"},
                              {WindowId::StdMil, "StdMil"},
                              {WindowId::Tape, "Tape"},
                              {WindowId::Help, "Help"}};
static_assert(std::size(kWindows) == static_cast<std::size_t>(WindowId::kCount));

// The Tape's expression whose result line is the longest: the largest
// value below zero, in every form.
constexpr const char* kLongestExpression = "0:00 - 99999999:59:59";

class LanguageFit : public WindowTest,
                    public ::testing::WithParamInterface<std::tuple<Shown, Language>> {};

TEST_P(LanguageFit, CaptionsShowWholeAtEveryDpiAndNoMenuSharesAnAccessLetter) {
    const auto [shown, language] = GetParam();
    const InLanguage in(language);
    HWND window = Open(shown.id);
    ASSERT_NE(window, nullptr);
    if (shown.id == WindowId::Date) {
        // Wednesday 4 September 2024: the month laid out under its headings.
        SendMessageW(Find(window, "Day"), CB_SETCURSEL, 3, 0);
        SendMessageW(Find(window, "Month"), CB_SETCURSEL, 8, 0);
        Type(Find(window, "Year"), "2024");
        Click(Find(window, "Analyze"));
    }
    if (shown.id == WindowId::Tape) {
        // The longest result line: a value below zero in every form, and
        // why it is not on the Tape.
        HWND field = Find(window, "TapeExpression");
        SetFocus(field);
        Type(field, kLongestExpression);
        Press(field, VK_RETURN);
        const std::string result = Text(Find(window, "TapeExpressionResult"));
        ASSERT_EQ(result.rfind("= -", 0), 0u) << result;
    }
    for (const UINT dpi : {96u, 144u}) {
        SCOPED_TRACE(dpi);
        MoveToDpi(window, dpi);
        int counted = 0;
        const std::vector<std::string> cut = CutCaptions(window, counted);
        // The Help window's one control is its text, which scrolls.
        if (shown.id != WindowId::Help) {
            EXPECT_GT(counted, 0);
        }
        for (const std::string& c : cut) ADD_FAILURE() << "cut: " << c;
    }
    MoveToDpi(window, 96);
    std::vector<std::string> shared;
    if (HMENU bar = GetMenu(window)) SharedLetters(bar, shown.name, shared);
    for (const std::string& s : shared) ADD_FAILURE() << "shared access letter in " << s;
    EXPECT_TRUE(TakeBoxes().empty());
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Shown, Language>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" +
           std::string(NameOf(std::get<1>(info.param)).code);
}

std::vector<Language> EveryLanguage() {
    std::vector<Language> every;
    for (const LanguageName& language : Languages()) every.push_back(language.language);
    return every;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFit,
                         ::testing::Combine(::testing::ValuesIn(kWindows),
                                            ::testing::ValuesIn(EveryLanguage())),
                         CaseName);

// The measure itself: a caption too long for its control is found cut, in
// a label, a push button, an option and a frame alike, and the same
// caption in a control with room is not.
class LanguageFitMeasure : public WindowTest {};

TEST_F(LanguageFitMeasure, FindsALongCaptionCutAndTheSameWithRoomWhole) {
    HWND main = Open(WindowId::Main);
    for (const char* name : {"Label1(0)", "Command1", "Option1", "Frame1"}) {
        SCOPED_TRACE(name);
        HWND control = Find(main, name);
        const std::wstring kept = WindowText(control);
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
        SetWindowTextW(control, L"Wednesday Wednesday Wednesday Wednesday Wednesday Wednesday");
        Room room;
        ASSERT_TRUE(RoomOf(control, room));
        EXPECT_GT(room.needed, room.room);
        SetWindowPos(control, nullptr, 0, 0, 2000, place.bottom - place.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowRgn(control, nullptr, FALSE);
        ASSERT_TRUE(RoomOf(control, room));
        EXPECT_LE(room.needed, room.room);
        SetWindowTextW(control, kept.c_str());
        SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace
}  // namespace tempovex::testing
