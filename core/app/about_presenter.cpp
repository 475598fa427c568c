/*
 * Turns the name of a clicked control into an action on the view or the system. AskedForHelp sees
 * the name first and ends the click when it returns true; a name that matches no control here does
 * nothing.
 */
#include "core/app/about_presenter.h"

#include "core/app/about_form.h"
#include "core/common/texts.h"
#include "core/common/version.h"
#include "core/platform/mail_link.h"
#include "core/platform/sys_info.h"

namespace tempovex {

void AboutPresenter::Click(std::string_view control) {
    if (AskedForHelp(control)) return;
    if (control == kAboutOk) cmdOKClick();
    if (control == kAboutSysInfo) cmdSysInfoClick();
    if (control == kAboutMailLink) Label3Click();
}

void AboutPresenter::cmdOKClick() {
    view().Close();
}

void AboutPresenter::cmdSysInfoClick() {
    StartSysInfo();
}

void AboutPresenter::StartSysInfo() {
    // The box is shown only when no program could be started.
    if (FindAndStartSysInfo(system_)) return;
    view().ShowBox(BoxIcon::None, kApplicationTitle, Text(TextId::SysInfoUnavailable));
}

void AboutPresenter::Label3Click() {
    system_.OpenLink(MailLink(kFeedbackAddress), view().NativeHandle());
}

}  // namespace tempovex
