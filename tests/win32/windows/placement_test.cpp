// Where the windows open: the Tape beside Main where the screen has room,
// on the right first, else over it, Date over Main, always whole on the
// screen; and, once closed, every window where it closed (the Tape at the
// size it had), unless no screen shows that place or what is kept is not a
// place.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app/main_presenter.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/twips.h"
#include "win32/common/window_place.h"
#include "win32/platform/registry_settings.h"

namespace tempovex::testing {
namespace {

constexpr wchar_t kTapeKey[] = L"Software\\Tempovex\\Windows\\Tape";

RECT RectOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

RECT WorkArea(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

bool Same(RECT a, RECT b) {
    return EqualRect(&a, &b) != FALSE;
}

bool Whole(RECT r, RECT work) {
    return r.left >= work.left && r.top >= work.top && r.right <= work.right &&
           r.bottom <= work.bottom;
}

// A value under the Tape's key, as another program or an older copy may
// have left it.
void Keep(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTapeKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

void KeepNumbers(const std::array<LONG, 5>& numbers) {
    const wchar_t* names[] = {L"Left", L"Top", L"Right", L"Bottom", L"Maximized"};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto value = static_cast<DWORD>(numbers[i]);
        Keep(names[i], REG_DWORD, &value, sizeof value);
    }
}

class Placement : public WindowTest {
  protected:
    // Main in its narrow form, which leaves room for the Tape on either
    // side of it on the tests' screen.
    void SetUp() override {
        main = Open(WindowId::Main);
        Choose(main, desktop.Window(WindowId::Main)->EntryCommand("HFCItem"));
    }
    void MoveMain(int left, int top) {
        SetWindowPos(main, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
    }
    HWND OpenTape() {
        Choose(main, desktop.Window(WindowId::Main)->EntryCommand("TapeItem"));
        Pump();
        FormWindow* tape = desktop.Window(WindowId::Tape);
        return tape ? tape->Handle() : nullptr;
    }
    // Date from Main's menu, over Main.
    HWND OpenDate() {
        Choose(main, desktop.Window(WindowId::Main)->EntryCommand("DAEItem"));
        Pump();
        FormWindow* date = desktop.Window(WindowId::Date);
        return date ? date->Handle() : nullptr;
    }
    void CloseTape(HWND tape) {
        SendMessageW(tape, WM_CLOSE, 0, 0);
        Pump();
        ASSERT_EQ(desktop.Window(WindowId::Tape), nullptr);
    }

    HWND main = nullptr;
};

TEST_F(Placement, TheTapeOpensBesideMainWhereTheScreenHasRoom) {
    enum class Side { Right, Left, Edge };
    struct Case {
        const char* what;
        int mainLeft;  // from the work area's left; negative: from its right
        int mainTop;
        Side side;
    };
    const Case cases[] = {
        {"Main at the left edge", 0, 100, Side::Right},
        {"Main at the right edge", -1, 100, Side::Left},
        {"Main in the middle", 484, 100, Side::Edge},
        {"Main low on the screen", 0, 900, Side::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgottenPlaces forgotten;
        const RECT work = WorkArea(main);
        const RECT mainRect = RectOf(main);
        const int mainWidth = mainRect.right - mainRect.left;
        MoveMain(c.mainLeft >= 0 ? work.left + c.mainLeft : work.right - mainWidth, c.mainTop);
        const RECT opener = RectOf(main);
        HWND tape = OpenTape();
        ASSERT_NE(tape, nullptr);
        const RECT r = RectOf(tape);
        EXPECT_TRUE(Whole(r, work));
        switch (c.side) {
            case Side::Right:
                EXPECT_EQ(r.left, opener.right);
                break;
            case Side::Left:
                EXPECT_EQ(r.right, opener.left);
                break;
            case Side::Edge:
                // Room on neither side: at the screen's edge on the side
                // with more room, over as little of Main as it can.
                EXPECT_TRUE(r.left == work.left || r.right == work.right);
                EXPECT_GT(std::max(opener.left - work.left, work.right - opener.right), 0);
                break;
        }
        // The tops aligned, unless that would put the Tape's foot below
        // the screen.
        if (r.bottom < work.bottom && c.side != Side::Edge) {
            EXPECT_EQ(r.top, opener.top);
        }
        if (c.mainTop == 900) {
            EXPECT_EQ(r.bottom, work.bottom);
        }
        CloseTape(tape);
    }
}

TEST_F(Placement, TheTapeOpensWhereAndAsLargeAsItClosed) {
    MoveMain(0, 100);
    HWND tape = OpenTape();
    ASSERT_NE(tape, nullptr);
    const RECT opened = RectOf(tape);
    const RECT moved{120, 90, 120 + (opened.right - opened.left) + 140,
                     90 + (opened.bottom - opened.top) + 70};
    SetWindowPos(tape, nullptr, moved.left, moved.top, moved.right - moved.left,
                 moved.bottom - moved.top, SWP_NOZORDER);
    Pump();
    CloseTape(tape);
    const std::optional<RememberedPlace> kept = RememberedPlaceOf("Tape");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->maximized);

    tape = OpenTape();
    ASSERT_NE(tape, nullptr);
    EXPECT_TRUE(Same(moved, RectOf(tape)));
    // Maximised, it opens maximised, and comes back to the same place when
    // restored.
    ShowWindow(tape, SW_MAXIMIZE);
    Pump();
    CloseTape(tape);
    tape = OpenTape();
    ASSERT_NE(tape, nullptr);
    EXPECT_TRUE(IsZoomed(tape));
    ShowWindow(tape, SW_RESTORE);
    Pump();
    EXPECT_TRUE(Same(moved, RectOf(tape)));
}

TEST_F(Placement, AKeptPlaceNoScreenShowsOrThatIsNoPlaceIsPassedBy) {
    struct Case {
        const char* what;
        void (*keep)();
    };
    const Case cases[] = {
        {"off every screen",
         [] {
             KeepNumbers({-30000, -30000, -29300, -29600, 0});
         }},
        {"right of left",
         [] {
             KeepNumbers({700, 100, 100, 500, 0});
         }},
        {"larger than any screen",
         [] {
             KeepNumbers({0, 0, 900000, 900000, 0});
         }},
        {"a value missing",
         [] {
             const DWORD left = 100;
             Keep(L"Left", REG_DWORD, &left, sizeof left);
         }},
        {"a value of another type",
         [] {
             KeepNumbers({100, 100, 800, 600, 0});
             Keep(L"Top", REG_SZ, L"100", 8);
         }},
        {"a value of another size",
         [] {
             KeepNumbers({100, 100, 800, 600, 0});
             const unsigned long long wide = 100;
             Keep(L"Right", REG_BINARY, &wide, sizeof wide);
         }},
    };
    MoveMain(0, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgottenPlaces forgotten;
        c.keep();
        HWND tape = OpenTape();
        ASSERT_NE(tape, nullptr);
        // Beside Main, as the form says, and as large as the form.
        const RECT r = RectOf(tape);
        EXPECT_EQ(r.left, RectOf(main).right);
        EXPECT_EQ(r.top, RectOf(main).top);
        RECT client{};
        GetClientRect(tape, &client);
        EXPECT_EQ(client.right, 640);
        CloseTape(tape);
    }
}

// A window's place kept under its form's key as numbers.
void KeepPlaceOf(const wchar_t* form, const std::array<LONG, 5>& numbers) {
    const std::wstring name = std::wstring(kPlacesKey) + L"\\" + form;
    const wchar_t* names[] = {L"Left", L"Top", L"Right", L"Bottom", L"Maximized"};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto value = static_cast<DWORD>(numbers[i]);
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, name.c_str(), names[i], REG_DWORD, &value,
                                  sizeof value),
                  ERROR_SUCCESS);
    }
}

// Every window, Main too, opens where it last closed; Main with the
// fraction section as it was left, which the registry keeps beside the
// places.
TEST_F(Placement, EveryWindowOpensWhereItLastClosed) {
    const RECT work = WorkArea(main);
    LONG step = 0;
    for (const WindowId id : {WindowId::Date, WindowId::StdMil, WindowId::About,
                              WindowId::Information, WindowId::Main}) {
        SCOPED_TRACE(static_cast<int>(id));
        step += 23;
        HWND window = Open(id);
        ASSERT_NE(window, nullptr);
        const RECT opened = RectOf(window);
        const POINT moved{work.left + 30 + step, work.top + 20 + step};
        SetWindowPos(window, nullptr, moved.x, moved.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
        SendMessageW(window, WM_CLOSE, 0, 0);
        Pump();
        ASSERT_EQ(desktop.Window(id), nullptr);
        window = Open(id);
        ASSERT_NE(window, nullptr);
        const RECT again = RectOf(window);
        EXPECT_EQ(again.left, moved.x);
        EXPECT_EQ(again.top, moved.y);
        // Of the size its form gives, as it opened before.
        EXPECT_EQ(again.right - again.left, opened.right - opened.left);
        EXPECT_EQ(again.bottom - again.top, opened.bottom - opened.top);
        if (id == WindowId::Main) main = window;
    }
    // Hidden as the test began, and so it opened again.
    wchar_t kept[8] = {};
    DWORD size = sizeof kept;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, L"HideFractionSection", RRF_RT_REG_SZ,
                           nullptr, kept, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(kept), L"1");
    FormWindow* reopened = desktop.Window(WindowId::Main);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(GetMenuState(GetMenu(main), reopened->EntryCommand("HFCItem"), MF_BYCOMMAND) &
                MF_CHECKED);
    const RECT narrow = RectOf(main);
    EXPECT_EQ(narrow.right - narrow.left, Pixels(kNarrowOuterWidth, 96));

    // Shown again, it opens wide.
    Choose(main, reopened->EntryCommand("HFCItem"));
    size = sizeof kept;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, L"HideFractionSection", RRF_RT_REG_SZ,
                           nullptr, kept, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(kept), L"0");
    SendMessageW(main, WM_CLOSE, 0, 0);
    Pump();
    main = Open(WindowId::Main);
    const RECT wide = RectOf(main);
    EXPECT_EQ(wide.right - wide.left, Pixels(kWideOuterWidth, 96));
}

