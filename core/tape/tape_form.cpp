#include "core/tape/tape_form.h"

#include <array>

namespace tempovex {

namespace {

constexpr Font kPlain = SansSerif(8.25, false);
constexpr Font kBold = SansSerif(8.25);

constexpr Control Button(std::string_view name, std::string_view caption, int left,
                         std::string_view spoken, int tab) {
    return {.name = name,
            .kind = ControlKind::Button,
            .place = {left, 5280, 1335, 375},
            .caption = caption,
            .font = kPlain,
            .spoken = spoken,
            .tab = tab,
            .anchor = Anchor::Bottom};
}

// A line of figures under the list; the longest (a total of days, in every
// form) takes two lines.
constexpr Control Figures(std::string_view name, std::string_view caption, int top,
                          std::string_view spoken) {
    return {.name = name,
            .place = {120, top, 9360, 435},
            .caption = caption,
            .font = kBold,
            .spoken = spoken,
            .wrap = true,
            .anchor = Anchor::BottomStretch};
}

constexpr std::array kControls = {
    Control{.name = "TapeList",
            .kind = ControlKind::ListBox,
            .place = {120, 120, 9360, 3480},
            .font = kPlain,
            .spoken = "Tape entries, newest last",
            .tab = 0,
            .anchor = Anchor::Fill},
    // As an empty Tape shows them; the presenter writes them as entries come.
    Figures("TapeTotal", "Total: 0:00:00; 0 Hrs; 0 Min; 0 Sec", 3720,
            "Total 0 hours 0 minutes 0 seconds"),
    Figures("TapeAverage", "Average: no entries", 4200, "Average: no entries"),
    // Says when the oldest entries went to keep the limit, or when the
    // Tape could not be saved; hidden while there is nothing to say.
    Control{.name = "TapeNotice",
            .place = {120, 4680, 9360, 435},
            .font = kPlain,
            .wrap = true,
            .visible = false,
            .foreground = SystemColour(Colour::Role::WindowText),
            .anchor = Anchor::BottomStretch},
    Button("TapeCopy", "&Copy", 120, "Copy the selected entries, or all", 1),
    Button("TapeSave", "Save &As...", 1575, "Save the Tape as a CSV file", 2),
    Button("TapeDelete", "&Delete", 3030, "Delete the selected entries", 3),
    Button("TapeClear", "C&lear", 4485, "Clear the Tape", 4),
    // Beeps, as Copy and Delete do, while there is nothing to bring back.
    Button("TapeUndo", "&Undo", 5940, "Bring back the entries last deleted or cleared", 5),
};

// Ctrl+A is bound here rather than left to the list, since not every
// toolkit's list selects all rows by it.
constexpr std::array kKeys = {
    KeyBinding{.keys = "Ctrl+C", .control = "TapeCopy"},
    KeyBinding{.keys = "Delete", .control = "TapeDelete"},
    KeyBinding{.keys = "Ctrl+A", .control = "TapeSelectAll"},
    KeyBinding{.keys = "Ctrl+Z", .control = "TapeUndo"},
};

constexpr Form kForm{
    .name = "Tape",
    .caption = "Tape",
    .kind = WindowKind::Main,
    .placement = Placement::BesideOwner,
    .clientWidth = 9600,
    .clientHeight = 5775,
    .controls = kControls,
    .firstFocus = "TapeList",
    .keys = kKeys,
    .resizable = true,
    .remembersPlace = true,
};

}  // namespace

const Form& TapeForm() {
    return kForm;
}

}  // namespace tempovex
