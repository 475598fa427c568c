// frmAbout: names the program and its version, carries the credit line and
// the feedback mail link, and starts the system information program. Built
// from its form; every handler is the presenter's. What stays here is what
// only Qt can do: the icon's picture and fitting the long texts of the
// build's settings into their labels.
#pragma once

#include <memory>

#include "core/app/about_presenter.h"
#include "core/platform/system_access.h"
#include "qt/common/form_window.h"

namespace tempovex {

class frmAbout : public FormWindow {
    Q_OBJECT
  public:
    // On the system the program runs on.
    frmAbout();
    // On the given system, which must outlive the window.
    explicit frmAbout(SystemAccess& system);
    ~frmAbout() override;

  private:
    void Finish();

    std::unique_ptr<SystemAccess> ownSystem_;
    AboutPresenter presenter_;
};

}  // namespace tempovex
