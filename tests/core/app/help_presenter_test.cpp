// The Help window: how Main and the Date Analysis window open it, which part
// of the manual comes first, and that the manual's figures are the program's.
#include "core/app/help_presenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/help_form.h"
#include "core/app/main_form.h"
#include "core/app/main_presenter.h"
#include "core/app/windows.h"
#include "core/common/hours_limit.h"
#include "core/dates/date_form.h"
#include "core/dates/date_presenter.h"
#include "core/dates/day_of_week.h"
#include "core/platform/memory_system.h"
#include "core/platform/memory_tape_file.h"
#include "core/platform/settings.h"
#include "core/tape/tape_book.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

// Builds the Help window, as the front ends do, with a recording view; the
// other windows are only counted.
struct HelpDesktop : Desktop {
    WindowSet windows{*this};
    MemorySystem system;
    MemoryTapeFile file;
    TapeBook tape{file};
    MemorySettings settings;
    // Declared before the presenter that works on it, so that the presenter is destroyed first
    // when a test ends with the window still open.
    std::unique_ptr<testing::RecordingView> help;
    std::unique_ptr<Presenter> presenter;
    std::vector<WindowId> built;
    int raised = 0;

    void Build(WindowId id) override {
        // Noted before the check below, so a window that should not have been opened shows up in
        // the list as well.
        built.push_back(id);
        if (id != WindowId::Help) return;
        help = std::make_unique<testing::RecordingView>(HelpForm());
        presenter = MakePresenter(id, *help, windows, system, tape, settings);
        presenter->Load();
    }
    // Counts requests for a window that is already open, which are answered by raising it rather
    // than by a second Build.
    void Raise(WindowId) override { ++raised; }
    void Quit() override {}
    // The presenter goes before the view it was built on. The window set is told last, once both
    // are gone, and from then on the next request builds a new window.
    void CloseHelp() {
        presenter.reset();
        help.reset();
        windows.Closed(WindowId::Help);
    }
    // Gives an empty text while no Help window is open, so a test fails on its comparison instead
    // of following a null pointer.
    std::string HelpText() const { return help ? help->Text(kHelpText) : std::string(); }
};

// A text shorter than start compares as unequal, since compare takes only the characters that are
// there.
bool StartsWith(const std::string& text, std::string_view start) {
    return text.compare(0, start.size(), start) == 0;
}

// Returns the first binding of these keys, or null if the form has none. The pointer leads into
// the form that was passed, so it is good only as long as that form is.
const KeyBinding* BindingOf(const Form& form, std::string_view keys) {
    for (const KeyBinding& binding : form.keys) {
        if (binding.keys == keys) return &binding;
    }
    return nullptr;
}

// The captions of the Help menu in their order, the & of each access key included. A form without
// such a menu gives an empty list.
std::vector<std::string> HelpMenu(const Form& form) {
    std::vector<std::string> entries;
    for (const Menu& menu : form.menus) {
        if (menu.name != "mnuHelp") continue;
        for (const MenuEntry& e : menu.entries) entries.push_back(Shown(e.caption));
    }
    return entries;
}

