#include "core/calculator/calculator_presenter.h"

#include <array>
#include <optional>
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
    } else if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        // The rejected inputs stay in view until the box is closed.
        Refuse(*refusal, [this] { ClearValues(); });
    } else if (std::holds_alternative<OperatorRequest>(outcome)) {
        ShowOperator(Operator::Asked, kPureRed);
        v.Beep();
        v.Announce(Text(TextId::CalcChooseOperator));
    }
}

void CalculatorPresenter::Command6Click() {
    ClearValues();
}

void CalculatorPresenter::Command7Click() {
    View& v = view();
    const std::string hours = v.Text(kDisplay[6]);
    const std::string minutes = v.Text(kDisplay[7]);
    const std::string seconds = v.Text(kDisplay[8]);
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
