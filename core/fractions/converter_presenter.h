// The Fraction Converter's handlers: Convert hands the value and the chosen
// unit to ConvertFraction, applies its outcome and puts the result on the
// Tape; Clear empties the tool; the result's context menu copies it whole.
#pragma once

#include <optional>
#include <string_view>

#include "core/common/presenter.h"
#include "core/tape/tape_book.h"

namespace tempovex {

class ConverterPresenter : public Presenter {
  public:
    // tape gets every result and must outlive the presenter.
    ConverterPresenter(View& view, TapeBook& tape) : Presenter(view), tape_(tape) {}

    void Click(std::string_view control) override;

    // Empties the input and the three results; the unit stays selected.
    void ClearFrac();

    void Command9Click();  // Convert
    void Command8Click();  // Clear
    // The result's context menu: "Copy As h:mm:ss".
    void CopyResultClick();

  private:
    TapeBook& tape_;
    // The duration the result fields show.
    std::optional<double> result_;
};

}  // namespace tempovex