TEST(HelpMenus, ContentsComesFirstAndF1ChoosesIt) {
    struct Case {
        const char* window;
        const Form& form;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"Main", MainForm(), {"&Contents", "&About"}},
        {"Date", DateForm(), {"&Contents", "&Information"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_EQ(HelpMenu(c.form), c.entries);
        const KeyBinding* f1 = BindingOf(c.form, "F1");
        // The next line follows the pointer, so a missing binding has to end the test here.
        ASSERT_NE(f1, nullptr);
        // Counts on the Help menu being the last menu of the form. Its first entry is Contents, as
        // compared above, so F1 and the menu entry lead to the same control.
        EXPECT_EQ(f1->control, c.form.menus.back().entries.front().name);
    }
}

TEST(HelpWindow, OpensAtThePartOfTheWindowAskingAndTurnsThereWhenAskedAgain) {
    HelpDesktop d;
    testing::RecordingView mainView{MainForm()};
    // Both presenters are given the same window set, so a request from either one meets the Help
    // window the other has opened.
    MainPresenter main{mainView, d.windows, d.tape, d.settings};
    testing::RecordingView dateView{DateForm()};
    DatePresenter date{dateView, d.windows};
    date.Load();

    // F1 presses what the form binds it to, in each window.
    main.Click(BindingOf(MainForm(), "F1")->control);
    EXPECT_TRUE(StartsWith(d.HelpText(), "Time Calculator\n\n"));
    date.Click(BindingOf(DateForm(), "F1")->control);
    EXPECT_TRUE(StartsWith(d.HelpText(), "Date Analysis\n\n"));
    // Two requests made one window and one raise, so the text changed from one part to the other
    // in the open window, without building it again.
    EXPECT_EQ(d.built, std::vector<WindowId>{WindowId::Help});
    EXPECT_EQ(d.raised, 1);

    main.Click(kContentsItem);
    EXPECT_TRUE(StartsWith(d.HelpText(), "Time Calculator\n\n"));

    // A closed Help window hears nothing more, and the next one starts
    // where it was asked for.
    d.CloseHelp();
    main.Click(kContentsItem);
    d.CloseHelp();
    date.Click(kDateContentsItem);
    EXPECT_TRUE(StartsWith(d.HelpText(), "Date Analysis\n\n"));
    // One window from the first request, and one more after each of the two times it was closed.
    EXPECT_EQ(d.built.size(), 3u);
}

// The windows with no Help menu take F1 too, and the manual opens at their
// own part.
TEST(HelpWindow, F1InAWindowWithoutAHelpMenuOpensItsOwnPart) {
    struct Case {
        WindowId window;
        const char* first;
    };
    const Case cases[] = {
        {WindowId::Information, "Information"},
        {WindowId::StdMil, "Standard\\Military Time Converter"},
        {WindowId::Tape, "Tape"},
        {WindowId::About, "About"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // A desktop for each row, so that every manual is opened afresh and the list of built
        // windows starts empty.
        HelpDesktop d;
        const Form& form = FormOf(c.window);
        const KeyBinding* f1 = BindingOf(form, "F1");
        ASSERT_NE(f1, nullptr);
        testing::RecordingView view{form};
        // Made after the view and the desktop it refers to, and so destroyed before them at the
        // end of each round.
        const std::unique_ptr<Presenter> presenter =
            MakePresenter(c.window, view, d.windows, d.system, d.tape, d.settings);
        presenter->Load();
        presenter->Click(f1->control);
        EXPECT_EQ(d.built, std::vector<WindowId>{WindowId::Help});
        EXPECT_TRUE(StartsWith(d.HelpText(), std::string(c.first) + "\n\n")) << d.HelpText();
        EXPECT_TRUE(view.TakeBoxes().empty());
    }
}

TEST(HelpManual, StartsWithTheWindowsOwnPartAndHoldsEveryPartOnce) {
    struct Case {
        WindowId window;
        const char* first;
    };
    const Case cases[] = {
        {WindowId::Main, "Time Calculator"},
        {WindowId::Date, "Date Analysis"},
        {WindowId::Information, "Information"},
        {WindowId::StdMil, "Standard\\Military Time Converter"},
        {WindowId::Tape, "Tape"},
        {WindowId::About, "About"},
        {WindowId::Help, "Time Calculator"},
    };
    // The measure for the other manuals. They are given the same path, because the path is part of
    // the text and another one could change the length.
    const std::string whole = HelpManual(WindowId::Main, "/t/tape.csv");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const std::string manual = HelpManual(c.window, "/t/tape.csv");
        EXPECT_TRUE(StartsWith(manual, std::string(c.first) + "\n\n"));
        // Equal lengths fit the same parts in another order: nothing is dropped or repeated when a
        // different part is put first.
        EXPECT_EQ(manual.size(), whole.size());
        for (const char* heading : {"\n\nFraction Converter\n\n", "\n\nPasting Durations\n\n",
                                    "\n\nInformation\n\n", "\n\nHelp\n\n"}) {
            // The first part has no blank line before it. The two added line ends let the same
            // pattern find a heading there too, as "Information" in that window's own manual.
            const std::string text = "\n\n" + manual;
            // The first and the last match are the same place when the heading occurs once, but
            // also when it does not occur at all; the check after this one rules that out.
            EXPECT_EQ(text.find(heading), text.rfind(heading)) << heading;
            EXPECT_NE(text.find(heading), std::string::npos) << heading;
        }
    }
    // The Date Analysis window's facts follow it.
    const std::string date = HelpManual(WindowId::Date, "");
    // Starting from Date, Information is moved up with it, ahead of the Time Calculator that
    // otherwise comes first.
    EXPECT_LT(date.find("\n\nInformation\n\n"), date.find("\n\nTime Calculator\n\n"));
}

TEST(HelpManual, NamesTheLimitsTheProgramKeeps) {
    const std::string manual = HelpManual(WindowId::Main, "");
    // The range is read from the control itself, so changing its limits or its first value without
    // changing the manual fails this test.
    const Control* range = FindControl(DateForm(), kRange);
    ASSERT_NE(range, nullptr);
    // The figures are put together from the program's own constants, while the words and paths are
    // spelled out. No path is given for this run, and the manual must still name the usual places
    // of the file.
    for (const std::string& figure : {
             std::to_string(kHoursLimit) + " hours",
             "from " + std::to_string(kLowestRange) + " to " + std::to_string(kLastYear),
             "from " + std::to_string(range->minimum) + " to " + std::to_string(range->maximum) +
                 " (" + std::to_string(range->value) + " at first)",
             std::string("before ") + std::to_string(kFirstFactualYear),
             std::string("Theoretical"),
             std::string("Factual"),
             std::string("\"1:30:00\", \"1h 30m\" and \"90m\""),
             std::string("$XDG_DATA_HOME/tempovex/tape.csv"),
             std::string("~/.local/share/tempovex/tape.csv"),
             std::string("%APPDATA%\\Tempovex\\tape.csv"),
         }) {
        EXPECT_NE(manual.find(figure), std::string::npos) << figure;
    }
}

TEST(HelpManual, SaysWhereThisRunKeepsTheTape) {
    EXPECT_NE(HelpManual(WindowId::Tape, "/home/u/.local/share/tempovex/tape.csv")
                  .find("Here the Tape is kept in: /home/u/.local/share/tempovex/tape.csv"),
              std::string::npos);
    // An empty path stands for a run that has no file for its Tape, and the manual then says so
    // instead of naming a place.
    EXPECT_NE(HelpManual(WindowId::Tape, "").find("so the Tape is kept in memory only."),
              std::string::npos);
}

TEST(HelpForm, IsOneReadOnlyTextThatEscClosesAndThatAScreenReaderNames) {
    const Form& form = HelpForm();
    // Has to stop the test when it fails, because front() on an empty list is undefined.
    ASSERT_EQ(form.controls.size(), 1u);
    const Control& text = form.controls.front();
    EXPECT_EQ(text.kind, ControlKind::TextArea);
    EXPECT_TRUE(text.readOnly);
    EXPECT_EQ(Shown(text.spoken), "Help text");
    EXPECT_EQ(form.firstFocus, kHelpText);
    EXPECT_TRUE(form.escapeCloses);
    EXPECT_TRUE(form.remembersPlace);
    // Compares addresses: both ways of asking must lead to one and the same form, not to two equal
    // ones.
    EXPECT_EQ(&FormOf(WindowId::Help), &form);
}

}  // namespace
}  // namespace tempovex
