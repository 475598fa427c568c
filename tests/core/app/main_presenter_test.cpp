// Main's menus and the fraction-section toggle, through a recording window.
#include "core/app/main_presenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/main_form.h"
#include "core/common/form.h"
#include "core/common/language_choice.h"
#include "core/platform/memory_tape_file.h"
#include "core/platform/settings.h"
#include "core/tape/tape_book.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

struct RecordingDesktop : Desktop {
    std::vector<WindowId> built;
    int raised = 0;
    int quits = 0;
    void Build(WindowId id) override { built.push_back(id); }
    void Raise(WindowId) override { ++raised; }
    void Quit() override { ++quits; }
};

struct Fixture {
    testing::RecordingView view{MainForm()};
    RecordingDesktop desktop;
    WindowSet windows{desktop};
    MemoryTapeFile file;
    TapeBook tape{file};
    MemorySettings settings;
    MainPresenter presenter{view, windows, tape, settings};
};

// The controls of the fraction section that Tab reaches.
const std::vector<std::string> kFractionStops = {
    "Text1",     "Option1", "Option2", "Command9", "Command8", "Text2",
    "Text3",     "Text4",   "Text5",   "Text6",    "Text7",    "Command11",
    "Command12", "Text8",   "Option3", "Option4",  "Option5"};

TEST(MainPresenter, TheMenusOpenOneCopyOfEachWindowAndExitEnds) {
    Fixture f;
    for (const char* entry : {"DAEItem", "StdMilItem", "mnuAboutItem", "TapeItem", "DAEItem"}) {
        f.presenter.Click(entry);
    }
    EXPECT_EQ(f.desktop.built, (std::vector<WindowId>{WindowId::Date, WindowId::StdMil,
                                                      WindowId::About, WindowId::Tape}));
    EXPECT_EQ(f.desktop.raised, 1);
    f.presenter.Click("mnuExitItem");
    EXPECT_EQ(f.desktop.quits, 1);
}

TEST(MainPresenter, HidingTheFractionSectionNarrowsMainAndTakesItOutOfTheTabOrder) {
    Fixture f;
    ASSERT_EQ(kFractionStops.size(), 17u);
    f.view.Type("Text1", "1.5");
    f.presenter.Click("HFCItem");
    EXPECT_TRUE(f.view.Checked("HFCItem"));
    EXPECT_EQ(f.view.OuterWidth(), kNarrowOuterWidth);
    for (const std::string& name : kFractionStops) {
        EXPECT_FALSE(f.view.State(name).tabStop) << name;
        EXPECT_TRUE(f.view.State(name).enabled) << name;
    }
    // Contents stay.
    EXPECT_EQ(f.view.Text("Text1"), "1.5");
    f.presenter.Click("HFCItem");
    EXPECT_FALSE(f.view.Checked("HFCItem"));
    EXPECT_EQ(f.view.OuterWidth(), kWideOuterWidth);
    for (const std::string& name : kFractionStops) EXPECT_TRUE(f.view.State(name).tabStop) << name;
}

// One run of the program's Main on settings that outlast it.
struct MainRun {
    explicit MainRun(Settings& settings) : presenter{view, windows, tape, settings} {}
    testing::RecordingView view{MainForm()};
    RecordingDesktop desktop;
    WindowSet windows{desktop};
    MemoryTapeFile file;
    TapeBook tape{file};
    MainPresenter presenter;
};

// Main opens with the fraction section as the user last left it: the
// presenter keeps the choice, and reads it back as Main loads.
TEST(MainPresenter, OpensWithTheFractionSectionAsLastLeft) {
    struct Row {
        const char* name;
        int clicks;  // on HFCItem in the run before
        std::optional<std::string> kept;
        bool hidden;
    };
    const Row rows[] = {
        {"never toggled", 0, std::nullopt, false},
        {"hidden", 1, "1", true},
        {"hidden and shown again", 2, "0", false},
    };
    for (const Row& row : rows) {
        MemorySettings settings;
        {
            MainRun before(settings);
            before.presenter.Load();
            for (int i = 0; i < row.clicks; ++i) before.presenter.Click("HFCItem");
        }
        EXPECT_EQ(settings.Read(kHideFractionSetting), row.kept) << row.name;

        MainRun next(settings);
        const int startWidth = next.view.OuterWidth();
        next.presenter.Load();
        EXPECT_EQ(next.view.Checked("HFCItem"), row.hidden) << row.name;
        EXPECT_EQ(next.view.OuterWidth(), row.hidden ? kNarrowOuterWidth : startWidth) << row.name;
        for (const std::string& stop : kFractionStops) {
            EXPECT_EQ(next.view.State(stop).tabStop, !row.hidden) << row.name << ": " << stop;
        }
        // The next toggle goes on from there.
        next.presenter.Click("HFCItem");
        EXPECT_EQ(next.view.Checked("HFCItem"), !row.hidden) << row.name;
        EXPECT_EQ(settings.Read(kHideFractionSetting), row.hidden ? "0" : "1") << row.name;
    }
}

