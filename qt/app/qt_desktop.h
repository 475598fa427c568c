// The Qt side of the window set: builds each window by its id, brings a
// shown one to the front, and ends the program on Exit. Main and Date each
// keep one for the windows they open; Main's also opens the Tape window on
// Main's Tape.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "core/common/window_set.h"
#include "core/tape/tape_book.h"

namespace tempovex {

class QtDesktop : public Desktop {
  public:
    // opener is the window that opens the others: a window that opens over
    // its owner opens over it, and the set lives no longer than it. tape is
    // what the Tape window shows; a set without one opens no Tape window.
    explicit QtDesktop(QWidget* opener, TapeBook* tape = nullptr) : opener_(opener), tape_(tape) {}

    WindowSet& windows() { return windows_; }
    QWidget* Window(WindowId id) const { return open_[static_cast<std::size_t>(id)]; }

    void Build(WindowId id) override;
    void Raise(WindowId id) override;
    void Quit() override;

  private:
    QWidget* opener_;
    TapeBook* tape_;
    WindowSet windows_{*this};
    std::array<QPointer<QWidget>, static_cast<std::size_t>(WindowId::kCount)> open_;
};

}  // namespace tempovex
