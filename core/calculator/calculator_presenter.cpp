#include "core/calculator/calculator_presenter.h"

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "core/calculator/calculator_entry.h"
#include "core/calculator/time_arithmetic.h"
#include "core/common/spoken.h"
#include "core/duration/duration_forms.h"
#include "core/duration/duration_text.h"
#include "core/tape/tape_entry.h"

namespace tempovex {

namespace {

constexpr std::string_view kSign = "Label2";
constexpr std::string_view kConstantLabel = "Label4";
constexpr std::string_view kConstant = "Display(9)";
constexpr std::string_view kAnotherSet = "Enter Another Set";
constexpr std::array<std::string_view, 10> kDisplay = {
    "Display(0)", "Display(1)", "Display(2)", "Display(3)", "Display(4)",
    "Display(5)", "Display(6)", "Display(7)", "Display(8)", "Display(9)"};

std::string_view SpokenSign(std::string_view sign) {
    if (sign == "+") return "Operator: plus";
    if (sign == "-") return "Operator: minus";
    if (sign == "x") return "Operator: times";
    if (sign == "/") return "Operator: divided by";
    if (sign == "?") return "Operator: choose one first";
    return "Operator: none";
}

}  // namespace

void CalculatorPresenter::Click(std::string_view control) {
    if (control == "Command1") Command1Click();
    if (control == "Command2") Command2Click();
    if (control == "Command3") Command3Click();
    if (control == "Command4") Command4Click();
    if (control == "Command5") Command5Click();
    if (control == "Command6") Command6Click();
    if (control == "Command7") Command7Click();
    if (control == "CopyCalculatorResult") CopyResultClick();
}

bool CalculatorPresenter::Paste(std::string_view control, std::string_view text) {
    for (std::size_t field = 0; field < 6; ++field) {
        if (control == kDisplay[field]) return PasteIntoSet(field < 3 ? 0 : 3, text);
    }
    return false;
}

bool CalculatorPresenter::PasteIntoSet(std::size_t first, std::string_view text) {
    View& v = view();
    const PasteOutcome outcome = ReadPaste(text, v.DecimalSeparator());
    if (std::holds_alternative<PasteAsTyped>(outcome)) return false;
    if (const auto* fields = std::get_if<DurationFields>(&outcome)) {
        // The fields' lengths cut what lands, as they cut what is typed.
        v.SetText(kDisplay[first], fields->hours);
        v.SetText(kDisplay[first + 1], fields->minutes);
        v.SetText(kDisplay[first + 2], fields->seconds);
    } else {
        ShowRefusal(std::get<Refusal>(outcome));
    }
    return true;
}

void CalculatorPresenter::CopyResultClick() {
    View& v = view();
    const std::optional<std::string> clock =
        result_ ? ClockText(*result_, v.DecimalSeparator()) : std::nullopt;
    if (!clock) return v.Beep();
    v.CopyText(*clock);
}

void CalculatorPresenter::ShowSign(std::string_view sign, Colour colour) {
    view().SetColour(kSign, colour);
    view().SetText(kSign, sign);
    view().SetSpokenName(kSign, SpokenSign(sign));
}

void CalculatorPresenter::ChooseAdditive(std::string_view sign) {
    ShowSign(sign, SystemColour(Colour::Role::ButtonText));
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

void CalculatorPresenter::ChooseConstant(std::string_view sign, std::string_view toolTip) {
    ShowSign(sign, SystemColour(Colour::Role::ButtonText));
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
    ChooseAdditive("+");
}

void CalculatorPresenter::Command2Click() {
    ChooseAdditive("-");
}

void CalculatorPresenter::Command3Click() {
    ChooseConstant("x", "Enter A Value To Be Multiplied With");
}

void CalculatorPresenter::Command4Click() {
    ChooseConstant("/", "Enter A Value To Be Divided By");
}

void CalculatorPresenter::Command5Click() {
    View& v = view();
    const std::string sign = v.Text(kSign);
    const std::string separator = v.DecimalSeparator();
    std::array<std::string, 7> in;
    for (std::size_t i = 0; i < 6; ++i) in[i] = v.Text(kDisplay[i]);
    in[6] = v.Text(kConstant);
    const CalculationOutcome outcome =
        Calculate(sign, in[0], in[1], in[2], in[3], in[4], in[5], in[6], separator);
    if (const auto* result = std::get_if<CalculationResult>(&outcome)) {
        // The result fields keep 3, 3 and 9 characters of the texts.
        v.SetText(kDisplay[6], result->hours);
        v.SetText(kDisplay[7], result->minutes);
        v.SetText(kDisplay[8], result->seconds);
        // In words, and as the fields show it.
        v.Announce(SpokenResult(v.Text(kDisplay[6]), v.Text(kDisplay[7]), v.Text(kDisplay[8])));
        TapeEntry entry = CalculatorEntry(tape_.Now(), sign, in[0], in[1], in[2], in[3], in[4],
                                          in[5], in[6], *result, separator);
        result_ = entry.result;
        tape_.Add(std::move(entry));
    } else if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        // The rejected inputs stay in view until the box is closed.
        Refuse(*refusal, [this] { ClearValues(); });
    } else if (std::holds_alternative<OperatorRequest>(outcome)) {
        ShowSign("?", kPureRed);
        v.Beep();
        v.Announce("Choose an operator first");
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
    result_.reset();
    // The sign goes; its colour stays as it was.
    v.SetText(kSign, "");
    v.SetSpokenName(kSign, SpokenSign(""));
    v.SetVisible(kDisplay[3], true);
    v.SetVisible(kDisplay[4], true);
    v.SetVisible(kDisplay[5], true);
    v.SetVisible(kConstant, false);
    // A tab stop only while "x" or "/" shows it, as at start.
    v.SetTabStop(kConstant, false);
    v.SetMaxLength(kDisplay[4], 3);
    v.SetToolTip(kDisplay[4], kAnotherSet);
    v.SetVisible(kConstantLabel, false);
}

void CalculatorPresenter::FocusFirstField() {
    view().SetFocus(kDisplay[0]);
}

}  // namespace tempovex
