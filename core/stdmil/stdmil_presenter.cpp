#include "core/stdmil/stdmil_presenter.h"

#include <string>
#include <variant>

#include "core/common/texts.h"
#include "core/stdmil/stdmil_rules.h"

namespace tempovex {

void StdMilPresenter::Click(std::string_view control) {
    if (control == "Command1") Command1Click();
    if (control == "Command2") Command2Click();
    if (control == "Command3") Command3Click();
    if (control == "Command4") Command4Click();
}

void StdMilPresenter::Command1Click() {
    View& v = view();
    const Meridiem meridiem = v.Checked("Option1")   ? Meridiem::AM
                              : v.Checked("Option2") ? Meridiem::PM
                                                     : Meridiem::None;
    const TimeOutcome outcome =
        StandardToMilitary(v.Text("Text1"), v.Text("Text2"), meridiem, v.DecimalSeparator());
    if (const auto* refusal = std::get_if<TimeRefusal>(&outcome)) {
        Refuse(*refusal, [this] { ClearStandard(); });
        // An earlier result must not stand beside input it does not belong to.
        v.SetText("Text3", "");
        return;
    }
    const std::string& military = std::get<TimeResult>(outcome).text;
    v.SetText("Text3", military);
    // As the window shows it: the digits beside their "Hours".
    v.Announce(Format(TextId::StdMilMilitaryAnnounced, {military}));
}

void StdMilPresenter::Command2Click() {
    ClearStandard();
}

void StdMilPresenter::Command3Click() {
    View& v = view();
    const TimeOutcome outcome = MilitaryToStandard(v.Text("Text4"), v.DecimalSeparator());
    if (const auto* refusal = std::get_if<TimeRefusal>(&outcome)) {
        Refuse(*refusal, [this] { ClearMilitary(); });
        v.SetText("Text5", "");
        return;
    }
    const std::string& standard = std::get<TimeResult>(outcome).text;
    v.SetText("Text5", standard);
    v.Announce(Format(TextId::StdMilStandardAnnounced, {standard}));
}

void StdMilPresenter::Command4Click() {
    ClearMilitary();
}

void StdMilPresenter::ClearStandard() {
    for (std::string_view field : {"Text1", "Text2", "Text3"}) view().SetText(field, "");
}

void StdMilPresenter::ClearMilitary() {
    for (std::string_view field : {"Text4", "Text5"}) view().SetText(field, "");
}

}  // namespace tempovex
