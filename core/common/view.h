// What a presenter may do to its window, and nothing more. Each front end
// implements it over its own controls, found by the names of the form.
// Texts are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/form.h"

namespace tempovex {

enum class BoxIcon { None, Warning, Question };

// A kind of file a save box offers: "CSV" files ending in "csv".
struct FileType {
    UiText description{};
    std::string_view extension{};
};

// Where the user chose to save, and the position of the type chosen; an
// empty path when the user cancelled.
struct SaveChoice {
    std::string path;
    std::size_t type = 0;

    friend bool operator==(const SaveChoice&, const SaveChoice&) = default;
};

// A field's selected characters, counted from its start as UTF-8 code
// points: from == to where nothing is selected, both at the caret.
struct TextRange {
    std::size_t from = 0;
    std::size_t to = 0;

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

class View {
  public:
    virtual ~View() = default;

    // A field's text, a label's caption, a list's current entry.
    virtual std::string Text(std::string_view control) const = 0;
    // A field keeps at most its maximum length of the text.
    virtual void SetText(std::string_view control, std::string_view text) = 0;

    virtual bool Visible(std::string_view control) const = 0;
    virtual void SetVisible(std::string_view control, bool visible) = 0;
    virtual void SetEnabled(std::string_view control, bool enabled) = 0;
    // Also what a screen reader gives as the control's description.
    virtual void SetToolTip(std::string_view control, std::string_view toolTip) = 0;
    // What a screen reader calls the control.
    virtual void SetSpokenName(std::string_view control, std::string_view name) = 0;
    virtual void SetMaxLength(std::string_view control, int length) = 0;
    // The most characters a field holds now (kNoLimit: no limit).
    virtual int MaxLength(std::string_view control) const = 0;
    // A field's selection or caret, and setting it.
    virtual TextRange Selection(std::string_view control) const = 0;
    virtual void SetSelection(std::string_view control, TextRange range) = 0;
    // Moves and resizes a control; twips, as in the form.
    virtual void SetPlace(std::string_view control, Place place) = 0;
    virtual void SetColour(std::string_view control, Colour colour) = 0;
    // A light: kLightOn or the button face.
    virtual void SetLight(std::string_view control, bool on) = 0;
    // Option buttons, check boxes and checkable menu entries.
    virtual bool Checked(std::string_view control) const = 0;
    virtual void SetChecked(std::string_view control, bool checked) = 0;
    // Lists: their entries and the position of the current one (-1: none).
    virtual void SetEntries(std::string_view control,
                            std::span<const std::string_view> entries) = 0;
    virtual int CurrentEntry(std::string_view control) const = 0;
    virtual void SetCurrentEntry(std::string_view control, int entry) = 0;
    // List boxes of many rows: count rows, whose texts the list asks of row
    // only as it shows them. The first kept rows are the rows the list had
    // before, unchanged (what changed came after them), so that the list
    // keeps their selection and its scroll place. row must not be called
    // once SetRows is called again; SetRows(control, 0, 0, {}) lets go of it.
    virtual void SetRows(std::string_view control, std::size_t count, std::size_t kept,
                         std::function<std::string(std::size_t)> row) {
        static_cast<void>(kept);
        std::vector<std::string> texts;
        texts.reserve(count);
        for (std::size_t i = 0; i < count; ++i) texts.push_back(row(i));
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        SetEntries(control, views);
    }
    // List boxes: the positions of the selected rows, in order.
    virtual std::vector<int> SelectedEntries(std::string_view control) const = 0;
    // List boxes: selects exactly these rows; positions out of range are
    // passed by.
    virtual void SelectEntries(std::string_view control, std::span<const int> rows) = 0;
    // List boxes: scrolls the list so that the row is in view; the selection
    // stays as it is.
    virtual void ShowEntry(std::string_view control, int entry) = 0;
    // Scroll bars. Setting the position runs no change handler: the
    // presenter runs it itself where the position changed.
    virtual int Position(std::string_view control) const = 0;
    virtual void SetPosition(std::string_view control, int position) = 0;
    // Fields: whether the field has typing of the user's own that its undo
    // would take back, typed, pasted, cut or deleted since the program last
    // set its text; false for any other control. The field's undo history
    // starts anew each time the program sets its text.
    virtual bool CanUndoTyping(std::string_view /*control*/) const { return false; }
    // Fields: the field's own undo, as the toolkit's edit field does it
    // (Qt's keeps several steps, the Win32 edit control's one, which its
    // next undo would redo: there the history ends at the undo).
    virtual void UndoTyping(std::string_view /*control*/) {}
    // Whether Tab stops at the control (it can still be clicked).
    virtual void SetTabStop(std::string_view control, bool stop) = 0;
    // The name of the control that has the keyboard focus in this window,
    // empty when none has.
    virtual std::string Focused() const = 0;
    virtual void SetFocus(std::string_view control) = 0;
    // Fields: puts the caret before the character at position (counted in
    // characters from 0; past the end: at the end), nothing selected.
    virtual void SetCaret(std::string_view control, int position) = 0;

    // The decimal separator of the user's locale, as the rules take it.
    virtual std::string DecimalSeparator() const = 0;

    // The window's outer width, frame included, in twips.
    virtual void SetOuterWidth(int twips) = 0;
    // Shows a modal box with an OK button over the window and returns once
    // the user has closed it.
    virtual void ShowBox(BoxIcon icon, std::string_view title, std::string_view text) = 0;
    // A modal box with OK and Cancel, Cancel the default (it asks before
    // something is deleted); true when the user chose OK.
    virtual bool Confirm(BoxIcon icon, std::string_view title, std::string_view text) = 0;
    // Asks where to save a file, starting with suggestedName in the user's
    // documents folder and offering these types, the first chosen first.
    virtual SaveChoice AskSavePath(std::string_view title, std::string_view suggestedName,
                                   std::span<const FileType> types) = 0;
    // Puts plain text on the clipboard.
    virtual void CopyText(std::string_view text) = 0;
    virtual void Beep() = 0;
    // Has a screen reader say the text at once, as a result arrives.
    virtual void Announce(std::string_view text) = 0;
    // Closes this window.
    virtual void Close() = 0;
    // The window's native handle, for the system calls that want an owner.
    virtual std::uintptr_t NativeHandle() const = 0;
};

}  // namespace tempovex
