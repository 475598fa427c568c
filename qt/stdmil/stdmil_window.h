// StdMil: the Standard\Military Time Converter window, built from its form;
// every handler is the presenter's.
#pragma once

#include "core/stdmil/stdmil_presenter.h"
#include "qt/common/form_window.h"

namespace tempovex {

class StdMil : public FormWindow {
    Q_OBJECT
  public:
    StdMil();

  private:
    StdMilPresenter presenter_;
};

}  // namespace tempovex
