#include "core/tape/tape_form.h"

#include <array>

namespace tempovex {

namespace {

constexpr Font kPlain = SansSerif(8.25, false);
constexpr Font kBold = SansSerif(8.25);

constexpr Control Button(std::string_view name, UiText caption, int left, UiText spoken, int tab) {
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
constexpr Control Figures(std::string_view name, UiText caption, int top, UiText spoken) {
    return {.name = name,
            .place = {120, top, 9360, 435},
            .caption = caption,
            .font = kBold,
            .spoken = spoken,
            .wrap = true,
            .anchor = Anchor::BottomStretch};
}

constexpr std::array kListMenu = {
    ContextEntry{.name = kTapeUse, .caption = TextId::TapeUseInCalculator}};

constexpr std::array kControls = {
    Control{.name = kTapeList,
            .kind = ControlKind::ListBox,
            .place = {120, 120, 9360, 3480},
            .font = kPlain,
            .spoken = TextId::TapeListSpoken,
            .contextMenu = kListMenu,
            .activate = kTapeUse,
            .tab = 0,
            .anchor = Anchor::Fill},
    // As an empty Tape shows them; the presenter writes them as entries come.
    Figures(kTapeTotal, TextId::TapeEmptyTotal, 3720, TextId::TapeEmptyTotalSpoken),
    Figures(kTapeAverage, TextId::TapeNoAverage, 4200, TextId::TapeNoAverage),
    // Says when the oldest entries went to keep the limit, or when the
    // Tape could not be saved; hidden while there is nothing to say.
    Control{.name = kTapeNotice,
            .place = {120, 4680, 9360, 435},
            .font = kPlain,
            .wrap = true,
            .visible = false,
            .foreground = SystemColour(Colour::Role::WindowText),
            .anchor = Anchor::BottomStretch},
    Button(kTapeCopy, TextId::TapeCopy, 120, TextId::TapeCopySpoken, 1),
    Button(kTapeSave, TextId::TapeSave, 1575, TextId::TapeSaveSpoken, 2),
    Button(kTapeDelete, TextId::TapeDelete, 3030, TextId::TapeDeleteSpoken, 3),
    Button(kTapeClear, TextId::TapeClear, 4485, TextId::TapeClearSpoken, 4),
    // Beeps, as Copy and Delete do, while there is nothing to bring back.
    Button(kTapeUndo, TextId::TapeUndo, 5940, TextId::TapeUndoSpoken, 5),
};

// Ctrl+A is bound here rather than left to the list, since not every
// toolkit's list selects all rows by it.
constexpr std::array kKeys = {
    KeyBinding{.keys = "Ctrl+C", .control = kTapeCopy},
    KeyBinding{.keys = "Delete", .control = kTapeDelete},
    KeyBinding{.keys = "Ctrl+A", .control = kTapeSelectAll},
    KeyBinding{.keys = "Ctrl+Z", .control = kTapeUndo},
};

constexpr Form kForm{
    .name = "Tape",
    .caption = TextId::TapeTitle,
    .kind = WindowKind::Main,
    .placement = Placement::BesideOwner,
    .clientWidth = 9600,
    .clientHeight = 5775,
    .controls = kControls,
    .escapeCloses = true,
    .firstFocus = kTapeList,
    .keys = kKeys,
    .resizable = true,
    .remembersPlace = true,
};

}  // namespace

const Form& TapeForm() {
    return kForm;
}

}  // namespace tempovex
