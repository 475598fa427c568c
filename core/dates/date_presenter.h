// The Date Analysis window's handlers: Analyze hands the selected day and
// month, the typed year and the Range position to AnalyzeDate and applies
// its outcome; Clear, Reset, the Range bar and the Help menu.
#pragma once

#include <string_view>

#include "core/common/presenter.h"
#include "core/common/window_set.h"

namespace tempovex {

struct DateRefusal;
struct DateAnswer;

class DatePresenter : public Presenter {
  public:
    DatePresenter(View& view, WindowSet& windows) : Presenter(view), windows_(windows) {}

    void Load() override;
    void Click(std::string_view control) override;
    void Change(std::string_view control) override;
    // The year takes a pasted year whole or, with a beep, not at all.
    bool Paste(std::string_view control, std::string_view text) override;

    // Empties the calendar grid and its heading.
    void EraseDisplay();
    // Empties the year and the result and turns both lights off.
    void ClearValues();
    void OffLights();

    void AnalyzeClick();
    void ClearClick();
    void ResetClick();
    void RangeChange();
    void mnuInfoItemClick();

  private:
    // A light's colour and what a screen reader says of it.
    void SetLight(std::string_view light, bool on);
    // What a refused date puts back once its box is closed.
    void PutBack(const DateRefusal& refusal);
    void ShowAnswer(const DateAnswer& answer);

    WindowSet& windows_;
};

}  // namespace tempovex
