// The Tape window, built from its form; every handler is the presenter's,
// which shows the program's one Tape as it changes.
#pragma once

#include "core/tape/tape_book.h"
#include "core/tape/tape_presenter.h"
#include "qt/common/form_window.h"

namespace tempovex {

class TapeWindow : public FormWindow {
    Q_OBJECT
  public:
    // book must outlive the window; the window opens beside owner.
    explicit TapeWindow(TapeBook& book, QWidget* owner = nullptr);

    TapePresenter& presenter() { return presenter_; }

  private:
    TapePresenter presenter_;
};

}  // namespace tempovex
