/*
 * Describes the creator's panel as constant data: three entry fields, the Convert and Clear
 * buttons, a read-only result and three unit options. Two constexpr helpers build the entries that
 * differ in little, so the whole table is still made at compile time. CreatorPresenter finds the
 * controls by the shared name constants, and both entries of the result's menu reach its Click
 * under their own names, just as the buttons do.
 */
#include "core/fractions/creator_form.h"

#include <array>

#include "core/fractions/fraction_rules.h"

namespace tempovex {

namespace {

constexpr std::string_view kFrame = "Frame3";
constexpr Font kTitle = SansSerif(9.75);
constexpr Font kField = SansSerif(12);
constexpr Font kSmall = SansSerif(8.25);

// The result copies as the fraction it shows or as the duration it stands
// for.
constexpr std::array kResultMenu = {
    ContextEntry{.name = kCopyCreatorResult, .caption = TextId::CalcCopyResult},
    ContextEntry{.name = kCopyCreatorValue, .caption = TextId::CopyValue}};

// Holds what the three unit options have in common, so they stay in one row at the same size; a
// caller gives the left edge. The last one, at 1600, ends at 1600 + 735 = 2335, inside the frame's
// 2415.
constexpr Control Unit(std::string_view name, UiText caption, int left, UiText spoken, int tab) {
    return {.name = name,
            .kind = ControlKind::Option,
            .container = kFrame,
            .place = {left, 3430, 735, 255},
            .caption = caption,
            .font = kSmall,
            .spoken = spoken,
            .tab = tab};
}

// Serves the panel's title as well as the unit captions. It sets no kind, which leaves Control's
// default, and no tab position or spoken text.
constexpr Control UnitLabel(std::string_view name, UiText caption, Place place) {
    return {.name = name, .container = kFrame, .place = place, .caption = caption, .font = kTitle};
}

// The frame starts at 7290, clear of the converter's right edge at 4680 + 2415 = 7095. Tab
// positions take over from the converter's 23 and run from 24 to 32, with the result at 29 ahead
// of the unit options, matching their order from top to bottom. Enter in any of the three entry
// fields presses Convert, so a duration can be finished from whichever field was typed in last.
constexpr std::array kControls = {
    Control{.name = kFrame, .kind = ControlKind::Frame, .place = {7290, 0, 2415, 3855}},
    UnitLabel("Label8", TextId::CreatorTitle, {390, 240, 1695, 375}),
    Control{.name = kCreatorHours,
            .kind = ControlKind::Field,
            .container = kFrame,
            .place = {480, 600, 855, 375},
            .font = kField,
            .toolTip = TextId::CalcEnterHours,
            .spoken = TextId::CreatorHours,
            .tab = 24,
            .maxLength = static_cast<int>(kCreatorHoursLength),
            .enterPresses = kCreate},
    UnitLabel("Label9", TextId::HoursUnit, {1800, 675, 495, 375}),
    Control{.name = kCreatorMinutes,
            .kind = ControlKind::Field,
            .container = kFrame,
            .place = {480, 1080, 855, 375},
            .font = kField,
            .toolTip = TextId::CalcEnterMinutes,
            .spoken = TextId::CreatorMinutes,
            .tab = 25,
            .maxLength = static_cast<int>(kCreatorMinutesLength),
            .enterPresses = kCreate},
    UnitLabel("Label10", TextId::MinutesUnit, {1800, 1150, 495, 375}),
    Control{.name = kCreatorSeconds,
            .kind = ControlKind::Field,
            .container = kFrame,
            .place = {240, 1560, 1335, 375},
            .font = kField,
            .toolTip = TextId::CalcEnterSeconds,
            .spoken = TextId::CreatorSeconds,
            .tab = 26,
            .maxLength = static_cast<int>(kCreatorSecondsLength),
            .enterPresses = kCreate},
    UnitLabel("Label11", TextId::SecondsUnit, {1800, 1630, 495, 255}),
    Control{.name = kCreate,
            .kind = ControlKind::Button,
            .container = kFrame,
            .place = {200, 2160, 950, 375},
            .caption = TextId::Convert,
            .font = kSmall,
            .spoken = TextId::CreatorConvertSpoken,
            .tab = 27},
    Control{.name = kClearCreator,
            .kind = ControlKind::Button,
            .container = kFrame,
            .place = {1280, 2160, 950, 375},
            .caption = TextId::Clear,
            .font = kSmall,
            .spoken = TextId::CreatorClearSpoken,
            .tab = 28},
    Control{.name = kCreatorResult,
            .kind = ControlKind::Field,
            .container = kFrame,
            .place = {385, 2760, 1695, 420},
            .font = kField,
            .toolTip = TextId::CreatorResultTip,
            .spoken = TextId::CreatorResultSpoken,
            .contextMenu = kResultMenu,
            .tab = 29,
            .maxLength = static_cast<int>(kCreatorResultLength),
            .readOnly = true},
    Unit(kCreatorInHours, TextId::HoursUnit, 180, TextId::CreatorInHours, 30),
    Unit(kCreatorInMinutes, TextId::MinutesUnit, 900, TextId::CreatorInMinutes, 31),
    Unit(kCreatorInSeconds, TextId::SecondsUnit, 1600, TextId::CreatorInSeconds, 32),
};

// It must come after kControls, whose entries it takes, and carries the same name as the frame in
// that table.
constexpr Form kForm{.name = kFrame, .controls = kControls};

}  // namespace

const Form& CreatorForm() {
    return kForm;
}

}  // namespace tempovex