// A kept value the program did not write shows the section, as a first
// start does.
TEST(MainPresenter, AnUnknownKeptValueShowsTheFractionSection) {
    for (const char* kept : {"", "0", "yes", "true", "2", " 1", "1\n"}) {
        Fixture f;
        f.settings.Write(kHideFractionSetting, kept);
        const int startWidth = f.view.OuterWidth();
        f.presenter.Load();
        EXPECT_FALSE(f.view.Checked("HFCItem")) << kept;
        EXPECT_EQ(f.view.OuterWidth(), startWidth) << kept;
    }
}

TEST(MainPresenter, HidingMovesTheFocusOutOfTheSectionOnly) {
    struct Case {
        const char* focused;
        const char* after;
    };
    const Case cases[] = {
        {"Text5", "Display(0)"},
        {"Option1", "Display(0)"},
        {"Display(2)", "Display(2)"},
        {"Command7", "Command7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        Fixture f;
        f.view.Focus(c.focused);
        f.presenter.Click("HFCItem");
        EXPECT_EQ(f.view.Focused(), c.after);
    }
}

TEST(MainPresenter, HandsTheToolsTheirOwnButtons) {
    Fixture f;
    f.view.Type("Display(0)", "1");
    f.view.Type("Text1", "1.75");
    f.view.Tick("Option1", true);
    f.view.Type("Text5", "1");
    f.view.Type("Text6", "30");
    f.view.Tick("Option3", true);
    for (const char* button : {"Command1", "Command5", "Command9", "Command11"}) {
        f.presenter.Click(button);
    }
    EXPECT_EQ(f.view.Text("Display(6)"), "1");
    EXPECT_EQ(f.view.Text("Text2"), "1");
    EXPECT_EQ(f.view.Text("Text3"), "45");
    EXPECT_EQ(f.view.Text("Text8"), "1.5");
    f.presenter.Click("Command8");
    EXPECT_EQ(f.view.Text("Text2"), "");
    EXPECT_EQ(f.view.Text("Text8"), "1.5");
    f.presenter.Click("Command12");
    EXPECT_EQ(f.view.Text("Text8"), "");
    EXPECT_EQ(f.view.Text("Display(6)"), "1");
    // Each tool's result is on the Tape, in the order they came.
    ASSERT_EQ(f.tape.Entries().size(), 3u);
    EXPECT_EQ(f.tape.Entries()[0].operation, "1:00:00 + 0:00:00 = 1:00:00");
    EXPECT_EQ(f.tape.Entries()[1].operation, "1.75 Hrs = 1:45:00");
    EXPECT_EQ(f.tape.Entries()[2].operation, "1:30:00 = 1.5 Hrs");
}

// The copy entries of the three tools' context menus have names of their
// own: Main hands every click to every tool.
TEST(MainPresenter, EachToolCopiesItsOwnResult) {
    Fixture f;
    f.view.Type("Display(0)", "1");
    f.presenter.Click("Command1");
    f.presenter.Click("Command5");
    f.view.Type("Text1", "1.75");
    f.view.Tick("Option1", true);
    f.presenter.Click("Command9");
    f.view.Type("Text7", "90");
    f.view.Tick("Option4", true);
    f.presenter.Click("Command11");
    const std::pair<const char*, const char*> copies[] = {
        {"CopyCalculatorResult", "1:00:00"},
        {"CopyConverterResult", "1:45:00"},
        {"CopyCreatorResult", "0:01:30"},
        {"CopyCreatorValue", "1.5"},
    };
    for (const auto& [entry, copied] : copies) {
        f.presenter.Click(entry);
        EXPECT_EQ(f.view.Clipboard(), copied) << entry;
    }
}

// Pastes into the calculator's sets and the Fraction Creator's reach their
// tools through Main; other fields paste as usual.
TEST(MainPresenter, HandsPastesToTheTools) {
    Fixture f;
    EXPECT_TRUE(f.presenter.Paste("Display(3)", "0:45:30"));
    EXPECT_EQ(f.view.Text("Display(5)"), "30");
    EXPECT_TRUE(f.presenter.Paste("Text6", "2h"));
    EXPECT_EQ(f.view.Text("Text5"), "2");
    // The converter's value holds one number.
    EXPECT_TRUE(f.presenter.Paste("Text1", "1:30:00"));
    EXPECT_EQ(f.view.Text("Text1"), "");
    EXPECT_EQ(f.view.Beeps(), 1);
    EXPECT_TRUE(f.presenter.Paste("Text1", "1.75"));
    EXPECT_EQ(f.view.Text("Text1"), "1.75");
}

// A tape file that could not be read is told of once, as Main loads.
TEST(MainPresenter, TellsOfAnUnreadableTapeFileOnceAsItLoads) {
    testing::RecordingView view{MainForm()};
    RecordingDesktop desktop;
    WindowSet windows{desktop};
    MemoryTapeFile file;
    file.SetUnreadable();
    TapeBook tape{file};
    MemorySettings settings;
    settings.Write(kHideFractionSetting, "1");
    MainPresenter presenter{view, windows, tape, settings};
    presenter.Load();
    EXPECT_TRUE(view.Checked("HFCItem"));
    const std::vector<testing::RecordedBox> boxes = view.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Tape");
    EXPECT_NE(boxes[0].text.find("tape.csv.damaged-"), std::string::npos);
    view.Type("Display(0)", "1");
    presenter.Click("Command1");
    presenter.Click("Command5");
    EXPECT_TRUE(view.TakeBoxes().empty());
}

// A notice the Tape meets later, in a tool's result, shows in Main once the
// result is in its fields.
TEST(MainPresenter, TellsOfANoticeATapeChangeMeets) {
    Fixture f;
    f.presenter.Load();
    f.file.SetBytes("spoilt");
    f.view.OnBox([&f](const testing::RecordedBox&) { EXPECT_EQ(f.view.Text("Text2"), "1"); });
    f.view.Type("Text1", "1");
    f.view.Tick("Option1", true);
    f.presenter.Click("Command9");
    const std::vector<testing::RecordedBox> boxes = f.view.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(boxes[0].title, "Tape");
    EXPECT_NE(boxes[0].text.find("tape.csv.damaged-"), std::string::npos) << boxes[0].text;
}

// Each tool of Main keeps its own step, and Ctrl+Z is the step of the tool
// where the focus is: the calculator's own step is still there after the
// converter's is used.
TEST(MainPresenter, CtrlZGoesToTheToolWithTheFocus) {
    Fixture f;
    f.view.Type("Display(0)", "7");
    f.presenter.Click("Command6");
    f.view.Type("Text1", "1.5");
    f.presenter.Click("Command8");
    f.view.Type("Text5", "2");
    f.presenter.Click("Command12");
    f.view.Focus("Command8");
    f.presenter.Click(kUndoEmptying);
    EXPECT_EQ(f.view.Text("Text1"), "1.5");
    EXPECT_EQ(f.view.Text("Display(0)"), "");
    EXPECT_EQ(f.view.Text("Text5"), "");
    f.presenter.Click(kUndoEmptying);
    EXPECT_EQ(f.view.Text("Display(0)"), "");
    f.view.Focus("Display(3)");
    f.presenter.Click(kUndoEmptying);
    EXPECT_EQ(f.view.Text("Display(0)"), "7");
    EXPECT_EQ(f.view.Text("Text5"), "");
    // A field of the creator with typing of its own takes it back first.
    f.view.Focus("Text6");
    f.view.Type("Text6", "3");
    f.presenter.Click(kUndoEmptying);
    EXPECT_EQ(f.view.Text("Text6"), "");
    EXPECT_EQ(f.view.Text("Text5"), "");
    f.presenter.Click(kUndoEmptying);
    EXPECT_EQ(f.view.Text("Text5"), "2");
}

// Options > Language keeps the choice for the next start, says so once per
// change, and checks the entry of the kept choice; a kept value that names
// no language of the program is the system's.
TEST(MainPresenter, KeepsTheLanguageChosenForTheNextStart) {
    auto checkedEntry = [](const testing::RecordingView& view) {
        std::vector<std::size_t> checked;
        for (std::size_t i = 0; i < kLanguageItems.size(); ++i) {
            if (view.Checked(kLanguageItems[i])) checked.push_back(i);
        }
        return checked;
    };
    struct Row {
        const char* name;
        std::optional<std::string> kept;
        std::size_t checked;
    };
    const Row rows[] = {
        {"never chosen", std::nullopt, 0},
        {"the system's", "system", 0},
        {"German", "de", 1},
        {"English", "en", 2},
        {"Spanish", "es", 3},
        {"French", "fr", 4},
        {"unknown", "pt", 0},
    };
    for (const Row& row : rows) {
        MemorySettings settings;
        if (row.kept) settings.Write(kLanguageSetting, *row.kept);
        MainRun run(settings);
        run.presenter.Load();
        EXPECT_EQ(checkedEntry(run.view), std::vector<std::size_t>{row.checked}) << row.name;
        EXPECT_TRUE(run.view.TakeBoxes().empty()) << row.name;
    }

    MemorySettings settings;
    MainRun run(settings);
    run.presenter.Load();
    run.presenter.Click("LanguageItem(4)");
    EXPECT_EQ(settings.Read(kLanguageSetting), "fr");
    EXPECT_EQ(checkedEntry(run.view), std::vector<std::size_t>{4});
    const std::vector<testing::RecordedBox> boxes = run.view.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Language");
    EXPECT_EQ(boxes[0].text, "The new language shows when Tempovex is started again.");
    // This run goes on in its own language.
    EXPECT_EQ(CurrentLanguage(), Language::English);
    // The same choice again changes nothing and says nothing.
    run.presenter.Click("LanguageItem(4)");
    EXPECT_TRUE(run.view.TakeBoxes().empty());
    EXPECT_EQ(checkedEntry(run.view), std::vector<std::size_t>{4});
    run.presenter.Click("LanguageItem(0)");
    EXPECT_EQ(settings.Read(kLanguageSetting), "system");
    EXPECT_EQ(run.view.TakeBoxes().size(), 1u);
    EXPECT_EQ(checkedEntry(run.view), std::vector<std::size_t>{0});
}

}  // namespace
}  // namespace tempovex
