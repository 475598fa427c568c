// Main: the fraction section switch, and the life of the windows it opens:
// one copy of each, raised when asked again, gone once closed; Exit closes
// them all; the program ends with its last window, not with Main.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/main_presenter.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/creator_form.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/control_names.h"
#include "win32/common/twips.h"

namespace tempovex::testing {
namespace {

// The fixture opens Main before each test and drives it through its menu, looking up each entry's
// command by name in the view. The handle in main is not cleared when the window closes, so a test
// that closes Main must go on by window name or by another handle.
class MainWindow : public WindowTest {
  protected:
    void SetUp() override { main = Open(WindowId::Main); }
    void Menu(const char* entry) {
        Choose(main, desktop.Window(WindowId::Main)->EntryCommand(entry));
    }
    // By command, the search reaches entries inside the bar's submenus; by position it would see
    // the top level only.
    bool MenuChecked(const char* entry) {
        return GetMenuState(GetMenu(main), desktop.Window(WindowId::Main)->EntryCommand(entry),
                            MF_BYCOMMAND) &
               MF_CHECKED;
    }
    int OuterWidth() const {
        RECT r{};
        GetWindowRect(main, &r);
        return r.right - r.left;
    }
    int OuterHeight() const {
        RECT r{};
        GetWindowRect(main, &r);
        return r.bottom - r.top;
    }

    HWND main = nullptr;
};

// The names come from the form definitions, not from the built window, so the test holds the
// window against the forms. A control without a place in the tab order is left out.
std::vector<std::string> FractionStops() {
    std::vector<std::string> names;
    for (const Form* form : {&ConverterForm(), &CreatorForm()}) {
        ForEachControl(*form, [&](const Control& c) {
            if (c.tab != kNoTab) names.emplace_back(c.name);
        });
    }
    return names;
}

TEST_F(MainWindow, HidingTheFractionSectionNarrowsTheWindowAndTheTabOrder) {
    const std::vector<std::string> section = FractionStops();
    // Guards the loops below, which would pass with nothing checked if the list were empty. A tab
    // stop added to or taken from either form changes this number.
    ASSERT_EQ(section.size(), 17u);
    // The text and the focus are put inside the section before it is hidden: the focus has to be
    // seen leaving, and the text has to be there still once the section is back.
    HWND kept = Find(main, "Text1");
    Type(kept, "2.5");
    SetFocus(kept);
    const int height = OuterHeight();

    Menu("HFCItem");
    EXPECT_TRUE(MenuChecked("HFCItem"));
    EXPECT_EQ(OuterWidth(), Pixels(kNarrowOuterWidth, 96));
    EXPECT_EQ(OuterHeight(), height);
    // The focus leaves the section with it.
    EXPECT_EQ(WindowName(GetFocus()), "Display(0)");
    for (const std::string& name : section) {
        SCOPED_TRACE(name);
        // The controls are taken out of the tab order by style alone; they still exist and stay
        // enabled.
        EXPECT_FALSE(Style(Find(main, name)) & WS_TABSTOP);
        EXPECT_TRUE(IsWindowEnabled(Find(main, name)));
    }
    // Tab stays among the calculator's controls.
    HWND frame1 = Find(main, "Frame1");
    const RECT calculator = PlaceInClient(frame1);
    // The check comes before the press, so the first pass tests the place where hiding the section
    // left the focus.
    for (int i = 0; i < 40; ++i) {
        const RECT at = PlaceInClient(GetFocus());
        EXPECT_LT(at.left, calculator.right) << WindowName(GetFocus());
        Press(GetFocus(), VK_TAB);
    }

    Menu("HFCItem");
    EXPECT_FALSE(MenuChecked("HFCItem"));
    EXPECT_EQ(OuterWidth(), Pixels(kWideOuterWidth, 96));
    EXPECT_EQ(OuterHeight(), height);
    for (const std::string& name : section) EXPECT_TRUE(Style(Find(main, name)) & WS_TABSTOP);
    EXPECT_EQ(Text(kept), "2.5");
}

// The entry is chosen in Main's menu, the id asks the desktop whether the window is open, and the
// window name finds its handle. That name also becomes the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct OpenCase {
    const char* entry;
    WindowId id;
    const char* window;
};

// MainWindow already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class MainOpens : public MainWindow, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(MainOpens, OpeningAWindowAgainRaisesTheSameOne) {
    Menu(GetParam().entry);
    HWND first = FindWindowNamed(GetParam().window);
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsWindowVisible(first));
    // Independent of Main: no owner, not modal.
    EXPECT_EQ(GetWindow(first, GW_OWNER), nullptr);
    // A modal window would have disabled Main while it was open.
    EXPECT_TRUE(IsWindowEnabled(main));

    Menu(GetParam().entry);
    EXPECT_EQ(FindWindowNamed(GetParam().window), first);

    // Closing discards it; the next opening builds it afresh.
    SendMessageW(first, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(FindWindowNamed(GetParam().window), nullptr);
    EXPECT_FALSE(desktop.windows().IsOpen(GetParam().id));
    Menu(GetParam().entry);
    // Only the window's presence is checked, not that its handle differs from the first: Windows
    // may give a freed handle value out again.
    EXPECT_TRUE(FindWindowNamed(GetParam().window));
    EXPECT_FALSE(lastClosed);
}

