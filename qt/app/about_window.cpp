/*
 * Builds the About window from its form and sets its icon. The constructors differ only in where
 * the SystemAccess comes from; both end in Finish, which attaches the presenter last.
 */
#include "qt/app/about_window.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>

#include "core/app/about_form.h"
#include "core/platform/default_system.h"
#include "qt/app/program_icon.h"

namespace tempovex {

namespace {

constexpr int kIconPixels = 32;

}  // namespace

// ownSystem_ is declared before presenter_, so it exists when the presenter takes its reference
// and is destroyed after it.
frmAbout::frmAbout()
    : FormWindow(AboutForm()), ownSystem_(DefaultSystemAccess()), presenter_(view(), *ownSystem_) {
    Finish();
}

frmAbout::frmAbout(SystemAccess& system) : FormWindow(AboutForm()), presenter_(view(), system) {
    Finish();
}

frmAbout::~frmAbout() = default;

void frmAbout::Finish() {
    const QIcon icon =
        QApplication::windowIcon().isNull() ? ProgramIcon() : QApplication::windowIcon();
    setWindowIcon(icon);
    qobject_cast<QLabel*>(Control("picIcon"))->setPixmap(icon.pixmap(kIconPixels, kIconPixels));

    Attach(presenter_);
}

}  // namespace tempovex
