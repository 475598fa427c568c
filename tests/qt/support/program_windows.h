// The program's windows as a test opens them: one desktop, as the program
// has, on a system of the test's (by default the program's own) with the
// Tape in the test's data folder or in a file of the test's. A window is
// opened by its id through the window set, and every window still open
// goes with the desktop.
#pragma once

#include <QString>
#include <memory>

#include "core/common/window_set.h"
#include "core/platform/system_access.h"
#include "core/platform/tape_file.h"
#include "qt/app/qt_desktop.h"
#include "qt/common/form_window.h"

namespace tempovex::testing {

// The window whose form has that name ("Main", "frmAbout", "Tape"); a name
// no form has stops the test.
WindowId WindowNamed(const QString& name);

class ProgramWindows {
  public:
    // With the program's own system; the Tape in the test's data folder
    // unless tapeFile is given.
    explicit ProgramWindows(std::unique_ptr<TapeFile> tapeFile = nullptr);
    explicit ProgramWindows(SystemAccess& system, std::unique_ptr<TapeFile> tapeFile = nullptr);
    ~ProgramWindows();

    // Opens the window, or brings it to the front, and returns it.
    FormWindow& Open(WindowId id);
    // The open window of that id, or nullptr.
    FormWindow* Window(WindowId id) const { return desktop_.Window(id); }
    QtDesktop& desktop() { return desktop_; }
    TapeBook& tape() { return desktop_.tape(); }

  private:
    std::unique_ptr<SystemAccess> ownSystem_;
    QtDesktop desktop_;
};

}  // namespace tempovex::testing
