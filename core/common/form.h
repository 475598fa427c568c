// A window described as data: its caption, size and placement, its controls
// with their places in twips, fonts, captions, tooltips, tab order and
// starting states, and its menu bar. Every front end builds its window from
// these tables and writes no layout number of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/common/texts.h"

namespace tempovex {

// left, top, width, height in twips (1/1440 inch). Inside a frame the place
// is relative to the frame.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Place&, const Place&) = default;
};

enum class ControlKind {
    Label,   // a caption
    Field,   // a one-line text field
    Button,  // a push button
    Option,  // an option button; the options of one container are one group
    CheckBox,
    Frame,      // a frame around other controls, with or without a caption
    List,       // a drop-down list without typing
    ScrollBar,  // a horizontal scroll bar
    Light,      // a small box whose background colour is its state
    Line,       // a straight line (height in pixels, not twips)
    Picture,    // the program's icon
    Link,       // text that opens a link: a click, or Space or Enter while focused
    ListBox,    // a list of rows, several of which may be selected
    // A read-only text of many lines, wrapped at word ends and scrolled
    // up and down; it can be selected and copied. Lines end in "\n".
    TextArea,
};

// An entry a control adds to its own context menu, after the toolkit's
// usual ones; choosing it is a click of that name.
struct ContextEntry {
    std::string_view name{};
    UiText caption{};
};

enum class FontFamily { SansSerif, Serif };

struct Font {
    FontFamily family = FontFamily::SansSerif;
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend constexpr bool operator==(const Font&, const Font&) = default;
};

constexpr Font SansSerif(double points, bool bold = true) {
    return {FontFamily::SansSerif, points, bold, false, false};
}
constexpr Font Serif(double points, bool bold = true, bool italic = false) {
    return {FontFamily::Serif, points, bold, italic, false};
}

// A colour: one of the system's own, which follow the user's theme, or a
// fixed one. A fixed colour that would be unreadable on the user's
// background gives way to the system's text colour.
struct Colour {
    enum class Role : std::uint8_t {
        Default,     // whatever the control has by default
        WindowText,  // the system's window-text colour
        ButtonText,  // the system's button-text colour
        ButtonFace,  // the system's button-face colour
        Highlight,   // the system's highlight colour
        Link,        // the system's link colour
        Fixed,       // red, green and blue as given
    };
    Role role = Role::Default;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour SystemColour(Colour::Role role) {
    return {role, 0, 0, 0};
}
constexpr Colour FixedColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {Colour::Role::Fixed, red, green, blue};
}

inline constexpr Colour kPureRed = FixedColour(255, 0, 0);
// A light that is on; one that is off has the button-face colour.
inline constexpr Colour kLightOn = FixedColour(0, 255, 0);

enum class Align { Left, Centre };

// A label or link whose caption may be longer than its place (a setting of
// the build) keeps its right edge and grows to the left: as far as `to`
// (twips, in its container), and never over the caption of the control
// named `after` and a space after it. What still does not fit ends in an
// ellipsis, and a cut caption without a tooltip of its own shows whole as
// its tooltip.
struct GrowLeft {
    int to = -1;  // -1: no limit of its own
    std::string_view after{};
    constexpr bool Grows() const { return to >= 0 || !after.empty(); }
};

// Where a caption that needs `needed` of width stands, in a place from
// `left` of `width`, that may grow leftwards as far as `leftmost` (any one
// unit for all four).
struct Fitted {
    int left = 0;
    int width = 0;
    bool cut = false;  // even so too long: it ends in an ellipsis
};
constexpr Fitted FitLeftwards(int left, int width, int needed, int leftmost) {
    if (needed <= width) return {left, width, false};
    const int right = left + width;
    const int widest = right - leftmost > width ? right - leftmost : width;
    const int fitted = needed < widest ? needed : widest;
    return {right - fitted, fitted, needed > widest};
}

// Position in the window's tab order; kNoTab for a control the keyboard
// does not reach by Tab.
// Where a control goes when a resizable window is made larger than its
// form: the places of the form are its smallest size.
enum class Anchor {
    TopLeft,        // stays where it is
    Fill,           // grows right and down with the window
    BottomStretch,  // moves down with the bottom edge and grows right
    Bottom,         // moves down with the bottom edge
    TopStretch,     // stays at the top and grows right
};

inline constexpr int kNoTab = -1;
inline constexpr int kNoLimit = 32767;

struct Control {
    std::string_view name{};  // the control's name, "Display(0)"
    ControlKind kind = ControlKind::Label;
    std::string_view container{};  // a frame's name; empty: the window itself
    Place place{};
    UiText caption{};  // a label's, button's, option's or frame's text
    Font font{};
    UiText toolTip{};  // also a screen reader's description
    UiText spoken{};   // what a screen reader calls it; empty: the caption
    // What a screen reader says of it where it has no tooltip to say.
    UiText description{};
    std::span<const ContextEntry> contextMenu{};
    // Lists: the entry a double click or Enter on a row chooses.
    std::string_view activate{};
    int tab = kNoTab;
    // False for a control that keeps its place in the tab order but that
    // Tab passes by until its presenter makes it a stop (it can still be
    // clicked).
    bool tabStop = true;
    int maxLength = kNoLimit;     // fields only
    bool readOnly = false;        // fields, text areas: selectable and copyable, not editable
    Align align = Align::Centre;  // fields; labels are always left-aligned
    bool wrap = false;            // labels, text areas: the text wraps at word ends
    GrowLeft growLeft{};          // labels and links
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    Colour foreground{};  // text, or a line's colour
    // Fields, lists and scroll bars: a label that names it for a screen
    // reader. Scroll bars: the range below.
    std::string_view buddy{};
    int minimum = 0;  // scroll bars
    int maximum = 0;
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
    Anchor anchor = Anchor::TopLeft;  // resizable windows only
    // Fields: the button Enter in the field presses, its tool's own where
    // one window holds several tools; empty: the window's default button.
    std::string_view enterPresses{};
};

