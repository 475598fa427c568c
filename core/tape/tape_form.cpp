#include "core/tape/tape_form.h"

#include <array>

namespace tempovex {

namespace {

constexpr Font kPlain = SansSerif(8.25, false);
constexpr Font kBold = SansSerif(8.25);

constexpr Control Button(std::string_view name, UiText caption, int left, UiText spoken, int tab) {
    return {.name = name,
            .kind = ControlKind::Button,
            .place = {left, 6210, 1335, 375},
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
    // No limit of its own: an expression too long is an error of the
    // expression, at its place.
    Control{.name = kTapeExpression,
            .kind = ControlKind::Field,
            .place = {120, 120, 9360, 315},
            .font = kPlain,
            .toolTip = TextId::TapeExpressionTip,
            .spoken = TextId::TapeExpressionSpoken,
            .tab = 0,
            .align = Align::Left,
            .anchor = Anchor::TopStretch},
    // The value of the last expression, or what is wrong with it; empty
    // until one is entered. The longest (a value of days, in every form,
    // and why it is not on the Tape) takes two lines.
    Control{.name = kTapeExpressionResult,
            .place = {120, 495, 9360, 435},
            .font = kPlain,
            .spoken = TextId::TapeExpressionResultSpoken,
            .wrap = true,
            .anchor = Anchor::TopStretch},
    Control{.name = kTapeList,
            .kind = ControlKind::ListBox,
            .place = {120, 1050, 9360, 3480},
            .font = kPlain,
            .spoken = TextId::TapeListSpoken,
            .contextMenu = kListMenu,
            .activate = kTapeUse,
            .tab = 1,
            .anchor = Anchor::Fill},
    // As an empty Tape shows them; the presenter writes them as entries come.
    Figures(kTapeTotal, TextId::TapeEmptyTotal, 4650, TextId::TapeEmptyTotalSpoken),
    Figures(kTapeAverage, TextId::TapeNoAverage, 5130, TextId::TapeNoAverage),
    // Says when the oldest entries went to keep the limit, or when the
    // Tape could not be saved; hidden while there is nothing to say.
    Control{.name = kTapeNotice,
            .place = {120, 5610, 9360, 435},
            .font = kPlain,
            .wrap = true,
            .visible = false,
            .foreground = SystemColour(Colour::Role::WindowText),
            .anchor = Anchor::BottomStretch},
    Button(kTapeCopy, TextId::TapeCopy, 120, TextId::TapeCopySpoken, 2),
    Button(kTapeSave, TextId::TapeSave, 1575, TextId::TapeSaveSpoken, 3),
    Button(kTapeDelete, TextId::TapeDelete, 3030, TextId::TapeDeleteSpoken, 4),
    Button(kTapeClear, TextId::TapeClear, 4485, TextId::TapeClearSpoken, 5),
    // Beeps, as Copy and Delete do, while there is nothing to bring back.
    Button(kTapeUndo, TextId::TapeUndo, 5940, TextId::TapeUndoSpoken, 6),
};

// Ctrl+A is bound here rather than left to the list, since not every
// toolkit's list selects all rows by it.
constexpr std::array kKeys = {
    KeyBinding{.keys = "Ctrl+C", .control = kTapeCopy},
    KeyBinding{.keys = "Delete", .control = kTapeDelete},
    KeyBinding{.keys = "Ctrl+A", .control = kTapeSelectAll},
    KeyBinding{.keys = "Ctrl+Z", .control = kTapeUndo},
    KeyBinding{.keys = "Enter", .control = kTapeExpressionEnter, .focus = kTapeExpression},
    KeyBinding{.keys = "Up", .control = kTapeExpressionUp, .focus = kTapeExpression},
    KeyBinding{.keys = "Down", .control = kTapeExpressionDown, .focus = kTapeExpression},
};

constexpr Form kForm{
    .name = "Tape",
    .caption = TextId::TapeTitle,
    .kind = WindowKind::Main,
    .placement = Placement::BesideOwner,
    .clientWidth = 9600,
    .clientHeight = 6705,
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
