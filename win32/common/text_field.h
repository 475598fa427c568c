// A form's text field: a paste goes to the presenter first, which may take
// it whole ("1:30:00" into a set of fields); a field with entries of its own
// shows them in its context menu under the system's edit commands.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string_view>

#include "core/common/form.h"

namespace tempovex {

struct FieldHooks {
    // A client asks for the field's accessible object.
    std::function<void()> asked;
    // The clipboard's text pasted: true when the presenter took it.
    std::function<bool(std::string_view text)> paste;
    // One of the field's own context entries chosen, by its name.
    std::function<void(std::string_view entry)> choose;
    // The field's own context entries; none: the system's menu.
    std::span<const ContextEntry> entries;
    // The window the context menu belongs to.
    HWND owner = nullptr;
};

// Gives the edit control field the form's handling, until it goes.
void MakeField(HWND field, FieldHooks hooks);

}  // namespace tempovex
