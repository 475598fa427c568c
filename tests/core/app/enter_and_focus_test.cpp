// Where Enter goes from each control of every window, and where the focus
// goes after a tool refuses its input, driven through each window's own
// presenter and a recording window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/windows.h"
#include "core/platform/memory_system.h"
#include "core/platform/memory_tape_file.h"
#include "core/platform/settings.h"
#include "core/tape/tape_book.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

struct NoDesktop : Desktop {
    void Build(WindowId) override {}
    void Raise(WindowId) override {}
    void Quit() override {}
};

// One window of the program with its presenter, as a front end builds it.
struct Window {
    explicit Window(WindowId id) : windowId(id), view(FormOf(id)) {
        presenter = MakePresenter(id, view, windows, system, tape, settings);
        presenter->Load();
    }

    // "Year=2024" types into a field, "Day#28" chooses a list's entry,
    // "+Option1" chooses an option; any other step is a click of the control
    // of that name, which takes the focus as a click does.
    void Do(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            const std::size_t equals = step.find('=');
            const std::size_t hash = step.find('#');
            if (equals != std::string::npos) {
                view.Type(step.substr(0, equals), step.substr(equals + 1));
            } else if (hash != std::string::npos) {
                view.Choose(step.substr(0, hash), std::stoi(step.substr(hash + 1)));
            } else if (step.front() == '+') {
                view.Tick(step.substr(1), true);
            } else {
                view.Focus(step);
                presenter->Click(step);
            }
        }
    }
    // Enter with the focus on control, as both front ends hand it on.
    void Enter(std::string_view control) {
        view.Focus(control);
        const std::string_view target = EnterTarget(FormOf(windowId), control);
        if (!target.empty()) presenter->Click(target);
    }
    WindowId windowId = WindowId::Main;
    RecordingView view;
    NoDesktop desktop;
    WindowSet windows{desktop};
    MemorySystem system;
    MemoryTapeFile file;
    TapeBook tape{file};
    MemorySettings settings;
    std::unique_ptr<Presenter> presenter;
};

struct EnterCase {
    WindowId window;
    const char* focused;
    const char* presses;  // empty: nothing
};

TEST(EnterTarget, PressesTheButtonOfTheFocusedControlsOwnTool) {
    const EnterCase cases[] = {
        // Main's three tools: each field its own tool's button.
        {WindowId::Main, "Display(0)", "Command5"},
        {WindowId::Main, "Display(5)", "Command5"},
        {WindowId::Main, "Display(9)", "Command5"},
        {WindowId::Main, "Text1", "Command9"},
        {WindowId::Main, "Text5", "Command11"},
        {WindowId::Main, "Text7", "Command11"},
        // A result is read, not worked: Enter there makes no second entry.
        {WindowId::Main, "Display(6)", ""},
        {WindowId::Main, "Text4", ""},
        {WindowId::Main, "Text8", ""},
        {WindowId::Main, "Option1", ""},
        {WindowId::Main, "Command8", "Command8"},
        // Standard\Military: each side's field its side's Convert.
        {WindowId::StdMil, "Text1", "Command1"},
        {WindowId::StdMil, "Text2", "Command1"},
        {WindowId::StdMil, "Text4", "Command3"},
        {WindowId::StdMil, "Text3", ""},
        {WindowId::StdMil, "Text5", ""},
        {WindowId::StdMil, "Option2", ""},
        {WindowId::StdMil, "Command4", "Command4"},
        // Date keeps its default button, but for a focused button.
        {WindowId::Date, "Year", "Analyze"},
        {WindowId::Date, "Day", "Analyze"},
        {WindowId::Date, "DisplayCalendar", "Analyze"},
        {WindowId::Date, "Clear", "Clear"},
        // About: the focused link opens, as Space and a click do.
        {WindowId::About, "Label3", "Label3"},
        {WindowId::About, "cmdSysInfo", "cmdSysInfo"},
        {WindowId::About, "", "cmdOK"},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(std::string(FormOf(c.window).name) + " " + c.focused);
        EXPECT_EQ(EnterTarget(FormOf(c.window), c.focused), c.presses);
    }
}

