// The About window's handlers on a system held in memory: which program is
// started, which link is opened for which window, and the box when the
// system information program cannot be found or started.
#include "core/app/about_presenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/app/about_form.h"
#include "core/common/version.h"
#include "core/platform/mail_link.h"
#include "core/platform/memory_system.h"
#include "core/platform/sys_info.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

// A window with a handle of its own, so that the owner handed to the system
// is seen to be this window's.
class HandledView : public RecordingView {
  public:
    // The link test expects this exact value beside the mail link, so the presenter has to pass on
    // what NativeHandle() of its own view returns.
    static constexpr std::uintptr_t kHandle = 0x5A17;
    using RecordingView::RecordingView;
    std::uintptr_t NativeHandle() const override { return kHandle; }
};

// One string serves as the registered path, the start that is allowed and the start that is
// expected, so the path has to reach the system unchanged.
const std::string kPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// The presenter is built from the other two members, so it stands last: members are made in this
// order and destroyed in reverse, and the view and the system outlive it.
struct Fixture {
    HandledView view{AboutForm()};
    MemorySystem system;
    AboutPresenter presenter{view, system};
};

TEST(AboutPresenter, OkClosesTheWindowAndAsksNothingOfTheSystem) {
    Fixture f;
    f.presenter.Click("cmdOK");
    EXPECT_TRUE(f.view.Closed());
    EXPECT_TRUE(f.view.TakeBoxes().empty());
    EXPECT_TRUE(f.system.StartsTried().empty());
    EXPECT_TRUE(f.system.LinksOpened().empty());
}

TEST(AboutPresenter, TheAddressOpensTheFeedbackMailForThisWindow) {
    Fixture f;
    f.presenter.Click("Label3");
    // Comparing the whole list checks three things at once: one link and no second, its address,
    // and the window that owns it.
    EXPECT_EQ(f.system.LinksOpened(), (std::vector<MemorySystem::OpenedLink>{
                                          {MailLink(kFeedbackAddress), HandledView::kHandle}}));
    EXPECT_FALSE(f.view.Closed());
    EXPECT_TRUE(f.view.TakeBoxes().empty());
    EXPECT_TRUE(f.system.StartsTried().empty());
}

// One state of the system before the click, and what the click must lead to.
struct SysInfoCase {
    const char* name;
    std::function<void(MemorySystem&)> setUp;
    // Counts attempts, not successes: the row FailsToStart expects the path here and the box as
    // well.
    std::vector<std::string> startsTried;
    bool unavailable;  // the box
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by its name instead
// of its raw bytes.
void PrintTo(const SysInfoCase& row, std::ostream* out) {
    *out << row.name;
}

class SysInfoTest : public ::testing::TestWithParam<SysInfoCase> {};

// Found and started: nothing more. Every way of failing ends in the same
// plain box, once, titled with the program's name; the window stays open.
TEST_P(SysInfoTest, StartsTheProgramOrSaysItIsUnavailable) {
    const SysInfoCase& row = GetParam();
    Fixture f;
    // Has to come before the click, since the handler looks the program up while it is being
    // clicked.
    row.setUp(f.system);

    f.presenter.Click("cmdSysInfo");

    EXPECT_EQ(f.system.StartsTried(), row.startsTried);
    // Stays empty for the row that starts the program, so the one comparison below covers both no
    // box and exactly one.
    std::vector<RecordedBox> expected;
    if (row.unavailable) {
        expected.push_back(
            {BoxIcon::None, "Tempovex v2", "System Information Is Unavailable At This Time"});
    }
    EXPECT_EQ(f.view.TakeBoxes(), expected);
    EXPECT_FALSE(f.view.Closed());
    EXPECT_TRUE(f.system.LinksOpened().empty());
    // Each key opened during the lookup is closed again, on the failing ways out as well.
    EXPECT_EQ(f.system.OpenKeyCount(), 0u);
}

// The last argument makes each row's name the end of its test's name, so a name must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lookups, SysInfoTest,
    ::testing::Values(SysInfoCase{"Started",
                                  [](MemorySystem& s) {
                                      s.Registry().SetText(kHkeyLocalMachine, kSysInfoPathKey,
                                                           kSysInfoPathValue, kPath);
                                      s.AllowStart(kPath);
                                  },
                                  {kPath},
                                  false},
                      SysInfoCase{"NothingRegistered", [](MemorySystem&) {}, {}, true},
                      SysInfoCase{"FailsToStart",
                                  [](MemorySystem& s) {
                                      // Registered as in the first row but without AllowStart, so
                                      // the start is tried and refused.
                                      s.Registry().SetText(kHkeyLocalMachine, kSysInfoPathKey,
                                                           kSysInfoPathValue, kPath);
                                  },
                                  {kPath},
                                  true},
                      SysInfoCase{"PathWithoutData",
                                  [](MemorySystem& s) {
                                      // The value exists as a string type but holds no bytes. No
                                      // start may be tried with such an empty path.
                                      s.Registry().SetValue(kHkeyLocalMachine, kSysInfoPathKey,
                                                            kSysInfoPathValue, kRegSz, {});
                                  },
                                  {},
                                  true},
                      SysInfoCase{"FolderWithoutTheProgram",
                                  [](MemorySystem& s) {
                                      // Only the folder is registered here, and the program is not
                                      // in it, so the click ends before any start is tried.
                                      s.Registry().SetText(kHkeyLocalMachine, kSysInfoFolderKey,
                                                           kSysInfoFolderValue, "C:\\x");
                                  },
                                  {},
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tempovex
