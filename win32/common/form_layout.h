// Where a form window's controls stand in pixels of the window's DPI: each
// control's rectangle from its place in twips, inside its frame, moved and
// grown by its anchor; captions that grow to the left; fonts and pictures
// for the DPI; and the window's own outer size, whose client area is the
// form's.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "win32/common/built_form.h"

namespace tempovex {

RECT ControlRect(const BuiltForm& built, const BuiltControl& b);
// A caption longer than its place grows to the left as far as its form
// lets it (GrowLeft); true when it still had to be cut.
bool FitCaption(BuiltForm& built, BuiltControl& b);
// The control's font at the window's DPI; a drop-down list keeps the form's
// closed height with it.
void SetControlFont(BuiltForm& built, const BuiltControl& b, bool redraw);
void PinClosedHeight(const BuiltForm& built, const BuiltControl& b);
// Options of one frame whose boxes overlap are cut where the next begins.
void ClipOverlappingOptions(const BuiltForm& built);
// The program's icon in a picture control, at the window's DPI.
void LoadPicture(BuiltForm& built, const BuiltControl& b);
// Fonts and pictures of every control again, for a new DPI.
void Rescale(BuiltForm& built);

// Fonts and places of every control, and the window's size where it is
// fixed or sizeToForm; for a change of DPI. A fresh window is built in
// place at once.
void Layout(BuiltForm& built, bool sizeToForm);
// Every control at its place for the window's size, captions fitted; the
// lists in atNewest show their newest row whole again.
void Arrange(BuiltForm& built, const std::vector<HWND>& atNewest);
// The lists that show their newest row whole now.
std::vector<HWND> ListsAtNewest(const BuiltForm& built);

SIZE OuterSize(const BuiltForm& built);
// The outer size whose client area is the form's: a resizable window's
// smallest.
SIZE SmallestOuter(const BuiltForm& built);
// Grows or shrinks the window until its client area has the form's size: a
// menu bar can take two lines. True when the size changed.
bool FitClientArea(const BuiltForm& built, SIZE outer);

// The window's text as it is now.
std::wstring WindowText(HWND window);

}  // namespace tempovex
