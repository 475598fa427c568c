// The Fraction Converter's handlers: Convert hands the value and the chosen
// unit to ConvertFraction, applies its outcome and puts the result on the
// Tape; Clear empties the tool; the result's context menu copies it whole.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/fractions/fraction_rules.h"
#include "core/tape/tape_book.h"
#include "core/tape/tool_presenter.h"

namespace tempovex {

class ConverterPresenter : public ToolPresenter {
  public:
    // tape gets every result and must outlive the presenter.
    ConverterPresenter(View& view, TapeBook& tape) : ToolPresenter(view, tape) {}

    void Click(std::string_view control) override;
    // The value field takes a pasted number whole or, with a beep, not at
    // all.
    bool Paste(std::string_view control, std::string_view text) override;

    // Empties the input and the three results; the unit stays selected.
    void ClearFrac();

    void Command9Click();  // Convert
    void Command8Click();  // Clear
    // Option1 or Option2: a result made in the other unit goes.
    void UnitClick();
    // Ctrl+Z: the focused field's own undo where it has typing to take
    // back, else UndoClick.
    void UndoKey();
    // Brings back the value, the result and the unit as they were just
    // before the last emptying (Clear, a refusal, a unit that took the
    // result away); nothing once that is done.
    void UndoClick();

  private:
    ConverterUnit ChosenUnit();
    void ClearResult();

    // The unit the result in the fields was made in; None while there is
    // no result.
    ConverterUnit resultUnit_ = ConverterUnit::None;

    // What an emptying took: the tool as it was just before.
    struct Emptied {
        std::array<std::string, 4> fields;  // the value, then the result
        ConverterUnit unit = ConverterUnit::None;
        ConverterUnit resultUnit = ConverterUnit::None;
        std::optional<double> result;
    };
    // Keeps the tool as it is for Ctrl+Z, the unit as given, unless there
    // is nothing in the fields to lose.
    void KeepStep(ConverterUnit unit);
    // One step: the next emptying replaces it, Ctrl+Z uses it up.
    std::optional<Emptied> emptied_;
    // The inputs the result in view was made of.
    std::array<std::string, 1> resultInputs_;
};

}  // namespace tempovex
