// A window for presenter tests: it starts from a form's controls in their
// starting states, keeps what the presenter writes, records every box and
// beep in order, and answers each box with the test's own inspection (the
// state behind the box as the user sees it). Looking up a control that the
// form does not have fails the test at once.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/form.h"
#include "core/common/view.h"

namespace tempovex::testing {

struct RecordedBox {
    BoxIcon icon = BoxIcon::None;
    std::string title;
    std::string text;

    friend bool operator==(const RecordedBox&, const RecordedBox&) = default;
};

void PrintTo(const RecordedBox& box, std::ostream* out);

// One control's state as the presenter left it.
struct ControlState {
    ControlKind kind = ControlKind::Label;
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool tabStop = false;
    std::string toolTip;
    std::string spoken;
    int maxLength = kNoLimit;
    std::optional<TextRange> selection;  // fields; none: the caret at the end
    Place place;
    Colour colour;
    bool light = false;
    std::vector<std::string> entries;
    int current = -1;
    std::vector<int> selected;
    int shown = -1;  // the list box row last scrolled into view
    // Rows of a list of many rows that the list asked for, all told.
    std::size_t rowsAsked = 0;
    int position = 0;
    int caret = -1;  // a field's caret as the presenter last put it
    // Fields: typed into since the program last set the text, and the text
    // the field's own undo would bring back.
    bool typed = false;
    std::string beforeTyping;
};

class RecordingView : public View {
  public:
    // The controls and menu entries of the form, in their starting states.
    explicit RecordingView(const Form& form, std::string decimalSeparator = ".");

    // What happens while a box is open, before it is "closed".
    void OnBox(std::function<void(const RecordedBox&)> inspect) { inspect_ = std::move(inspect); }
    // The boxes shown so far, emptied by the call.
    std::vector<RecordedBox> TakeBoxes();
    int Beeps() const { return beeps_; }
    // What was announced to a screen reader, emptied by the call.
    std::vector<std::string> TakeAnnouncements() { return std::exchange(announced_, {}); }
    bool Closed() const { return closed_; }
    int OuterWidth() const { return outerWidth_; }
    // Every call that changed something, in order ("SetText Display(0) 1"),
    // for tests of the order of steps.
    const std::vector<std::string>& Log() const { return log_; }

    // Test-side changes, as the user makes them. Typing gives a field an
    // undo of its own, back to the text the program last set.
    void Type(std::string_view control, std::string_view text);
    void Choose(std::string_view control, int entry);
    void Tick(std::string_view control, bool checked);
    void Focus(std::string_view control) { focused_ = std::string(control); }
    void SetDecimalSeparator(std::string separator) { separator_ = std::move(separator); }
    void Select(std::string_view control, std::vector<int> rows) { State(control).selected = rows; }
    // How the user answers the next Confirm boxes and save dialogs.
    void AnswerConfirm(bool ok) { confirmAnswer_ = ok; }
    void AnswerSavePath(std::string path, std::size_t type = 0) {
        savePath_ = {std::move(path), type};
    }
    const std::string& Clipboard() const { return clipboard_; }

    ControlState& State(std::string_view control);
    const ControlState& State(std::string_view control) const;

    // View
    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, std::string_view text) override;
    bool Visible(std::string_view control) const override;
    void SetVisible(std::string_view control, bool visible) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SetToolTip(std::string_view control, std::string_view toolTip) override;
    void SetSpokenName(std::string_view control, std::string_view name) override;
    void SetMaxLength(std::string_view control, int length) override;
    int MaxLength(std::string_view control) const override { return State(control).maxLength; }
    // The caret at the text's end, as after typing, unless set since.
    TextRange Selection(std::string_view control) const override;
    void SetSelection(std::string_view control, TextRange range) override;
    void SetPlace(std::string_view control, Place place) override;
    void SetColour(std::string_view control, Colour colour) override;
    void SetLight(std::string_view control, bool on) override;
    bool Checked(std::string_view control) const override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetEntries(std::string_view control, std::span<const std::string_view> entries) override;
    // Asks for the rows after the kept ones at once, as a list showing all
    // of them would.
    void SetRows(std::string_view control, std::size_t count, std::size_t kept,
                 std::function<std::string(std::size_t)> row) override;
    int CurrentEntry(std::string_view control) const override;
    void SetCurrentEntry(std::string_view control, int entry) override;
    std::vector<int> SelectedEntries(std::string_view control) const override;
    void SelectEntries(std::string_view control, std::span<const int> rows) override;
    void ShowEntry(std::string_view control, int entry) override;
    int Position(std::string_view control) const override;
    void SetPosition(std::string_view control, int position) override;
    bool CanUndoTyping(std::string_view control) const override;
    // Takes the typing back to the program's text at once, as the Win32
    // field does; Qt's may take more than one undo to get there.
    void UndoTyping(std::string_view control) override;
    void SetTabStop(std::string_view control, bool stop) override;
    std::string Focused() const override { return focused_; }
    void SetFocus(std::string_view control) override;
    void SetCaret(std::string_view control, int position) override;
    std::string DecimalSeparator() const override { return separator_; }
    void SetOuterWidth(int twips) override;
    void ShowBox(BoxIcon icon, std::string_view title, std::string_view text) override;
    bool Confirm(BoxIcon icon, std::string_view title, std::string_view text) override;
    SaveChoice AskSavePath(std::string_view title, std::string_view suggestedName,
                           std::span<const FileType> types) override;
    void CopyText(std::string_view text) override;
    void Beep() override;
    void Announce(std::string_view text) override;
    void Close() override;
    std::uintptr_t NativeHandle() const override { return 0; }

  private:
    void Note(std::string entry) { log_.push_back(std::move(entry)); }

    std::map<std::string, ControlState, std::less<>> controls_;
    std::string separator_;
    std::string focused_;
    std::vector<RecordedBox> boxes_;
    std::function<void(const RecordedBox&)> inspect_;
    std::vector<std::string> log_;
    std::vector<std::string> announced_;
    std::string clipboard_;
    SaveChoice savePath_;
    bool confirmAnswer_ = true;
    int beeps_ = 0;
    int outerWidth_ = 0;
    bool closed_ = false;
};

}  // namespace tempovex::testing
