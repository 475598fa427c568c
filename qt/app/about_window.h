// frmAbout: names the program and its version, carries the credit line and
// the feedback mail link, and starts the system information program.
#pragma once

#include <QDialog>
#include <memory>

#include "core/platform/system_access.h"

class QLabel;
class QPushButton;

namespace tempovex {

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    // On the system the program runs on.
    frmAbout();
    // On the given system, which must outlive the window.
    explicit frmAbout(SystemAccess& system);
    ~frmAbout() override;

    void StartSysInfo();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Build();
    void cmdOKClick();
    void cmdSysInfoClick();
    void Label3Click();

    std::unique_ptr<SystemAccess> ownSystem_;
    SystemAccess& system_;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace tempovex
