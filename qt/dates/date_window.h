// The Date Analysis window: a day, a month and a year in, the weekday, a
// "Theoretical" or "Factual" light and, when wanted, the month laid out as a
// calendar out. Built from its form; every handler is the presenter's.
#pragma once

#include "core/dates/date_presenter.h"
#include "qt/app/qt_desktop.h"
#include "qt/common/form_window.h"

namespace tempovex {

class Date : public FormWindow {
    Q_OBJECT
  public:
    // Opens centred over centreOver (the main window), which is not its
    // parent: the two windows stay independent.
    explicit Date(QWidget* centreOver = nullptr);

  private:
    // Opens the Information window for the Help menu.
    QtDesktop desktop_;
    DatePresenter presenter_;
};

}  // namespace tempovex
