// Driving real Win32 windows as a user does, through their messages: find a
// control by the name it carries, type into it character by character (so
// its maximum length binds), click it, press keys through the program's own
// message loop, read back its texts and states.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tempovex::testing {

// The control of that name within root; a test that looks for a control
// the window does not have is wrong, and the program stops there.
HWND Find(HWND root, std::string_view name);
// The top-level window of this process that carries the name, or nullptr.
HWND FindWindowNamed(std::string_view name);
std::string ClassOf(HWND window);
std::string Text(HWND window);
DWORD Style(HWND window);

// Empties the field, then types text into it with WM_CHAR.
void Type(HWND field, std::string_view text);
// BM_CLICK, as a mouse click: it also moves the focus to the button.
void Click(HWND button);
// The menu entry's command, as the menu sends it.
void Choose(HWND window, UINT command);
// Posts the key's down and up to target and lets the message loop take
// them, so the dialog manager sees them as it sees the user's.
void Press(HWND target, UINT key, bool shift = false, bool ctrl = false);
// Handles every waiting message; false once the program's quit message
// came.
bool Pump();

// A control's place in its window's client area, in pixels.
RECT PlaceInClient(HWND control);
// The tooltip text the window's tooltip control holds for control, empty
// when it holds none.
std::string ToolTipOf(HWND window, HWND control);

// A data folder of its own in the temporary folder, so that a window set
// starts with an empty Tape and no other test's rows; removed with what is
// in it when it goes.
class FreshFolder {
  public:
    FreshFolder();
    ~FreshFolder();
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};
// The face name, height (negative: character height) and weight of the
// font a control draws with.
LOGFONTW FontOf(HWND control);
// The text colour and background colour the window gives a static
// control or a field through WM_CTLCOLOR*, drawn on a scratch DC.
COLORREF TextColourOf(HWND control);
COLORREF BackgroundOf(HWND control);

}  // namespace tempovex::testing
