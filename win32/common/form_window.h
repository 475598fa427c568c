// A top-level window built from its form: its controls, menus, tooltips,
// fonts and colours, its border and its place on the screen, laid out in
// pixels of its own DPI and laid out again when that changes or, for a
// resizable form, when the user changes its size. It hands every
// user event to its presenter by the control's name and is the presenter's
// View. The keys every window shares (Tab, Enter for the focused or the
// default button, Esc for the cancel button, the arrows of a group of
// options or a scroll bar, access letters) are the dialog manager's, through
// IsDialogMessageW in the message loop.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/form.h"
#include "core/common/presenter.h"
#include "core/common/view.h"
#include "win32/common/fonts.h"
#include "win32/common/row_list.h"

struct IAccPropServices;

namespace tempovex {

class FormWindow : public View {
  public:
    // What the window tells its owner.
    struct Hooks {
        // A user event is about to go to the presenter.
        std::function<void()> acting;
        // The window has been destroyed (closed by its close box, its own
        // button or Exit).
        std::function<void()> closed;
        // Destroyed, and no presenter call runs any more: the object may go.
        // Called from inside the object, so it must be deleted later.
        std::function<void()> releasable;
    };

    // Builds the window, hidden. opener is the window a CentreOwner or
    // BesideOwner form opens over or beside; it is not the owner, so the two
    // stay independent. A form that remembers its place opens where it last
    // closed, where a screen still shows that place.
    FormWindow(const Form& form, HWND opener, Hooks hooks = {});
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Hands the window's events to presenter from now on and runs its Load.
    void Attach(Presenter& presenter);
    // Shows the window in front with the focus on its first control.
    void Show();
    // Brings it to the front, restored if minimised.
    void Raise();

    HWND Handle() const { return window_; }
    HWND ControlHandle(std::string_view name) const;
    // The command of a menu entry, 0 when the form has none of that name.
    UINT EntryCommand(std::string_view name) const;
    const Form& form() const { return form_; }
    UINT Dpi() const { return dpi_; }
    bool Busy() const { return busy_ > 0; }

    // A key of the form's bindings: presses its control and returns true.
    bool HandleKeyBinding(const MSG& message);

    // The form window that window (or the top-level window it stands in)
    // is, or nullptr.
    static FormWindow* FromHandle(HWND window);
    // The control number of the window's announcer (see Announce).
    static constexpr int kAnnouncerId = 99;
    // The commands of the menu entries, numbered from here in the order of
    // the form's menus and their entries.
    static constexpr UINT kFirstEntryCommand = 1000;

    // View.
    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, std::string_view text) override;
    bool Visible(std::string_view control) const override;
    void SetVisible(std::string_view control, bool visible) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void SetToolTip(std::string_view control, std::string_view toolTip) override;
    void SetSpokenName(std::string_view control, std::string_view name) override;
    void SetMaxLength(std::string_view control, int length) override;
    void SetPlace(std::string_view control, Place place) override;
    void SetColour(std::string_view control, Colour colour) override;
    void SetLight(std::string_view control, bool on) override;
    bool Checked(std::string_view control) const override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetEntries(std::string_view control, std::span<const std::string_view> entries) override;
    void SetRows(std::string_view control, std::size_t count, std::size_t kept,
                 std::function<std::string(std::size_t)> row) override;
    int CurrentEntry(std::string_view control) const override;
    void SetCurrentEntry(std::string_view control, int entry) override;
    std::vector<int> SelectedEntries(std::string_view control) const override;
    void SelectEntries(std::string_view control, std::span<const int> rows) override;
    void ShowEntry(std::string_view control, int entry) override;
    int Position(std::string_view control) const override;
    void SetPosition(std::string_view control, int position) override;
    void SetTabStop(std::string_view control, bool stop) override;
    std::string Focused() const override;
    void SetFocus(std::string_view control) override;
    std::string DecimalSeparator() const override;
    void SetOuterWidth(int twips) override;
    void ShowBox(BoxIcon icon, std::string_view title, std::string_view text) override;
    bool Confirm(BoxIcon icon, std::string_view title, std::string_view text) override;
    SaveChoice AskSavePath(std::string_view title, std::string_view suggestedName,
                           std::span<const FileType> types) override;
    void CopyText(std::string_view text) override;
    void Beep() override;
    void Announce(std::string_view text) override;
    void Close() override;
    std::uintptr_t NativeHandle() const override;

