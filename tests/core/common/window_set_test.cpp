// One copy of each window: built on first opening, raised when opened
// again, built afresh once closed; Exit ends the program.
#include "core/common/window_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tempovex {
namespace {

// Notes each call in order as text instead of showing windows, so a test can compare the whole
// sequence at once.
struct RecordingDesktop : Desktop {
    std::vector<std::string> calls;
    void Build(WindowId id) override { calls.push_back("Build " + Name(id)); }
    void Raise(WindowId id) override { calls.push_back("Raise " + Name(id)); }
    void Quit() override { calls.push_back("Quit"); }
    static std::string Name(WindowId id) { return std::to_string(static_cast<int>(id)); }
};

TEST(WindowSet, BuildsOnceRaisesAfterAndBuildsAfreshOnceClosed) {
    RecordingDesktop desktop;
    WindowSet windows(desktop);
    windows.Open(WindowId::Date);
    windows.Open(WindowId::Date);
    windows.Open(WindowId::About);
    // Reporting a window closed makes no call on the desktop; it only makes the next Open build
    // again, where it would otherwise raise.
    windows.Closed(WindowId::Date);
    EXPECT_FALSE(windows.IsOpen(WindowId::Date));
    EXPECT_TRUE(windows.IsOpen(WindowId::About));
    windows.Open(WindowId::Date);
    // Date and About are still open here, yet the expected calls end with a single "Quit" and
    // nothing for either window.
    windows.Exit();
    const std::string date = RecordingDesktop::Name(WindowId::Date);
    const std::string about = RecordingDesktop::Name(WindowId::About);
    EXPECT_EQ(desktop.calls, (std::vector<std::string>{"Build " + date, "Raise " + date,
                                                       "Build " + about, "Build " + date, "Quit"}));
}

}  // namespace
}  // namespace tempovex
