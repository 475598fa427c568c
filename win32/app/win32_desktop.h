// The Win32 side of the window set: builds each window from its form with
// its presenter, brings a shown one to the front, and closes them all on
// Exit. One set serves the whole program, so there is one copy of each
// window however many windows ask for it. The program ends when its last
// window has closed.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/presenter.h"
#include "core/common/window_set.h"
#include "core/platform/system_access.h"
#include "core/tape/tape_book.h"
#include "win32/common/form_window.h"
#include "win32/platform/registry_settings.h"
#include "win32/platform/tape_file.h"

namespace tempovex {

class Win32Desktop : public Desktop {
  public:
    // system serves the About window and must outlive the desktop.
    // lastClosed runs once no window is left; by default it ends the message
    // loop. The Tape is kept in tapeFolder, by default the user's data
    // folder.
    explicit Win32Desktop(SystemAccess& system, std::function<void()> lastClosed = {},
                          const std::string& tapeFolder = {});
    ~Win32Desktop() override;
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;

    WindowSet& windows() { return windows_; }
    // The open window of that id, or nullptr.
    FormWindow* Window(WindowId id) const;
    Presenter* PresenterOf(WindowId id) const;

    void Build(WindowId id) override;
    void Raise(WindowId id) override;
    void Quit() override;

  private:
    struct Open {
        // The presenter holds the window as its view: it goes first.
        std::unique_ptr<FormWindow> window;
        std::unique_ptr<Presenter> presenter;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Closed(WindowId id);
    void Release();
    void PollTape();

    SystemAccess& system_;
    // What Main remembers from one run to the next.
    RegistrySettings settings_;
    std::function<void()> lastClosed_;
    // The Tape lasts from one run to the next in the user's data folder.
    Win32TapeFile tapeFile_;
    // Read on a thread of its own while the first window shows.
    TapeBook tape_{tapeFile_, kTapeLimit, TapeStart::Later};
    WindowSet windows_{*this};
    std::array<Open, static_cast<std::size_t>(WindowId::kCount)> open_;
    // Closed windows whose objects wait until no call of theirs runs.
    std::vector<Open> closed_;
    // The window whose user event is being handled: a window it opens
    // opens over it.
    HWND acting_ = nullptr;
    // A message-only window: closed windows are released from its queue.
    HWND releaser_ = nullptr;
};

}  // namespace tempovex