// A place kept where no screen shows it now is passed by: the window opens
// as its form says, over Main or centred on the screen.
TEST_F(Placement, AWindowsPlaceOffEveryScreenIsPassedBy) {
    const RECT work = WorkArea(main);
    MoveMain(work.left + 200, work.top + 150);
    KeepPlaceOf(L"Date", {-30000, -30000, -29300, -29600, 0});
    HWND date = OpenDate();
    ASSERT_NE(date, nullptr);
    const RECT r = RectOf(date);
    EXPECT_TRUE(Whole(r, work));
    const RECT opener = RectOf(main);
    EXPECT_LE(std::abs((r.left + r.right) - (opener.left + opener.right)), 2);
    SendMessageW(date, WM_CLOSE, 0, 0);
    Pump();

    SendMessageW(main, WM_CLOSE, 0, 0);
    Pump();
    KeepPlaceOf(L"Main", {40000, 40000, 40600, 40400, 0});
    main = Open(WindowId::Main);
    ASSERT_NE(main, nullptr);
    const RECT opened = RectOf(main);
    EXPECT_TRUE(Whole(opened, work));
    EXPECT_LT(opened.left, 40000);
}

// Over Main at the top of the screen, or above it, Date opens whole on the
// screen, its title bar included.
TEST_F(Placement, DateOverMainAtTheTopEdgeShowsItsTitleBar) {
    const RECT work = WorkArea(main);
    for (const LONG above : {0L, 30L}) {
        SCOPED_TRACE(above);
        ForgottenPlaces forgotten;
        MoveMain(work.left + 300, work.top - above);
        HWND date = OpenDate();
        ASSERT_NE(date, nullptr);
        const RECT r = RectOf(date);
        EXPECT_EQ(r.top, work.top);
        EXPECT_TRUE(Whole(r, work));
        SendMessageW(date, WM_CLOSE, 0, 0);
        Pump();
    }
}

}  // namespace
}  // namespace tempovex::testing