struct MenuEntry {
    std::string_view name{};  // "HFCItem"
    UiText caption{};         // with "&" before its access letter
    bool checkable = false;
    bool checked = false;
    // The entries of the menu it opens; none: it is chosen itself.
    std::span<const MenuEntry> entries{};
};

// A key that presses a control of the window wherever the focus is in it:
// "Ctrl+C", "Delete", "Ctrl+A".
struct KeyBinding {
    std::string_view keys{};
    std::string_view control{};
    // Only while this control has the focus, which then does not see the
    // key itself (a field's Enter, Up and Down); empty: anywhere.
    std::string_view focus{};
    // A key a field edits its text with (Delete, Ctrl+A, Ctrl+Z, ...) stays
    // the field's while one has the focus; with this set the binding has it
    // even then, and its presenter decides whether the field's own use of
    // the key runs after all.
    bool overFields = false;
};

// Ctrl+Z in a tool's window: it brings back what the tool's last emptying
// took, unless the field with the focus takes it for its own undo (the
// presenter decides which; see Presenter::UndoTypingInFocus).
inline constexpr std::string_view kUndoEmptying = "UndoEmptying";
inline constexpr KeyBinding kUndoEmptyingKey{
    .keys = "Ctrl+Z", .control = kUndoEmptying, .overFields = true};

// The key that asks for help in a window with a Help menu.
inline constexpr std::string_view kHelpKey = "F1";
// The same key in a window without one: the window set opens the manual at
// the window's own part (MakePresenter answers it for every window).
inline constexpr std::string_view kHelpAsked = "HelpAsked";
inline constexpr KeyBinding kHelpAskedKey{.keys = kHelpKey, .control = kHelpAsked};

struct Menu {
    std::string_view name{};  // "mnuFile"
    UiText caption{};
    std::span<const MenuEntry> entries{};
};

enum class WindowKind {
    Main,  // fixed border, minimise, no maximise; a task-bar entry
    Tool,  // fixed border, close only, no task-bar entry
};

enum class Placement {
    CentreScreen,  // centred on the screen
    CentreOwner,   // centred over the window that opens it, kept whole on its screen
    // Beside the window that opens it, its top at the opener's top: on the
    // right where the screen has room, else on the left, else over it;
    // kept whole on its screen.
    BesideOwner,
};

enum class WindowIcon {
    Program,       // the program's own
    CalendarLeaf,  // a calendar leaf with a red heading band and a grid of days
};

struct Form {
    std::string_view name{};  // "Main", "Date"
    UiText caption{};         // the title bar's text
    WindowKind kind = WindowKind::Main;
    Placement placement = Placement::CentreScreen;
    WindowIcon icon = WindowIcon::Program;
    int clientWidth = 0;   // twips
    int clientHeight = 0;  // twips, below the menu bar
    std::span<const Control> controls{};
    std::span<const Menu> menus{};
    // Forms of the tools that stand in this window (Main's three frames):
    // their controls are this window's too.
    std::span<const Form* const> parts{};
    // The button that Enter presses wherever the focus is, unless the focus
    // is on another button, on a link or in a field that names a button of
    // its own (EnterTarget); empty: none.
    std::string_view defaultButton{};
    // The button that Esc presses; empty: none.
    std::string_view cancelButton{};
    // Without a cancel button: Esc closes the window, as its close box does.
    bool escapeCloses = false;
    // The control that has the focus when the window opens; empty: the
    // toolkit's choice.
    std::string_view firstFocus{};
    std::span<const KeyBinding> keys{};
    // The user may make the window larger; the form's size is its smallest.
    bool resizable = false;
    // Its size and place last time it closed come back when it opens again,
    // in this run or the next, unless no screen shows that place now.
    bool remembersPlace = false;
};

// The control of that name in the form or its parts, or nullptr.
constexpr const Control* FindControl(const Form& form, std::string_view name) {
    for (const Control& c : form.controls) {
        if (c.name == name) return &c;
    }
    for (const Form* part : form.parts) {
        if (const Control* c = FindControl(*part, name)) return c;
    }
    return nullptr;
}

// What Enter presses while the control named focused has the focus: a
// button or a link itself; in a field, the button the field names, else
// the window's default button; empty: nothing. The front ends press it only
// where it is shown and enabled.
constexpr std::string_view EnterTarget(const Form& form, std::string_view focused) {
    if (const Control* c = FindControl(form, focused)) {
        if (c->kind == ControlKind::Button || c->kind == ControlKind::Link) return c->name;
        if (!c->enterPresses.empty()) return c->enterPresses;
    }
    return form.defaultButton;
}

// Calls f for every control of the form and of its parts, parts last.
template <typename F>
constexpr void ForEachControl(const Form& form, F&& f) {
    for (const Control& c : form.controls) f(c);
    for (const Form* part : form.parts) ForEachControl(*part, f);
}

}  // namespace tempovex
