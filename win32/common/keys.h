// The keys of a form window beyond the dialog manager's own: the form's key
// bindings ("Ctrl+C", "Shift+Delete", "F5"), the push button Enter presses
// (the focused one, else the form's default), and the move to the next
// control, which selects a field's text as a dialog does.
#pragma once

#include <windows.h>

#include <string_view>

#include "core/common/form.h"
#include "win32/common/built_form.h"

namespace tempovex {

// The form's key binding that message is, or nullptr; focused: the name of
// the control that has the focus.
const KeyBinding* BindingOf(const Form& form, const MSG& message, std::string_view focused = {});
// The focused push button looks like the default button, and Enter presses
// it; elsewhere the form's default button is the default.
void MarkDefault(const BuiltForm& built, const BuiltControl* focusedButton);
// WM_NEXTDLGCTL: the focus to the named control, or to the next or the
// previous one in the tab order.
void MoveFocus(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace tempovex
