// The time calculator's handlers. "=" hands the field texts to Calculate and
// applies its outcome, a result or the request for an operator spoken to a
// screen reader as well as shown; the window's controls are the
// calculator's only state.
#pragma once

#include <string_view>

#include "core/common/presenter.h"

namespace tempovex {

class CalculatorPresenter : public Presenter {
  public:
    using Presenter::Presenter;

    void Click(std::string_view control) override;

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

  private:
    void ChooseAdditive(std::string_view sign);
    void ChooseConstant(std::string_view sign, std::string_view toolTip);
    // The operator sign in Label2, in its colour, with its spoken name.
    void ShowSign(std::string_view sign, Colour colour);
};

}  // namespace tempovex
