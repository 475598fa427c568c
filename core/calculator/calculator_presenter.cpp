#include "core/calculator/calculator_presenter.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "core/calculator/calculator_entry.h"
#include "core/calculator/calculator_form.h"
#include "core/calculator/time_arithmetic.h"
#include "core/common/spoken.h"
#include "core/common/texts.h"
#include "core/duration/duration_forms.h"
#include "core/duration/field_paste.h"

namespace tempovex {

namespace {

TextId SpokenSign(Operator op) {
    switch (op) {
        case Operator::Add:
            return TextId::CalcOperatorPlus;
        case Operator::Subtract:
            return TextId::CalcOperatorMinus;
        case Operator::Multiply:
            return TextId::CalcOperatorTimes;
        case Operator::Divide:
            return TextId::CalcOperatorDivided;
        case Operator::Asked:
            return TextId::CalcOperatorChoose;
        case Operator::None:
            break;
    }
    return TextId::CalcOperatorNone;
}

}  // namespace

void CalculatorPresenter::Click(std::string_view control) {
    if (control == kPlus) Command1Click();
    if (control == kMinus) Command2Click();
    if (control == kTimes) Command3Click();
    if (control == kDivide) Command4Click();
    if (control == kEquals) Command5Click();
    if (control == kClearCalculator) Command6Click();
    if (control == kPassValue) Command7Click();
    if (control == kCopyCalculatorResult) CopyResultClick();
    if (control == kUndoEmptying) UndoKey();
}

bool CalculatorPresenter::Paste(std::string_view control, std::string_view text) {
    for (const std::size_t first : {std::size_t{0}, std::size_t{3}}) {
        const std::array<std::string_view, 3> set = {kDisplay[first], kDisplay[first + 1],
                                                     kDisplay[first + 2]};
        for (std::string_view field : set) {
            if (control == field) return PasteIntoSet(set, control, text);
        }
    }
    if (control == kConstant) return PasteOneNumber(view(), control, text, FieldReads::Number);
    return false;
}

void CalculatorPresenter::ShowOperator(Operator op, Colour colour) {
    chosen_ = op;
    view().SetColour(kSign, colour);
    view().SetText(kSign, SignText(op));
    view().SetSpokenName(kSign, Text(SpokenSign(op)));
}

void CalculatorPresenter::ChooseAdditive(Operator op) {
    KeepStep(std::span(kDisplay).subspan(3, 3));
    ShowOperator(op, SystemColour(Colour::Role::ButtonText));
    View& v = view();
    v.SetVisible(kDisplay[3], true);
    v.SetVisible(kDisplay[4], true);
    v.SetVisible(kConstant, false);
    v.SetTabStop(kConstant, false);
    v.SetText(kDisplay[3], "");
    v.SetText(kDisplay[4], "");
    v.SetMaxLength(kDisplay[4], 3);
    v.SetText(kDisplay[5], "");
    v.SetVisible(kDisplay[5], true);
    v.SetVisible(kConstantLabel, false);
}

void CalculatorPresenter::ChooseConstant(Operator op, std::string_view toolTip) {
    KeepStep(std::span(kDisplay).subspan(9, 1));
    ShowOperator(op, SystemColour(Colour::Role::ButtonText));
    View& v = view();
    // Hidden, not emptied: "=" still checks the second set.
    v.SetVisible(kDisplay[3], false);
    v.SetVisible(kDisplay[4], false);
    v.SetVisible(kDisplay[5], false);
    v.SetVisible(kConstant, true);
    v.SetTabStop(kConstant, true);
    // Moved and widened for good: only ClearValues hides it again.
    v.SetPlace(kConstant, {725, 1560, 1075, 375});
    v.SetMaxLength(kConstant, 6);
    v.SetText(kConstant, "");
    v.SetToolTip(kConstant, toolTip);
    v.SetVisible(kConstantLabel, true);
}

void CalculatorPresenter::Command1Click() {
    ChooseAdditive(Operator::Add);
}

void CalculatorPresenter::Command2Click() {
    ChooseAdditive(Operator::Subtract);
}

void CalculatorPresenter::Command3Click() {
    ChooseConstant(Operator::Multiply, Text(TextId::CalcMultipliedWith));
}

void CalculatorPresenter::Command4Click() {
    ChooseConstant(Operator::Divide, Text(TextId::CalcDividedBy));
}

SetTexts CalculatorPresenter::SetAt(std::size_t first) const {
    return {view().Text(kDisplay[first]), view().Text(kDisplay[first + 1]),
            view().Text(kDisplay[first + 2])};
}

void CalculatorPresenter::Command5Click() {
    View& v = view();
    const CalculationOutcome outcome =
        Calculate({chosen_, SetAt(0), SetAt(3), v.Text(kConstant)}, v.DecimalSeparator());
    if (const auto* result = std::get_if<CalculationResult>(&outcome)) {
        const SetTexts shown = ResultFields(*result);
        v.SetText(kDisplay[6], shown.hours);
        v.SetText(kDisplay[7], shown.minutes);
        v.SetText(kDisplay[8], shown.seconds);
        // In words, and as the fields show it.
        v.Announce(SpokenResult(shown.hours, shown.minutes, shown.seconds));
        RecordResult(CalculatorEntry(Now(), *result));
        resultInputs_ = Inputs();
    } else if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        // The rejected inputs stay in view until the box is closed.
        Refuse(*refusal, kDisplay[0], [this] {
            KeepStep(kDisplay);
            ClearValues();
        });
    } else if (std::holds_alternative<OperatorRequest>(outcome)) {
        ShowOperator(Operator::Asked, kPureRed);
        v.Beep();
        v.Announce(Text(TextId::CalcChooseOperator));
    }
}

