// The Standard\Military Time Converter's handlers: each frame's Convert
// hands its fields to its rule and applies the outcome (a refusal, once its
// box is closed, leaves the frame's result field empty); each Clear empties
// its frame.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // Ctrl+Z: the focused field's own undo where it has typing to take
    // back, else UndoClick.
    void UndoKey();
    // Brings back the frame the last emptying (a Clear or a refusal) took,
    // its fields and, for the left frame, the AM/PM choice, as they were
    // just before; the other frame stays as it is. Nothing once done.
    void UndoClick();

  private:
    // What an emptying took: one frame's fields as they were just before,
    // and the option that was chosen (empty: none, or the right frame).
    struct Emptied {
        std::vector<std::pair<std::string_view, std::string>> fields;
        std::string_view option;
    };
    // Keeps the frame of these fields as it is for Ctrl+Z, unless there is
    // nothing in them to lose.
    void KeepStep(std::span<const std::string_view> frame, bool withMeridiem);
    // The frame's inputs as they stand, the AM/PM choice with the left
    // frame's, to tell whether its result was made of them.
    std::vector<std::string> Inputs(std::span<const std::string_view> frame,
                                    bool withMeridiem) const;

    // One step for the window: the next emptying in either frame replaces
    // it, Ctrl+Z uses it up.
    std::optional<Emptied> emptied_;
    // Inputs() when each frame's result in view was made.
    std::vector<std::string> militaryMadeOf_;
    std::vector<std::string> standardMadeOf_;
};

}  // namespace tempovex
