// The facts about the Gregorian calendar behind the Date Analysis window's
// results: why years before 1583 are only theoretical, how long the months
// are, and that leap years and centuries are taken into account. Built from
// its form, with a calendar leaf as its icon.
#pragma once

#include "core/dates/information_presenter.h"
#include "qt/common/form_window.h"

namespace tempovex {

class Information : public FormWindow {
    Q_OBJECT
  public:
    Information();

  private:
    InformationPresenter presenter_;
};

}  // namespace tempovex
