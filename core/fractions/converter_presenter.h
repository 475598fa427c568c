// The Fraction Converter's handlers: Convert hands the value and the chosen
// unit to ConvertFraction and applies its outcome; Clear empties the tool.
#pragma once

#include <string_view>

#include "core/common/presenter.h"

namespace tempovex {

class ConverterPresenter : public Presenter {
  public:
    using Presenter::Presenter;

    void Click(std::string_view control) override;

    // Empties the input and the three results; the unit stays selected.
    void ClearFrac();

    void Command9Click();  // Convert
    void Command8Click();  // Clear
};

}  // namespace tempovex
