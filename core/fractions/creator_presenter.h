// The Fraction Creator's handlers: Convert hands the three fields and the
// chosen unit to CreateFraction, applies its outcome and puts the result on
// the Tape; Clear empties the tool. A duration pasted into one of the three
// fields fills them all; the result's context menu copies the fraction or
// the duration it stands for.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/fractions/fraction_rules.h"
#include "core/fractions/fraction_step.h"
#include "core/tape/tape_book.h"
#include "core/tape/tool_presenter.h"

namespace tempovex {

class CreatorPresenter : public ToolPresenter {
  public:
    // tape gets every result and must outlive the presenter.
    CreatorPresenter(View& view, TapeBook& tape) : ToolPresenter(view, tape) {}

    void Click(std::string_view control) override;
    // A duration pasted into Text5, Text6 or Text7 fills all three as if
    // typed; a plain number pastes as usual; anything else is refused with
    // its box.
    bool Paste(std::string_view control, std::string_view text) override;

    // Empties the three fields and the result; the unit stays selected.
    void ClearFracMaker();

    void Command11Click();  // Convert
    void Command12Click();  // Clear
    // The result's context menu: "Copy Value" beside "Copy As h:mm:ss",
    // which copies the duration the result was made of.
    void CopyValueClick();
    // Option3, Option4 or Option5: a result made in another unit goes.
    void UnitClick();
    // Ctrl+Z: the focused field's own undo where it has typing to take
    // back, else UndoClick.
    void UndoKey();
    // Brings back the three fields, the result and the unit as they were
    // just before the last emptying (Clear, a refusal, a unit that took
    // the result away); nothing once that is done.
    void UndoClick();

  private:
    CreatorUnit ChosenUnit();
    void ClearResult();

    // The unit the result in Text8 was made in; None while there is none.
    CreatorUnit resultUnit_ = CreatorUnit::None;

    // Keeps the tool as it is for Ctrl+Z, the unit as given, unless there
    // is nothing in the fields to lose.
    void KeepStep(CreatorUnit unit);
    // One step: the next emptying replaces it, Ctrl+Z uses it up.
    std::optional<FractionStep<CreatorUnit>> emptied_;
    // The inputs the result in view was made of.
    std::array<std::string, 3> resultInputs_;
};

}  // namespace tempovex
