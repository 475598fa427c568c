// Builds a window's controls and menus from its form with the system's
// controls: the window class, the styles of each kind of control, their
// order among their siblings (the dialog manager's Tab follows it), each
// control's starting state, the menu bar with its entries named for test
// tools, the tooltips and the form's own window icon.
#pragma once

#include <windows.h>

#include <functional>

#include "core/common/form.h"
#include "win32/common/built_form.h"

namespace tempovex {

inline constexpr wchar_t kFormClassName[] = L"TempovexForm";

HINSTANCE Instance();
// The window class of every form window, registered once.
void RegisterFormClass(WNDPROC procedure);
DWORD StyleOf(const Form& form);
DWORD ExStyleOf(WindowKind kind);
// One of the program's icons, drawn at that size from its nearest image.
HICON LoadIconOfSize(int icon, int width, int height);

// The menu bar of the form, its entries' commands numbered from
// firstCommand in the order of the menus and their entries; nullptr for a
// form without menus.
HMENU BuildMenus(BuiltForm& built, UINT firstCommand);
// Releases the names of the menus and their entries, for a window about to
// go.
void ReleaseMenuNames(BuiltForm& built);
// Builds every control of the form into built.window, front first, each at
// its place in its font with its starting state; made is called for each
// control as soon as it stands, to add what the window's own handling
// needs. The captions are then fitted and the tooltips set.
void BuildControls(BuiltForm& built, const std::function<void(BuiltControl&)>& made);
// The tooltip window, for built.window.
void MakeToolTips(BuiltForm& built);
// The control's tooltip as it is now, or none.
void ApplyToolTip(const BuiltForm& built, BuiltControl& b);
// The form's own window icon, if it has one, at the window's DPI.
void SetFormIcons(BuiltForm& built);

}  // namespace tempovex
