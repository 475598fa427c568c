// The Fraction Creator's handlers: Convert hands the three fields and the
// chosen unit to CreateFraction and applies its outcome; Clear empties the
// tool.
#pragma once

#include <string_view>

#include "core/common/presenter.h"

namespace tempovex {

class CreatorPresenter : public Presenter {
  public:
    using Presenter::Presenter;

    void Click(std::string_view control) override;

    // Empties the three fields and the result; the unit stays selected.
    void ClearFracMaker();

    void Command11Click();  // Convert
    void Command12Click();  // Clear
};

}  // namespace tempovex