  private:
    struct Built {
        const Control* spec = nullptr;
        HWND window = nullptr;
        int id = 0;
        Place place{};  // as the presenter last set it, in twips
        Colour colour{};
        bool light = false;
        std::wstring toolTip;
        std::string spoken;
        // A list box's rows.
        std::unique_ptr<RowList> rows;
    };
    struct Entry {
        const MenuEntry* spec = nullptr;
        UINT command = 0;
        HMENU menu = nullptr;
        ATOM name = 0;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK FieldProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR id, DWORD_PTR data);
    static LRESULT CALLBACK LinkProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR data);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HMENU BuildMenus();
    void BuildControls();
    // Fonts and places of every control, and the window's size where it is
    // fixed or sizeToForm; for a change of DPI. A fresh window is built in
    // place at once.
    void Layout(bool sizeToForm);
    // Every control at its place for the window's size, captions fitted;
    // the lists in atNewest show their newest row whole again.
    void Arrange(const std::vector<HWND>& atNewest);
    // The lists that show their newest row whole now.
    std::vector<HWND> ListsAtNewest() const;
    void SetControlFont(const Built& b, bool redraw);
    // Grows or shrinks the window until its client area has the form's
    // size: a menu bar can take two lines. True when the size changed.
    bool FitClientArea(SIZE outer);
    POINT PlaceFor(SIZE outer, HWND opener) const;
    void PlaceOnScreen(HWND opener);
    // Where the form's window last closed, if it remembers its place.
    void PlaceAsRemembered();
    SIZE OuterSize() const;
    // The outer size whose client area is the form's: a resizable window's
    // smallest.
    SIZE SmallestOuter() const;
    RECT ControlRect(const Built& b) const;
    // A caption longer than its place grows to the left as far as its form
    // lets it (GrowLeft); true when it still had to be cut.
    bool FitCaption(Built& b);
    int TextWidth(const Built& b, std::wstring_view text) const;
    void ApplyToolTip(Built& b);
    void ApplySpokenName(const Built& b);
    // The screen reader's names and descriptions of every control, set the
    // first time a client asks for the window's accessible objects (or at
    // once where a screen reader runs).
    void Accessible();
    void LoadPicture(const Built& b);

    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnScroll(HWND bar, int code);
    void OnNextControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnColour(UINT message, HDC dc, HWND control);
    void OnDpiChanged(UINT dpi, const RECT* suggested);
    void OnSize(WPARAM kind);
    LRESULT OnNotify(const NMHDR& header, LPARAM lParam);
    // A list's own entries in its context menu; false where it has none.
    bool OnContextMenu(HWND control, POINT at);
    // The focused push button looks like the default button, and Enter
    // presses it; elsewhere the form's default button is the default.
    void MarkDefault(const Built* focusedButton);
    void FocusFirst();
    void Hand(std::string_view control, bool change);
    // A paste into a field: true when the presenter took it.
    bool HandPaste(std::string_view control, std::string_view text);
    void ShowContextMenu(const Built& b, POINT at);

    Built& Find(std::string_view control);
    const Built& Find(std::string_view control) const;
    const Built* FindById(int id) const;
    const Built* FindByWindow(HWND window) const;
    const Entry* FindEntry(std::string_view name) const;
    const Built* DefaultButton() const;
    HBRUSH Brush(COLORREF colour);

    const Form& form_;
    Hooks hooks_;
    HWND window_ = nullptr;
    HWND tips_ = nullptr;
    // A live region without a place of its own: what it says, a screen
    // reader says at once.
    HWND announcer_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::vector<Built> built_;
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::vector<Entry> entries_;
    std::optional<int> outerWidth_;  // twips, once the presenter has set it
    // How much larger than its form the user has made a resizable window,
    // in pixels.
    SIZE grown_{0, 0};
    bool shown_ = false;
    bool openMaximized_ = false;
    HWND lastFocus_ = nullptr;
    FontSet fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
    HICON picture_ = nullptr;
    // A window icon of the form's own, big and small; none: the program's.
    HICON icons_[2] = {nullptr, nullptr};
    IAccPropServices* accessibility_ = nullptr;
    Presenter* presenter_ = nullptr;
    int busy_ = 0;
    bool destroyed_ = false;
};

}  // namespace tempovex
