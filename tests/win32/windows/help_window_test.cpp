// The Help window: F1 in Main opens it at the calculator's part, Contents in
// the Date Analysis window turns it to that window's, F1 in the windows
// without a Help menu to theirs; its text scrolls.
#include <gtest/gtest.h>

#include <string>

#include "tests/win32/windows/support/window_test.h"

namespace tempovex::testing {
namespace {

class HelpWindow : public WindowTest {
  protected:
    std::string HelpText() { return desktop.Window(WindowId::Help)->Text("HelpText"); }
};

bool StartsWith(const std::string& text, std::string_view start) {
    return text.compare(0, start.size(), start) == 0;
}

TEST_F(HelpWindow, F1InMainOpensItAtTheCalculator) {
    HWND main = Open(WindowId::Main);
    SetFocus(Find(main, "Display(0)"));
    Press(GetFocus(), VK_F1);
    Pump();
    HWND help = FindWindowNamed("Help");
    ASSERT_TRUE(help);
    EXPECT_EQ(Text(help), "Tempovex v2 Help");
    HWND text = Find(help, "HelpText");
    EXPECT_EQ(GetFocus(), text);
    // The edit control's lines end in CR LF; the view gives the text back
    // as the program wrote it.
    EXPECT_TRUE(StartsWith(Text(text), "Time Calculator\r\n\r\n"));
    EXPECT_TRUE(StartsWith(HelpText(), "Time Calculator\n\n"));
    EXPECT_NE(HelpText().find("999 hours"), std::string::npos);
    // Longer than its box: the text scrolls.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    ASSERT_TRUE(GetScrollInfo(text, SB_VERT, &info));
    EXPECT_GT(info.nMax - info.nMin + 1, static_cast<int>(info.nPage));
}

TEST_F(HelpWindow, ContentsInTheDateWindowTurnsItToThatWindowsPart) {
    HWND main = Open(WindowId::Main);
    Choose(main, desktop.Window(WindowId::Main)->EntryCommand("mnuContentsItem"));
    HWND help = FindWindowNamed("Help");
    ASSERT_TRUE(help);
    HWND date = Open(WindowId::Date);
    Choose(date, desktop.Window(WindowId::Date)->EntryCommand("mnuContentsItem"));
    EXPECT_EQ(FindWindowNamed("Help"), help);
    EXPECT_TRUE(StartsWith(HelpText(), "Date Analysis\n\n"));
    EXPECT_TRUE(TakeBoxes().empty());
}

// The windows with no Help menu take F1 too, from their first focus.
TEST_F(HelpWindow, F1InAWindowWithoutAHelpMenuOpensItsOwnPart) {
    struct Case {
        WindowId window;
        const char* first;
    };
    const Case cases[] = {
        {WindowId::Information, "Information\n\n"},
        {WindowId::StdMil, "Standard\\Military Time Converter\n\n"},
        {WindowId::Tape, "Tape\n\n"},
        {WindowId::About, "About\n\n"},
    };
    Open(WindowId::Main);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        HWND asking = Open(c.window);
        SetForegroundWindow(asking);
        Pump();
        Press(GetFocus() ? GetFocus() : asking, VK_F1);
        Pump();
        ASSERT_TRUE(FindWindowNamed("Help"));
        EXPECT_TRUE(StartsWith(HelpText(), c.first)) << HelpText();
        EXPECT_TRUE(TakeBoxes().empty());
    }
}

}  // namespace
}  // namespace tempovex::testing