TEST(EnterTarget, InAFieldWorksItsTool) {
    Window main(WindowId::Main);
    main.Do({"Display(0)=1", "Display(1)=30", "Command1", "Display(3)=0", "Display(4)=45"});
    main.Enter("Display(4)");
    EXPECT_EQ(main.view.Text("Display(6)"), "2");
    EXPECT_EQ(main.view.Text("Display(7)"), "15");
    main.Do({"Text1=1.5", "+Option1"});
    main.Enter("Text1");
    EXPECT_EQ(main.view.Text("Text2"), "1");
    EXPECT_EQ(main.view.Text("Text3"), "30");
    main.Do({"Text5=1", "Text6=30", "+Option3"});
    main.Enter("Text6");
    EXPECT_EQ(main.view.Text("Text8"), "1.5");
    // A result each, and no more.
    EXPECT_EQ(main.tape.Entries().size(), 3u);

    Window stdmil(WindowId::StdMil);
    stdmil.Do({"Text1=3", "Text2=45", "+Option2", "Text4=0930"});
    stdmil.Enter("Text2");
    EXPECT_EQ(stdmil.view.Text("Text3"), "1545");
    EXPECT_EQ(stdmil.view.Text("Text5"), "");
    stdmil.Enter("Text4");
    EXPECT_EQ(stdmil.view.Text("Text5"), "9:30 AM");
    EXPECT_TRUE(main.view.TakeBoxes().empty());
    EXPECT_TRUE(stdmil.view.TakeBoxes().empty());
}

TEST(EnterTarget, OnTheMailLinkOpensItAndLeavesAboutOpen) {
    Window about(WindowId::About);
    about.Enter("Label3");
    ASSERT_EQ(about.system.LinksOpened().size(), 1u);
    EXPECT_FALSE(about.view.Closed());
    about.Enter("cmdOK");
    EXPECT_TRUE(about.view.Closed());
    EXPECT_EQ(about.system.LinksOpened().size(), 1u);
}

struct FocusCase {
    const char* name;
    WindowId window;
    std::vector<std::string> steps;  // the last presses the refusing button
    const char* focus;               // where the focus is once the box is closed
};

TEST(RefusalFocus, GoesToTheFieldAtFaultOnceTheBoxIsClosed) {
    const FocusCase cases[] = {
        // Refusals that clear: the first field emptied.
        {"calculator fraction",
         WindowId::Main,
         {"Display(0)=1.5", "Command1", "Command5"},
         "Display(0)"},
        {"calculator negative second set",
         WindowId::Main,
         {"Display(0)=1", "Command1", "Display(5)=-1", "Command5"},
         "Display(0)"},
        {"calculator divide by zero",
         WindowId::Main,
         {"Display(0)=1", "Command4", "Display(9)=0", "Command5"},
         "Display(0)"},
        // The fields stay: the second set, the larger, is to be mended.
        {"calculator negative result",
         WindowId::Main,
         {"Display(0)=1", "Command2", "Display(3)=2", "Command5"},
         "Display(3)"},
        {"converter negative", WindowId::Main, {"Text1=-1", "Command9"}, "Text1"},
        {"converter excess", WindowId::Main, {"Text1=1000", "+Option1", "Command9"}, "Text1"},
        {"converter no unit", WindowId::Main, {"Text1=1", "Command9"}, "Option1"},
        {"creator no unit", WindowId::Main, {"Text5=1", "Command11"}, "Option3"},
        {"creator fraction", WindowId::Main, {"Text6=1.5", "+Option4", "Command11"}, "Text5"},
        {"creator negative seconds",
         WindowId::Main,
         {"Text7=-1", "+Option5", "Command11"},
         "Text5"},
        {"standard negative minutes",
         WindowId::StdMil,
         {"Text1=3", "Text2=-5", "+Option1", "Command1"},
         "Text1"},
        {"standard hour", WindowId::StdMil, {"Text1=13", "+Option1", "Command1"}, "Text1"},
        {"standard minutes",
         WindowId::StdMil,
         {"Text1=3", "Text2=75", "+Option1", "Command1"},
         "Text2"},
        {"standard no meridiem", WindowId::StdMil, {"Text1=3", "Command1"}, "Option1"},
        {"military not a time", WindowId::StdMil, {"Text4=abc", "Command3"}, "Text4"},
        {"military past the day", WindowId::StdMil, {"Text4=2400", "Command3"}, "Text4"},
        // Date: the first control put back.
        {"date out of range", WindowId::Date, {"Year=5000", "Analyze"}, "Year"},
        {"date 29 February", WindowId::Date, {"Day#28", "Month#1", "Year=2023", "Analyze"}, "Day"},
        {"date 30 February", WindowId::Date, {"Day#29", "Month#1", "Year=2024", "Analyze"}, "Day"},
        {"date 31 April", WindowId::Date, {"Day#30", "Month#3", "Year=2024", "Analyze"}, "Day"},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        Window w(c.window);
        w.view.OnBox([&](const RecordedBox&) {
            // Behind the open box nothing has moved yet.
            EXPECT_EQ(w.view.Focused(), c.steps.back());
        });
        w.Do(c.steps);
        ASSERT_EQ(w.view.TakeBoxes().size(), 1u);
        EXPECT_EQ(w.view.Focused(), c.focus);
    }
}

}  // namespace
}  // namespace tempovex
