// Where the controls of a resizable window stand once the user has made it
// larger than its form: each control's anchor says which of its edges follow
// the window's right and bottom edges. The form's places are the window's
// smallest layout, so a window is never made smaller than them.
#pragma once

#include <windows.h>

#include "core/common/form.h"

namespace tempovex {

// The place, in pixels, of a control whose form place is place once the
// client area is grown pixels wider and taller than the form.
RECT Anchored(RECT place, Anchor anchor, SIZE grown);
// How far the corner of a control with that anchor moves: the controls
// inside a frame move with it.
POINT AnchorMove(Anchor anchor, SIZE grown);
// How much larger than the form (width and height, in pixels) a client area
// of that size is; never less than nothing.
SIZE Growth(RECT client, SIZE form);
// The outer size at which the window's client area has that size, by its
// frame and menu bar as they really are (a menu bar can take two lines);
// fallback where they cannot be measured, as while it is minimised.
SIZE OuterSizeFor(HWND window, SIZE client, SIZE fallback);

}  // namespace tempovex
