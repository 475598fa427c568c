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
#include <string_view>

#include "core/common/form.h"
#include "core/common/presenter.h"
#include "win32/common/control_colours.h"
#include "win32/common/win32_view.h"

namespace tempovex {

class FormWindow : public Win32View {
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

    HWND Handle() const { return built_.window; }
    HWND ControlHandle(std::string_view name) const { return built_.ControlHandle(name); }
    // The command of a menu entry, 0 when the form has none of that name.
    UINT EntryCommand(std::string_view name) const;
    const Form& form() const { return built_.form; }
    UINT Dpi() const { return built_.dpi; }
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

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Each message to the handler named for it.
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // What the window's own handling adds to a control as it is made.
    void Prepare(BuiltControl& b);
    POINT PlaceFor(SIZE outer, HWND opener) const;
    void PlaceOnScreen(HWND opener);
    // Where the form's window last closed, if it remembers its place.
    void PlaceAsRemembered();
    void FocusFirst();
    // The screen reader's names and descriptions of every control, set the
    // first time a client asks for the window's accessible objects (or at
    // once where a screen reader runs).
    void Accessible();

    void OnCommand(WPARAM wParam, LPARAM lParam);
    // A click, a focus change or a menu entry of the control numbered id.
    void OnControl(int id, int code);
    void OnScroll(HWND bar, WPARAM wParam);
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    // The dialog manager asks which button Enter presses.
    LRESULT OnGetDefaultId() const;
    LRESULT OnColour(UINT message, HDC dc, HWND control);
    // False where the window's default handling goes on.
    bool OnActivate(WPARAM wParam);
    void OnMinMaxInfo(MINMAXINFO& limits) const;
    void OnDpiChanged(UINT dpi, const RECT* suggested);
    void LayOutForDpi(UINT dpi, const RECT* suggested);
    void OnSize(WPARAM kind);
    LRESULT OnNotify(const NMHDR& header, LPARAM lParam);
    // A list's own entries in its context menu; false where it has none.
    bool OnContextMenu(HWND control, POINT at);
    void OnDestroy();
    void OnNcDestroy();
    void Hand(std::string_view control, bool change);
    // A paste into a field: true when the presenter took it.
    bool HandPaste(std::string_view control, std::string_view text);

    Hooks hooks_;
    ControlColours colours_;
    bool shown_ = false;
    bool openMaximized_ = false;
    HWND lastFocus_ = nullptr;
    Presenter* presenter_ = nullptr;
    int busy_ = 0;
    bool destroyed_ = false;
};

}  // namespace tempovex
