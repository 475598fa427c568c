// The Standard\Military Time Converter's handlers: each frame's Convert
// hands its fields to its rule and applies the outcome (a refusal, once its
// box is closed, leaves the frame's result field empty); each Clear empties
// its frame.
#pragma once

#include <string_view>

#include "core/common/presenter.h"

namespace tempovex {

class StdMilPresenter : public Presenter {
  public:
    using Presenter::Presenter;

    void Click(std::string_view control) override;
    // The hour, the minutes and the military time take a pasted time whole
    // or, with a beep, not at all.
    bool Paste(std::string_view control, std::string_view text) override;

    void Command1Click();  // Convert, standard to military
    void Command2Click();  // Clear, standard to military
    void Command3Click();  // Convert, military to standard
    void Command4Click();  // Clear, military to standard

    // Empties the left frame's fields; the AM/PM choice stays, since only
    // the user changes it.
    void ClearStandard();
    // Empties the right frame's fields.
    void ClearMilitary();
};

}  // namespace tempovex
