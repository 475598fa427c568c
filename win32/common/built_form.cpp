/*
 * Looks up the parts of a built form by name, number or window handle, and picks the button Enter
 * presses. byName holds indexes into controls, and a control's number is kFirstControlId plus the
 * same index, so the order of controls must not change once they are made. Find aborts on an
 * unknown name; the other lookups return nullptr.
 */
#include "win32/common/built_form.h"

#include <cstdio>
#include <cstdlib>

namespace tempovex {

namespace {

// IsWindowVisible also looks at the parents, so no control counts as pressable while the form's
// window is hidden.
bool Pressable(const BuiltControl& b) {
    return b.window && IsWindowVisible(b.window) && IsWindowEnabled(b.window);
}

}  // namespace

BuiltControl& BuiltForm::Find(std::string_view control) {
    const auto found = byName.find(control);
    if (found == byName.end()) {
        // A presenter that names a control its form lacks is wrong: it stops
        // here rather than work on nothing.
        const std::string message = "no control named " + std::string(control);
        OutputDebugStringA(message.c_str());
        std::fprintf(stderr, "%s\n", message.c_str());
        std::abort();
    }
    return controls[found->second];
}

const BuiltControl& BuiltForm::Find(std::string_view control) const {
    return const_cast<BuiltForm*>(this)->Find(control);
}

const BuiltControl* BuiltForm::FindById(int id) const {
    // Number 102 gives index 2; IDOK, which is 1, gives a negative index and so no control.
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(controls.size())) return nullptr;
    return &controls[static_cast<std::size_t>(index)];
}

const BuiltControl* BuiltForm::FindByWindow(HWND control) const {
    // Entries exist before their windows are made, so a null handle would otherwise match a
    // control still waiting for its window.
    if (!control) return nullptr;
    for (const BuiltControl& b : controls) {
        if (b.window == control) return &b;
    }
    return nullptr;
}

const BuiltEntry* BuiltForm::FindEntry(std::string_view name) const {
    for (const BuiltEntry& e : entries) {
        if (e.spec->name == name) return &e;
    }
    return nullptr;
}

HWND BuiltForm::ControlHandle(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : controls[found->second].window;
}

const BuiltControl* BuiltForm::DefaultButton() const {
    if (form.defaultButton.empty()) return nullptr;
    const auto found = byName.find(form.defaultButton);
    if (found == byName.end()) return nullptr;
    const BuiltControl& b = controls[found->second];
    return Pressable(b) ? &b : nullptr;
}

const BuiltControl* BuiltForm::EnterButton() const {
    const HWND focus = GetFocus();
    std::string_view focused;
    for (const BuiltControl& b : controls) {
        // A list's own edit or button stands for the list.
        if (b.window && (b.window == focus || IsChild(b.window, focus))) {
            focused = b.spec->name;
            break;
        }
    }
    // When no control of the form has the focus, focused is still empty here. An empty target, or
    // one the form lacks, ends in nullptr.
    const std::string_view target = EnterTarget(form, focused);
    const auto found = target.empty() ? byName.end() : byName.find(target);
    if (found == byName.end()) return nullptr;
    const BuiltControl& b = controls[found->second];
    return Pressable(b) ? &b : nullptr;
}

}  // namespace tempovex
