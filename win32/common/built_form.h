// What a form window is made of once built: the window, its tooltips and
// announcer, every control with the state the presenter has given it (its
// place, colour, light, tooltip and spoken name), every menu entry with its
// command, the DPI it is laid out for and how much the user has grown it;
// and the ways to find a control by name, number or window.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/form.h"
#include "win32/common/fonts.h"
#include "win32/common/row_list.h"

namespace tempovex {

struct BuiltControl {
    const Control* spec = nullptr;
    HWND window = nullptr;
    int id = 0;
    Place place{};  // as the presenter last set it, in twips
    Colour colour{};
    bool light = false;
    std::wstring toolTip;
    std::string spoken;
    // A list box's rows.
    std::unique_ptr<RowList> rows;
};

struct BuiltEntry {
    const MenuEntry* spec = nullptr;
    UINT command = 0;
    HMENU menu = nullptr;
    ATOM name = 0;
};

struct BuiltForm {
    explicit BuiltForm(const Form& f) : form(f) {}
    BuiltForm(const BuiltForm&) = delete;
    BuiltForm& operator=(const BuiltForm&) = delete;

    // The control of that name; a name the form lacks is a fault of the
    // program and stops it.
    BuiltControl& Find(std::string_view control);
    const BuiltControl& Find(std::string_view control) const;
    const BuiltControl* FindById(int id) const;
    const BuiltControl* FindByWindow(HWND control) const;
    const BuiltEntry* FindEntry(std::string_view name) const;
    // The control's window, nullptr when the form has none of that name.
    HWND ControlHandle(std::string_view name) const;
    // The form's default button where it is shown and enabled.
    const BuiltControl* DefaultButton() const;
    // What Enter presses from the focused control (EnterTarget: the
    // focused button or link, a field's own button, else the default),
    // where it is shown and enabled.
    const BuiltControl* EnterButton() const;

    const Form& form;
    HWND window = nullptr;
    HWND tips = nullptr;
    // A live region without a place of its own: what it says, a screen
    // reader says at once.
    HWND announcer = nullptr;
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    std::vector<BuiltControl> controls;
    std::map<std::string, std::size_t, std::less<>> byName;
    std::vector<BuiltEntry> entries;
    std::optional<int> outerWidth;  // twips, once the presenter has set it
    // How much larger than its form the user has made a resizable window,
    // in pixels.
    SIZE grown{0, 0};
    FontSet fonts;
    HICON picture = nullptr;
    // A window icon of the form's own, big and small; none: the program's.
    HICON icons[2] = {nullptr, nullptr};
};

// Below these the dialog manager's own commands (IDOK, IDCANCEL) stay apart.
inline constexpr int kFirstControlId = 100;

inline bool IsPushButton(const Control& c) {
    return c.kind == ControlKind::Button;
}

}  // namespace tempovex
