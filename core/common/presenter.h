// The handlers of one window. A front end builds the window from its form,
// then hands every user event to the presenter by the control's name; the
// presenter reads and changes the window only through its View.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "core/common/form.h"
#include "core/common/refusal.h"
#include "core/common/view.h"

namespace tempovex {

class Presenter {
  public:
    explicit Presenter(View& view) : view_(view) {}
    virtual ~Presenter() = default;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Once, after the window is built and before it is shown.
    virtual void Load() {}
    // A button, link or menu entry was pressed. Unknown names do nothing.
    virtual void Click(std::string_view control) = 0;
    // The user moved a scroll bar to a new position.
    virtual void Change(std::string_view /*control*/) {}
    // The user pastes text into a field. True when the presenter took the
    // paste itself; false lets the field paste it as usual.
    virtual bool Paste(std::string_view /*control*/, std::string_view /*text*/) { return false; }

    // F1 in a window with no Help menu of its own (kHelpAsked): how it
    // opens the manual at the window's part, given when the window is made.
    void OnHelpAsked(std::function<void()> ask) { helpAsked_ = std::move(ask); }

  protected:
    View& view() const { return view_; }

    // True when control is F1's and the manual was asked for: Click starts
    // with it in the windows that take F1 so.
    bool AskedForHelp(std::string_view control) {
        if (control != kHelpAsked || !helpAsked_) return false;
        helpAsked_();
        return true;
    }

    // The warning box of a refusal ("Reminder" unless it says otherwise);
    // once it is closed, clear runs if the refusal asks for it, and the
    // focus goes where the user mends the input: to firstCleared, the
    // first field clear empties, or to the field a refusal that keeps
    // them names.
    template <typename Clear>
    void Refuse(const Refusal& refusal, std::string_view firstCleared, Clear&& clear) {
        ShowRefusal(refusal);
        if (refusal.clears) clear();
        const std::string_view fault = refusal.clears ? firstCleared : refusal.field;
        if (!fault.empty()) view_.SetFocus(fault);
    }
    void ShowRefusal(const Refusal& refusal);

    // Ctrl+Z (kUndoEmptying) in a tool: true when the field with the focus
    // took it for its own undo, false when the tool's step applies.
    bool UndoTypingInFocus();

  private:
    View& view_;
    std::function<void()> helpAsked_;
};

}  // namespace tempovex
