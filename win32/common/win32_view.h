// The View of a window built from its form with the system's controls: what
// a presenter reads and changes, found by the controls' names, and the
// boxes, the save box, the clipboard, the beep and the announcer.
#pragma once

#include <windows.h>

#include "core/common/form.h"
#include "core/common/view.h"
#include "win32/common/accessibility.h"
#include "win32/common/built_form.h"

namespace tempovex {

// Carries out what a presenter asks of a View on the system's controls, with each control named by
// a string, so the presenter never holds a window handle to one. Its state is the built form and
// accessibility_. The constructor and destructor are protected: a window class derives from it,
// passes in its form and shares built_ with it.
class Win32View : public View {
  public:
    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, std::string_view text) override;
    bool Visible(std::string_view control) const override;
    void SetVisible(std::string_view control, bool visible) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SetToolTip(std::string_view control, std::string_view toolTip) override;
    void SetSpokenName(std::string_view control, std::string_view name) override;
    void SetMaxLength(std::string_view control, int length) override;
    int MaxLength(std::string_view control) const override;
    TextRange Selection(std::string_view control) const override;
    void SetSelection(std::string_view control, TextRange range) override;
    void SetPlace(std::string_view control, Place place) override;
    void SetColour(std::string_view control, Colour colour) override;
    void SetLight(std::string_view control, bool on) override;
    bool Checked(std::string_view control) const override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetEntries(std::string_view control, std::span<const std::string_view> entries) override;
    // The texts come from a function of the row's index, not from a list as in SetEntries.
    // Whatever row captures by reference must live as long as it may be called.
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
    void UndoTyping(std::string_view control) override;
    void SetTabStop(std::string_view control, bool stop) override;
    std::string Focused() const override;
    void SetFocus(std::string_view control) override;
    void SetCaret(std::string_view control, int position) override;
    std::string DecimalSeparator() const override;
    // Twips are 1440 to the inch, whatever the screen: 3000 are 200 pixels at 96 DPI and 300 at
    // 144 DPI.
    void SetOuterWidth(int twips) override;
    void ShowBox(BoxIcon icon, std::string_view title, std::string_view text) override;
    bool Confirm(BoxIcon icon, std::string_view title, std::string_view text) override;
    SaveChoice AskSavePath(std::string_view title, std::string_view suggestedName,
                           std::span<const FileType> types) override;
    void CopyText(std::string_view text) override;
    void Beep() override;
    void Announce(std::string_view text) override;
    void Close() override;
    // A plain integer, so that the View interface needs no Windows type.
    std::uintptr_t NativeHandle() const override;

  protected:
    // The form is built here, before the body of a derived constructor runs, so that body can
    // already use built_.
    explicit Win32View(const Form& form) : built_(form) {}
    // Protected, so outside code cannot delete a window through a Win32View pointer.
    ~Win32View() override = default;

    // What the builder made of the form: the window lays it out and hands
    // its events on, the view works on it.
    BuiltForm built_;
    // Declared after built_, so it is made later and destroyed earlier; keep this order if it
    // comes to refer to the controls.
    Accessibility accessibility_;
};

}  // namespace tempovex
