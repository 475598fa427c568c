#include "core/stdmil/stdmil_presenter.h"

#include <string>
#include <variant>

#include "core/common/texts.h"
#include "core/duration/field_paste.h"
#include "core/stdmil/stdmil_form.h"
#include "core/stdmil/stdmil_rules.h"

namespace tempovex {

void StdMilPresenter::Click(std::string_view control) {
    if (control == kToMilitary) Command1Click();
    if (control == kClearStandard) Command2Click();
    if (control == kToStandard) Command3Click();
    if (control == kClearMilitary) Command4Click();
}

bool StdMilPresenter::Paste(std::string_view control, std::string_view text) {
    if (control == kStandardHour || control == kStandardMinutes) {
        return PasteOneNumber(view(), control, text, FieldReads::Digits);
    }
    if (control == kMilitaryTime) return PasteOneNumber(view(), control, text, FieldReads::Time);
    return false;
}

void StdMilPresenter::Command1Click() {
    View& v = view();
    const Meridiem meridiem = v.Checked(kAmOption)   ? Meridiem::AM
                              : v.Checked(kPmOption) ? Meridiem::PM
                                                     : Meridiem::None;
    const TimeOutcome outcome = StandardToMilitary(v.Text(kStandardHour), v.Text(kStandardMinutes),
                                                   meridiem, v.DecimalSeparator());
    if (const auto* refusal = std::get_if<TimeRefusal>(&outcome)) {
        Refuse(*refusal, [this] { ClearStandard(); });
        // An earlier result must not stand beside input it does not belong to.
        v.SetText(kMilitaryResult, "");
        return;
    }
    const std::string& military = std::get<TimeResult>(outcome).text;
    v.SetText(kMilitaryResult, military);
    // As the window shows it: the digits beside their "Hours".
    v.Announce(Format(TextId::StdMilMilitaryAnnounced, {military}));
}

void StdMilPresenter::Command2Click() {
    ClearStandard();
}

void StdMilPresenter::Command3Click() {
    View& v = view();
    const TimeOutcome outcome = MilitaryToStandard(v.Text(kMilitaryTime), v.DecimalSeparator());
    if (const auto* refusal = std::get_if<TimeRefusal>(&outcome)) {
        Refuse(*refusal, [this] { ClearMilitary(); });
        v.SetText(kStandardResult, "");
        return;
    }
    const std::string& standard = std::get<TimeResult>(outcome).text;
    v.SetText(kStandardResult, standard);
    v.Announce(Format(TextId::StdMilStandardAnnounced, {standard}));
}

void StdMilPresenter::Command4Click() {
    ClearMilitary();
}

void StdMilPresenter::ClearStandard() {
    for (std::string_view field : {kStandardHour, kStandardMinutes, kMilitaryResult})
        view().SetText(field, "");
}

void StdMilPresenter::ClearMilitary() {
    for (std::string_view field : {kMilitaryTime, kStandardResult}) view().SetText(field, "");
}

}  // namespace tempovex
