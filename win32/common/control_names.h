// Names for test tools and other programs that look at the windows: every
// top-level window and control carries the window property "TempovexName",
// a global atom that holds its name exactly as the form writes it
// ("Display(0)"); a menu entry carries the same atom as its item data.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tempovex {

inline constexpr wchar_t kNameProperty[] = L"TempovexName";

// Adds the atom of name and returns it (0 when the name cannot be an atom).
ATOM NameAtom(std::string_view name);
void NameWindow(HWND window, std::string_view name);
// Removes the property and releases its atom; for a window about to go.
void UnnameWindow(HWND window);
// The name an atom holds, empty for 0.
std::string AtomName(ATOM atom);
// The name a window carries, empty when it has none.
std::string WindowName(HWND window);
// The child of parent (at any depth) that carries name, or nullptr.
HWND FindNamedChild(HWND parent, std::string_view name);

}  // namespace tempovex
