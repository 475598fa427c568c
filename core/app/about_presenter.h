// The About window's handlers: OK closes it, System Info starts the system
// information program, the address opens the feedback mail link.
#pragma once

#include <string_view>

#include "core/common/presenter.h"
#include "core/platform/system_access.h"

namespace tempovex {

class AboutPresenter : public Presenter {
  public:
    AboutPresenter(View& view, SystemAccess& system) : Presenter(view), system_(system) {}

    void Click(std::string_view control) override;

    void cmdOKClick();
    void cmdSysInfoClick();
    void Label3Click();
    void StartSysInfo();

  private:
    SystemAccess& system_;
};

}  // namespace tempovex
