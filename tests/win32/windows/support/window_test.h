// The fixture of every window test: a fresh window set on a system held in
// memory and an empty Tape of its own, no window's remembered place, the
// windows opened through it as the program opens them, and at the end every
// window closed and no message box left that the test did not take.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/window_set.h"
#include "core/platform/memory_system.h"
#include "tests/win32/windows/support/box_watcher.h"
#include "tests/win32/windows/support/window_driver.h"
#include "win32/app/win32_desktop.h"

namespace tempovex::testing {

// Forgets every window's remembered place and Main's kept settings, so that
// each test's windows open where and as their forms say, whatever an
// earlier test left.
struct ForgottenPlaces {
    ForgottenPlaces();
};

class WindowTest : public ::testing::Test {
  protected:
    // Opens the window (or raises it) and returns its handle.
    HWND Open(WindowId id);
    // The boxes seen since the last call.
    std::vector<SeenBox> TakeBoxes() { return Boxes().Take(); }

    void TearDown() override;

    ForgottenPlaces places;
    MemorySystem system;
    bool lastClosed = false;
    FreshFolder data;
    Win32Desktop desktop{system, [this] { lastClosed = true; }, data.Path()};
};

}  // namespace tempovex::testing

namespace tempovex::testing {

// Steps a user takes in a window, in order: "Display(0):1" types 1 into
// Display(0); "Ctrl+Z" presses the key where the focus is; any other step
// clicks the control of that name.
void Do(HWND window, const std::vector<std::string>& steps);
// The texts of the named controls.
std::vector<std::string> Texts(HWND window, const std::vector<std::string>& names);
bool Checked(HWND control);
bool Shown(HWND control);

// One warning box with the text, the title and only OK.
void ExpectOneWarning(const std::vector<SeenBox>& boxes, std::string_view text,
                      std::string_view title = "Reminder");

}  // namespace tempovex::testing