void CalculatorPresenter::Command6Click() {
    KeepStep(kDisplay);
    ClearValues();
}

void CalculatorPresenter::Command7Click() {
    View& v = view();
    const std::string hours = v.Text(kDisplay[6]);
    const std::string minutes = v.Text(kDisplay[7]);
    const std::string seconds = v.Text(kDisplay[8]);
    // The second set and the result go, as by Clear.
    KeepStep(kDisplay);
    ClearValues();
    // The top row keeps 3, 3 and 8 characters: a nine-character seconds
    // text loses its last one.
    v.SetText(kDisplay[0], hours);
    v.SetText(kDisplay[1], minutes);
    v.SetText(kDisplay[2], seconds);
}

void CalculatorPresenter::ClearValues() {
    View& v = view();
    for (std::string_view field : kDisplay) v.SetText(field, "");
    ForgetResult();
    // The operator goes; the sign's colour stays as it was.
    chosen_ = Operator::None;
    v.SetText(kSign, SignText(chosen_));
    v.SetSpokenName(kSign, Text(SpokenSign(chosen_)));
    v.SetVisible(kDisplay[3], true);
    v.SetVisible(kDisplay[4], true);
    v.SetVisible(kDisplay[5], true);
    v.SetVisible(kConstant, false);
    // A tab stop only while "x" or "/" shows it, as at start.
    v.SetTabStop(kConstant, false);
    v.SetMaxLength(kDisplay[4], 3);
    v.SetToolTip(kDisplay[4], Text(TextId::CalcAnotherSet));
    v.SetVisible(kConstantLabel, false);
}

void CalculatorPresenter::KeepStep(std::span<const std::string_view> emptied) {
    View& v = view();
    bool loses = chosen_ != Operator::None && emptied.size() == kDisplay.size();
    for (std::string_view field : emptied) loses = loses || !v.Text(field).empty();
    if (!loses) return;
    Emptied step;
    for (std::size_t k = 0; k < kDisplay.size(); ++k) step.fields[k] = v.Text(kDisplay[k]);
    step.chosen = chosen_;
    step.result = KeptResult();
    // A result comes back only beside the inputs it was made of; one that
    // stood beside inputs changed since does not.
    if (!step.result || Inputs() != resultInputs_) {
        for (std::size_t k = 6; k < 9; ++k) step.fields[k].clear();
        step.result.reset();
    }
    emptied_ = std::move(step);
}

std::vector<std::string> CalculatorPresenter::Inputs() const {
    std::vector<std::string> inputs;
    for (std::size_t k : {0, 1, 2, 3, 4, 5, 9}) inputs.push_back(view().Text(kDisplay[k]));
    inputs.emplace_back(SignText(chosen_));
    return inputs;
}

void CalculatorPresenter::UndoKey() {
    if (!UndoTypingInFocus()) UndoClick();
}

void CalculatorPresenter::UndoClick() {
    if (!emptied_) return;
    const Emptied step = *std::exchange(emptied_, std::nullopt);
    // The operator's own handler lays out the second set or the constant
    // as the operator shows them; what it empties comes back below.
    switch (step.chosen) {
        case Operator::Add:
        case Operator::Subtract:
            ChooseAdditive(step.chosen);
            break;
        case Operator::Multiply:
            ChooseConstant(step.chosen, Text(TextId::CalcMultipliedWith));
            break;
        case Operator::Divide:
            ChooseConstant(step.chosen, Text(TextId::CalcDividedBy));
            break;
        case Operator::None:
        case Operator::Asked:
            ClearValues();
            if (step.chosen == Operator::Asked) ShowOperator(Operator::Asked, kPureRed);
            break;
    }
    // The layout's handlers keep no step of their own here.
    emptied_.reset();
    View& v = view();
    for (std::size_t k = 0; k < kDisplay.size(); ++k) v.SetText(kDisplay[k], step.fields[k]);
    // The result, where it comes back, is the one made of these inputs,
    // and its duration is what Copy As h:mm:ss copies again.
    PutBackResult(step.result);
    if (step.result) resultInputs_ = Inputs();
}

void CalculatorPresenter::FocusFirstField() {
    view().SetFocus(kDisplay[0]);
}

void CalculatorPresenter::UseDuration(double seconds) {
    const std::array<std::string_view, 3> set = {kDisplay[0], kDisplay[1], kDisplay[2]};
    if (const std::optional<std::string> clock = ClockText(seconds, view().DecimalSeparator())) {
        PasteIntoSet(set, set[0], *clock);
    } else {
        // No clock text: 100,000 hours or more, far beyond the set.
        ShowRefusal({std::string(Text(TextId::ExcessHours)), false});
    }
}

}  // namespace tempovex
