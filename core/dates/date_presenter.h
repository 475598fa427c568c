// The Date Analysis window's handlers: Analyze hands the selected day and
// month, the typed year and the Range position to AnalyzeDate and applies
// its outcome; Clear, Reset, the Range bar and the Help menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    void mnuContentsItemClick();
    // Ctrl+Z: the focused field's own undo where it has typing to take
    // back, else UndoClick.
    void UndoKey();
    // Brings back the whole window as it was just before the last emptying
    // (Clear, Reset, a refused date): the day, the month, the year, the
    // range bar, the calendar choice, the answer, its lights and the grid.
    // Nothing once that is done.
    void UndoClick();

  private:
    // What an analysis is made of.
    struct Asked {
        int day = -1;
        int month = -1;
        std::string year;
        int range = 0;
        bool calendar = false;

        friend bool operator==(const Asked&, const Asked&) = default;
    };
    // Everything an emptying may change.
    struct Shown {
        int day = -1;
        int month = -1;
        std::string year;
        int range = 0;
        bool calendar = false;
        std::string output;
        bool theoretical = false;
        bool factual = false;
        std::vector<std::string> grid;  // the cells, then the month and year labels

        friend bool operator==(const Shown&, const Shown&) = default;
        Asked Inputs() const { return {day, month, year, range, calendar}; }
    };
    Shown Current() const;
    // After an emptying: it is the step for Ctrl+Z, unless it changed
    // nothing.
    void KeepStep(Shown before);

    // A light's colour and what a screen reader says of it.
    void SetLight(std::string_view light, bool on);
    // What a refused date puts back once its box is closed.
    void PutBack(const DateRefusal& refusal);
    void ShowAnswer(const DateAnswer& answer);

    WindowSet& windows_;
    // The lights as SetLight left them.
    bool theoreticalOn_ = false;
    bool factualOn_ = false;
    // One step: the next emptying replaces it, Ctrl+Z uses it up.
    std::optional<Shown> emptied_;
    // What the answer in view was made of.
    std::optional<Asked> answered_;
};

}  // namespace tempovex
