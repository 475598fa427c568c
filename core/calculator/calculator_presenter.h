// The time calculator's handlers. "=" hands the chosen operator and the
// field texts to Calculate and applies its outcome, a result or the request
// for an operator spoken to a screen reader as well as shown, and puts the
// result on the Tape. A duration pasted into a set fills the whole set; the
// result's context menu copies it whole. Beside the window's controls the
// calculator keeps the operator (Label2 shows its sign) and the duration its
// result fields show.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/calculator_form.h"
#include "core/calculator/time_arithmetic.h"
#include "core/tape/tape_book.h"
#include "core/tape/tool_presenter.h"

namespace tempovex {

class CalculatorPresenter : public ToolPresenter {
  public:
    // tape gets every result and must outlive the presenter.
    CalculatorPresenter(View& view, TapeBook& tape) : ToolPresenter(view, tape) {}

    void Click(std::string_view control) override;
    // A duration pasted into a field of the first or the second set fills
    // that set's hours, minutes and seconds as if typed; a plain number
    // goes into its field, and into the constant, whole or with a beep not
    // at all; anything else is refused with its box.
    bool Paste(std::string_view control, std::string_view text) override;

    // Empties every field and the sign and brings back the second set.
    void ClearValues();
    // Puts the keyboard focus into the first field.
    void FocusFirstField();
    // A duration in seconds into the first set, as a paste of its clock
    // text fills it; refused with its box where the set cannot hold it.
    void UseDuration(double seconds);

    void Command1Click();  // "+"
    void Command2Click();  // "-"
    void Command3Click();  // "X"
    void Command4Click();  // "/"
    void Command5Click();  // "="
    void Command6Click();  // "Clear"
    void Command7Click();  // "Pass Value"
    // Ctrl+Z: the focused field's own undo where it has typing to take
    // back, else UndoClick.
    void UndoKey();
    // Brings back every field, the operator and the result as they were
    // just before the last emptying; nothing once that is done.
    void UndoClick();

  private:
    void ChooseAdditive(Operator op);
    void ChooseConstant(Operator op, std::string_view toolTip);
    // Keeps the operator and shows its sign in Label2, in its colour, with
    // its spoken name.
    void ShowOperator(Operator op, Colour colour);
    // The texts of the set whose hours field is Display(first).
    SetTexts SetAt(std::size_t first) const;

    // What an emptying took: the calculator as it was just before.
    struct Emptied {
        std::array<std::string, kDisplay.size()> fields;
        Operator chosen = Operator::None;
        std::optional<double> result;
    };
    // Keeps the calculator as it is for Ctrl+Z, before something empties
    // the fields named; an emptying that finds them empty already (and no
    // operator to lose) keeps the earlier step.
    void KeepStep(std::span<const std::string_view> emptied);
    // The inputs and the operator as they stand, to tell whether the result
    // in view was made of them.
    std::vector<std::string> Inputs() const;

    Operator chosen_ = Operator::None;
    // One step: a second emptying replaces it, Ctrl+Z uses it up; typing
    // and results in between leave it as it is.
    std::optional<Emptied> emptied_;
    // Inputs() when the result in view was made.
    std::vector<std::string> resultInputs_;
};

}  // namespace tempovex
