// Where a window opens: centred, beside or over the window that opened it,
// kept whole in the work area of that window's screen; or, for a form that
// remembers its place, where it stood and how large it was when it last
// closed, kept in the user's settings from one run to the next.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "core/common/form.h"
#include "core/common/window_place.h"

namespace tempovex {

// Under HKEY_CURRENT_USER, one key a form, named as the form.
inline constexpr wchar_t kPlacesKey[] = L"Software\\Tempovex\\Windows";

// The corner of a window of size outer, moved as little as keeps it whole in
// work; one larger than work keeps its top left there, so its title bar
// shows.
POINT KeptWhole(POINT corner, SIZE outer, RECT work);
// Centred over around, kept whole in work.
POINT CentredOver(RECT around, SIZE outer, RECT work);
// Beside opener by the core's rule (core/common/window_place.h): on the
// right where work has room for it, else on its left, else on the side
// with more room, moved in only as far as it must; kept whole in work.
POINT BesideOwner(RECT opener, SIZE outer, RECT work);

// Where a window of size outer opens by the placement: on its opener's
// screen beside or over the opener, or centred on the main screen where it
// has no opener.
POINT OpeningPlace(Placement placement, HWND opener, SIZE outer);

struct RememberedPlace {
    // The window's place when not maximised, as GetWindowPlacement gives it.
    RECT normal{};
    bool maximized = false;

    friend bool operator==(const RememberedPlace& a, const RememberedPlace& b) {
        return EqualRect(&a.normal, &b.normal) && a.maximized == b.maximized;
    }
};

// Keeps the window's place and size under the form's key.
void RememberPlace(std::string_view form, HWND window);
// The place kept for the form, when one is kept whole and well formed and a
// screen shows it now.
std::optional<RememberedPlace> RememberedPlaceOf(std::string_view form);
// Puts the hidden window at the place kept for the form, if there is one,
// and returns it; the window stays hidden. A window of a fixed size
// (withSize false) takes the place's top left only: its size is its form's,
// whatever size it had at another DPI.
std::optional<RememberedPlace> PutWhereRemembered(std::string_view form, HWND window,
                                                  bool withSize = true);

}  // namespace tempovex
