// The Qt side of the window set: builds each window from its form with its
// presenter, brings a shown one to the front, and ends the program on Exit.
// One set serves the whole program, so there is one copy of each window
// however many windows ask for it. It keeps the program's one Tape, in the
// user's data folder: read beside the first picture, polled while the
// program runs, written out as the set goes. The program ends when its last
// window has closed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "core/common/presenter.h"
#include "core/common/window_set.h"
#include "core/platform/system_access.h"
#include "core/platform/tape_file.h"
#include "core/tape/tape_book.h"
#include "qt/common/form_window.h"
#include "qt/platform/settings_store.h"

namespace tempovex {

class QtDesktop : public Desktop {
  public:
    // system serves the About window and must outlive the desktop. The Tape
    // is kept in tapeFile, by default tape.csv in the user's data folder.
    explicit QtDesktop(SystemAccess& system, std::unique_ptr<TapeFile> tapeFile = nullptr);
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    WindowSet& windows() { return windows_; }
    TapeBook& tape() { return tape_; }
    // The open window of that id, or nullptr.
    FormWindow* Window(WindowId id) const { return open_[static_cast<std::size_t>(id)]; }
    Presenter* PresenterOf(WindowId id) const;

    void Build(WindowId id) override;
    void Raise(WindowId id) override;
    void Quit() override;

  private:
    void PollTape();
    void SendIcon();
    // The window whose user event is being handled, if any.
    QWidget* Acting() const;

    SystemAccess& system_;
    // What Main remembers from one run to the next.
    QtSettings settings_;
    // What the windows, the poll and the reading thread report to; it goes
    // last, once the book no longer reads.
    QObject events_;
    std::unique_ptr<TapeFile> tapeFile_;
    // Read on a thread of its own while the first window shows.
    TapeBook tape_;
    QTimer poll_;
    WindowSet windows_{*this};
    std::array<QPointer<FormWindow>, static_cast<std::size_t>(WindowId::kCount)> open_;
    // The windows whose user events are being handled, the innermost last
    // (a box one shows lets another window's events in).
    std::vector<QPointer<QWidget>> acting_;
    // The program's icon goes to the window system after the first picture.
    bool iconPending_ = true;
};

}  // namespace tempovex
