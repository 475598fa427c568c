// The colours a form window's controls are drawn in: a light's state, a
// line's colour, a field's and a label's text where the form gives one. A
// fixed colour that would not read on the control's background gives way to
// the system's, by the same rule as the Qt front end's.
#pragma once

#include <windows.h>

#include <map>

#include "win32/common/built_form.h"

namespace tempovex {

class ControlColours {
  public:
    ControlColours() = default;
    ControlColours(const ControlColours&) = delete;
    ControlColours& operator=(const ControlColours&) = delete;
    ~ControlColours();

    // The answer to WM_CTLCOLORSTATIC or WM_CTLCOLOREDIT (message) for the
    // control b, the colours set in dc; 0 where the system's own do.
    LRESULT Paint(UINT message, HDC dc, const BuiltControl& b);

  private:
    HBRUSH Brush(COLORREF colour);

    std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace tempovex
