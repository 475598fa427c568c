// Main's menus and the fraction-section toggle, through a recording window.
#include "core/app/main_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/main_form.h"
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
    MainPresenter presenter{view, windows};
};

// The controls of the fraction section that Tab reaches.
const std::vector<std::string> kFractionStops = {
    "Text1",     "Option1", "Option2", "Command9", "Command8", "Text2",
    "Text3",     "Text4",   "Text5",   "Text6",    "Text7",    "Command11",
    "Command12", "Text8",   "Option3", "Option4",  "Option5"};

TEST(MainPresenter, TheMenusOpenOneCopyOfEachWindowAndExitEnds) {
    Fixture f;
    for (const char* entry : {"DAEItem", "StdMilItem", "mnuAboutItem", "DAEItem"}) {
        f.presenter.Click(entry);
    }
    EXPECT_EQ(f.desktop.built,
              (std::vector<WindowId>{WindowId::Date, WindowId::StdMil, WindowId::About}));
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
}

}  // namespace
}  // namespace tempovex