const OpenCase kOpenCases[] = {{"DAEItem", WindowId::Date, "Date"},
                               {"mnuAboutItem", WindowId::About, "frmAbout"},
                               {"StdMilItem", WindowId::StdMil, "StdMil"}};

INSTANTIATE_TEST_SUITE_P(Entries, MainOpens, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.window); });

TEST_F(MainWindow, ExitClosesEveryWindowAndEndsTheProgram) {
    Menu("DAEItem");
    Menu("mnuAboutItem");
    Menu("StdMilItem");
    // Shows that all three were really open, so that finding none of them after Exit means they
    // were closed.
    for (const char* name : {"Date", "frmAbout", "StdMil"}) EXPECT_TRUE(FindWindowNamed(name));
    Menu("mnuExitItem");
    for (const char* name : {"Main", "Date", "frmAbout", "StdMil"}) {
        EXPECT_EQ(FindWindowNamed(name), nullptr) << name;
    }
    EXPECT_TRUE(lastClosed);
}

// Closing Main destroys any window it owns, so Date lives on only because it has no owner.
TEST_F(MainWindow, ClosingMainLeavesTheOtherWindowsRunning) {
    Menu("DAEItem");
    SendMessageW(main, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(lastClosed);
    HWND date = FindWindowNamed("Date");
    ASSERT_TRUE(date);
    // The program ends when its last window closes.
    SendMessageW(date, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(lastClosed);
}

TEST_F(MainWindow, DateOpensOverMain) {
    Menu("DAEItem");
    HWND date = FindWindowNamed("Date");
    ASSERT_TRUE(date);
    RECT over{};
    RECT under{};
    GetWindowRect(date, &over);
    GetWindowRect(main, &under);
    // The sums are twice the centres, so a difference of 1 is half a pixel, which centring in
    // whole pixels can leave. A window 640 wide over one from 0 to 653 starts at 6 and ends at
    // 646: 652 against 653.
    EXPECT_LE(std::abs((over.left + over.right) - (under.left + under.right)), 1);
    EXPECT_LE(std::abs((over.top + over.bottom) - (under.top + under.bottom)), 1);
}

TEST_F(MainWindow, DateOpensInformationOnceWhoeverAsks) {
    Menu("DAEItem");
    HWND date = FindWindowNamed("Date");
    // The command is looked up in Date's own menu, so here a window other than Main does the
    // opening.
    const UINT info = desktop.Window(WindowId::Date)->EntryCommand("mnuInfoItem");
    Choose(date, info);
    HWND information = FindWindowNamed("Information");
    ASSERT_TRUE(information);
    Choose(date, info);
    EXPECT_EQ(FindWindowNamed("Information"), information);
    // Closing Date leaves Information open.
    SendMessageW(date, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(IsWindow(information));
}

}  // namespace
}  // namespace tempovex::testing
