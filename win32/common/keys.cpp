/*
 * Turns the key texts of a form's bindings into virtual key codes and compares them with key
 * messages, and moves the default look and the focus between controls. BindingOf parses each
 * binding anew for a message through ParseKeys and KeyNamed, then checks the modifiers held and
 * whether a focused field needs the key itself. MarkDefault and MoveFocus work on the windows
 * directly. Nothing here keeps state between calls; what is pressed, focused or marked is read
 * from Windows each time.
 */
#include "win32/common/keys.h"

#include <utility>

namespace tempovex {

namespace {

// "Ctrl+C", "Shift+Delete", "F5": the key and its modifiers; key 0 for a
// text that names none.
struct Keys {
    UINT key = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// Letters and digits have their upper-case ASCII code as virtual key code, so "c" and "C" both
// give 'C'. Longer names match by exact case, and an unknown one gives 0.
UINT KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') return static_cast<UINT>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<UINT>(c);
    }
    const std::pair<std::string_view, UINT> named[] = {
        {"Delete", VK_DELETE}, {"Del", VK_DELETE},    {"Insert", VK_INSERT}, {"Enter", VK_RETURN},
        {"Return", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Esc", VK_ESCAPE},    {"Backspace", VK_BACK},
        {"Space", VK_SPACE},   {"Home", VK_HOME},     {"End", VK_END},       {"Up", VK_UP},
        {"Down", VK_DOWN},     {"Left", VK_LEFT},     {"Right", VK_RIGHT},   {"PgUp", VK_PRIOR},
        {"PgDown", VK_NEXT},   {"Tab", VK_TAB},
    };
    for (const auto& [n, key] : named) {
        if (n == name) return key;
    }
    if (name.size() >= 2 && name[0] == 'F') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return 0;
            number = number * 10 + (c - '0');
        }
        // The codes of F1 to F24 are consecutive: "F5" gives VK_F1 + 4.
        if (number >= 1 && number <= 24) return static_cast<UINT>(VK_F1 + number - 1);
    }
    return 0;
}

Keys ParseKeys(std::string_view text) {
    Keys keys;
    while (!text.empty()) {
        // The search starts at 1 so that a leading plus stays in its part instead of ending an
        // empty one. "Ctrl+Shift+C" is cut into "Ctrl", "Shift" and "C", which leaves two flags
        // set and key 'C'.
        const std::size_t plus = text.find('+', 1);
        const std::string_view part = text.substr(0, plus);
        if (part == "Ctrl") {
            keys.ctrl = true;
        } else if (part == "Shift") {
            keys.shift = true;
        } else if (part == "Alt") {
            keys.alt = true;
        } else {
            keys.key = KeyNamed(part);
        }
        if (plus == std::string_view::npos) break;
        text.remove_prefix(plus + 1);
    }
    return keys;
}

bool Down(int key) {
    // The high bit tells that the key is down; the low bit is only its toggle state.
    return (GetKeyState(key) & 0x8000) != 0;
}

// The keys a field edits its text with: while one has the focus they stay
// its own, as in the Qt build, and the window's bindings of them wait.
bool EditsText(const Keys& keys) {
    if (keys.alt) return false;
    switch (keys.key) {
        case VK_DELETE:
        case VK_BACK:
        case VK_INSERT:
        case VK_HOME:
        case VK_END:
        case VK_LEFT:
        case VK_RIGHT:
            return true;
        case 'A':
        case 'C':
        case 'V':
        case 'X':
        case 'Y':
        case 'Z':
            return keys.ctrl;
        default:
            return false;
    }
}

}  // namespace

const KeyBinding* BindingOf(const Form& form, const MSG& message, std::string_view focused) {
    // With Alt held a key comes as WM_SYSKEYDOWN, so bindings with Alt need both messages.
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return nullptr;
    const Control* focusedControl = focused.empty() ? nullptr : FindControl(form, focused);
    const bool inField = focusedControl && focusedControl->kind == ControlKind::Field;
    for (const KeyBinding& binding : form.keys) {
        if (!binding.focus.empty() && binding.focus != focused) continue;
        const Keys keys = ParseKeys(binding.keys);
        if (keys.key == 0 || keys.key != message.wParam) continue;
        // A binding tied to a focused control, or marked overFields, wins over the field's own
        // editing keys.
        if (binding.focus.empty() && !binding.overFields && inField && EditsText(keys)) continue;
        // The modifiers must match exactly: "Ctrl+C" does not answer Ctrl+Shift+C. The first
        // binding that passes is taken, so the order of form.keys matters.
        if (keys.ctrl != Down(VK_CONTROL) || keys.shift != Down(VK_SHIFT) ||
            keys.alt != Down(VK_MENU)) {
            continue;
        }
        return &binding;
    }
    return nullptr;
}

// Visits the push buttons that have a window, so the old default loses its mark in the same pass
// that gives it to the new one. The style is sent only where it differs, which spares needless
// redraws. With neither a focused button nor a form default, none stays marked.
void MarkDefault(const BuiltForm& built, const BuiltControl* focusedButton) {
    const BuiltControl* marked = focusedButton ? focusedButton : built.DefaultButton();
    for (const BuiltControl& b : built.controls) {
        if (!IsPushButton(*b.spec) || !b.window) continue;
        const bool wanted = &b == marked;
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(b.window, GWL_STYLE));
        const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (wanted != isDefault) {
            SendMessageW(b.window, BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

void MoveFocus(HWND window, WPARAM wParam, LPARAM lParam) {
    // A nonzero low word of lParam means wParam is the window to focus; otherwise a nonzero wParam
    // asks for the previous control and zero for the next.
    HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                               : GetNextDlgTabItem(window, GetFocus(), wParam != 0);
    if (!next) return;
    SetFocus(next);
    // A field reached from the keyboard has its text selected, ready to be
    // typed over, as in a dialog.
    if (!LOWORD(lParam) && (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
        SendMessageW(next, EM_SETSEL, 0, -1);
    }
}

}  // namespace tempovex
