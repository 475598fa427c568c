// The time calculator's handlers. "=" hands the field texts to Calculate and
// applies its outcome, a result or the request for an operator spoken to a
// screen reader as well as shown, and puts the result on the Tape. A
// duration pasted into a set fills the whole set; the result's context menu
// copies it whole. Beside the window's controls the calculator keeps only
// the duration its result fields show.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/common/presenter.h"
#include "core/tape/tape_book.h"

namespace tempovex {

class CalculatorPresenter : public Presenter {
  public:
    // tape gets every result and must outlive the presenter.
    CalculatorPresenter(View& view, TapeBook& tape) : Presenter(view), tape_(tape) {}

    void Click(std::string_view control) override;
    // A duration pasted into a field of the first or the second set fills
    // that set's hours, minutes and seconds as if typed; a plain number
    // pastes as usual; anything else is refused with its box.
    bool Paste(std::string_view control, std::string_view text) override;

    // Empties every field and the sign and brings back the second set.
    void ClearValues();
    // Puts the keyboard focus into the first field.
    void FocusFirstField();

    void Command1Click();  // "+"
    void Command2Click();  // "-"
    void Command3Click();  // "X"
    void Command4Click();  // "/"
    void Command5Click();  // "="
    void Command6Click();  // "Clear"
    void Command7Click();  // "Pass Value"
    // The result's context menu: "Copy As h:mm:ss".
    void CopyResultClick();

  private:
    void ChooseAdditive(std::string_view sign);
    void ChooseConstant(std::string_view sign, std::string_view toolTip);
    // The operator sign in Label2, in its colour, with its spoken name.
    void ShowSign(std::string_view sign, Colour colour);
    bool PasteIntoSet(std::size_t first, std::string_view text);

    TapeBook& tape_;
    // The duration of the result the fields show, to the seven decimals of
    // its seconds, which a field may cut.
    std::optional<double> result_;
};

}  // namespace tempovex
