/*
 * Runs both converters of the window. Click sends a control's name to its handler, which reads the
 * fields through the view, has the time converted and then shows the result or passes the refusal
 * on. Clearing a frame first copies its texts into emptied_, the single undo step that both frames
 * share. A successful conversion also records its inputs in militaryMadeOf_ or standardMadeOf_,
 * which decide whether undo may bring the result back too.
 */
#include "core/stdmil/stdmil_presenter.h"

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "core/common/texts.h"
#include "core/duration/field_paste.h"
#include "core/stdmil/stdmil_form.h"
#include "core/stdmil/stdmil_rules.h"

namespace tempovex {

namespace {

// Each frame's fields, as its Clear empties them.
constexpr std::array<std::string_view, 3> kStandardFrame = {kStandardHour, kStandardMinutes,
                                                            kMilitaryResult};
// The result must stay last in both lists: KeepStep and Inputs tell it from the inputs by its
// position alone.
constexpr std::array<std::string_view, 2> kMilitaryFrame = {kMilitaryTime, kStandardResult};

}  // namespace

void StdMilPresenter::Click(std::string_view control) {
    if (control == kToMilitary) Command1Click();
    if (control == kClearStandard) Command2Click();
    if (control == kToStandard) Command3Click();
    if (control == kClearMilitary) Command4Click();
    if (control == kUndoEmptying) UndoKey();
}

// False for other controls, the result fields included.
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
        Refuse(*refusal, kStandardHour, [this] {
            KeepStep(kStandardFrame, true);
            ClearStandard();
        });
        // An earlier result must not stand beside input it does not belong to.
        v.SetText(kMilitaryResult, "");
        return;
    }
    const std::string& military = std::get<TimeResult>(outcome).text;
    v.SetText(kMilitaryResult, military);
    militaryMadeOf_ = Inputs(kStandardFrame, true);
    // As the window shows it: the digits beside their "Hours".
    v.Announce(Format(TextId::StdMilMilitaryAnnounced, {military}));
}

void StdMilPresenter::Command2Click() {
    // Must come before the clearing, since KeepStep reads the texts from the view.
    KeepStep(kStandardFrame, true);
    ClearStandard();
}

void StdMilPresenter::Command3Click() {
    View& v = view();
    const TimeOutcome outcome = MilitaryToStandard(v.Text(kMilitaryTime), v.DecimalSeparator());
    if (const auto* refusal = std::get_if<TimeRefusal>(&outcome)) {
        Refuse(*refusal, kMilitaryTime, [this] {
            KeepStep(kMilitaryFrame, false);
            ClearMilitary();
        });
        v.SetText(kStandardResult, "");
        return;
    }
    const std::string& standard = std::get<TimeResult>(outcome).text;
    v.SetText(kStandardResult, standard);
    standardMadeOf_ = Inputs(kMilitaryFrame, false);
    v.Announce(Format(TextId::StdMilStandardAnnounced, {standard}));
}

void StdMilPresenter::Command4Click() {
    KeepStep(kMilitaryFrame, false);
    ClearMilitary();
}

// The AM or PM choice stays as it is; only texts are emptied.
void StdMilPresenter::ClearStandard() {
    for (std::string_view field : {kStandardHour, kStandardMinutes, kMilitaryResult})
        view().SetText(field, "");
}

void StdMilPresenter::ClearMilitary() {
    for (std::string_view field : {kMilitaryTime, kStandardResult}) view().SetText(field, "");
}

void StdMilPresenter::KeepStep(std::span<const std::string_view> frame, bool withMeridiem) {
    View& v = view();
    Emptied step;
    bool loses = false;
    for (std::string_view field : frame) {
        step.fields.emplace_back(field, v.Text(field));
        loses = loses || !step.fields.back().second.empty();
    }
    // A second Clear on an empty frame must not overwrite the step that undo could still bring
    // back. A chosen option alone is no loss, as clearing leaves it in place.
    if (!loses) return;
    if (withMeridiem) {
        step.option = v.Checked(kAmOption) ? kAmOption : v.Checked(kPmOption) ? kPmOption : "";
    }
    // A result (the frame's last field) comes back only beside the inputs it
    // was made of; one that stood beside inputs changed since does not.
    if (Inputs(frame, withMeridiem) != (withMeridiem ? militaryMadeOf_ : standardMadeOf_)) {
        step.fields.back().second.clear();
    }
    emptied_ = std::move(step);
}

// The inputs are compared as typed, so "9" and "09" count as different. With 9, 05 and PM this
// gives {"9", "05", "PM"}; where neither option is chosen the last text is empty.
std::vector<std::string> StdMilPresenter::Inputs(std::span<const std::string_view> frame,
                                                 bool withMeridiem) const {
    const View& v = view();
    std::vector<std::string> inputs;
    for (std::string_view field : frame.first(frame.size() - 1)) inputs.push_back(v.Text(field));
    if (withMeridiem) {
        inputs.emplace_back(v.Checked(kAmOption) ? "AM" : v.Checked(kPmOption) ? "PM" : "");
    }
    return inputs;
}

void StdMilPresenter::UndoKey() {
    // Typing in the focused field comes first; the cleared frame returns only when that call gives
    // false.
    if (!UndoTypingInFocus()) UndoClick();
}

void StdMilPresenter::UndoClick() {
    if (!emptied_) return;
    // Taking the step out leaves emptied_ empty, so a second undo does nothing. Texts entered
    // since the clearing are overwritten by the kept ones.
    const Emptied step = *std::exchange(emptied_, std::nullopt);
    View& v = view();
    for (const auto& [field, text] : step.fields) v.SetText(field, text);
    // Where neither was chosen then, a choice made since stays: an option
    // button cannot be taken back to no choice at all.
    if (!step.option.empty()) {
        // If AM was kept and PM has been chosen since, PM is switched off before AM is switched
        // on.
        v.SetChecked(step.option == kAmOption ? kPmOption : kAmOption, false);
        v.SetChecked(step.option, true);
    }
}

}  // namespace tempovex
