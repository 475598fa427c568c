/*
 * Keeps each name as a global atom whose number sits in a window property, so another process can
 * read the name from the number. Adding an atom raises its count and only GlobalDeleteAtom lowers
 * it, so NameWindow needs a matching UnnameWindow before the window goes.
 */
#include "win32/common/control_names.h"

#include "win32/common/wide_text.h"

namespace tempovex {

ATOM NameAtom(std::string_view name) {
    return GlobalAddAtomW(Wide(name).c_str());
}

void NameWindow(HWND window, std::string_view name) {
    if (const ATOM atom = NameAtom(name)) {
        SetPropW(window, kNameProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(atom)));
    }
}

void UnnameWindow(HWND window) {
    const auto atom =
        static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(RemovePropW(window, kNameProperty)));
    if (atom) GlobalDeleteAtom(atom);
}

std::string AtomName(ATOM atom) {
    if (!atom) return {};
    // An atom's string has at most 255 characters, so it fits with its terminator; a failed lookup
    // gives length 0 and an empty name.
    wchar_t text[256];
    const UINT length = GlobalGetAtomNameW(atom, text, 256);
    return Utf8(std::wstring_view(text, length));
}

std::string WindowName(HWND window) {
    return AtomName(
        static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(window, kNameProperty))));
}

namespace {

struct Search {
    std::string_view name;
    HWND found = nullptr;
};

BOOL CALLBACK Compare(HWND child, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (WindowName(child) != search->name) return TRUE;
    search->found = child;
    // FALSE ends the enumeration, so the first match wins.
    return FALSE;
}

}  // namespace

HWND FindNamedChild(HWND parent, std::string_view name) {
    Search search{name};
    EnumChildWindows(parent, Compare, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace tempovex
