/*
 * Describes the converter window as constant data: a table of controls, the keys of the window and
 * the form that joins them, handed out by one function. Nothing here reacts to the user. The
 * presenter takes its control names from the same header, so a row in the table and the code that
 * reads or fills that control meet through one constant. An input field names the button that
 * Enter presses, so Enter and a click lead to the same conversion. Field lengths come from the
 * constants of the rules.
 */
#include "core/stdmil/stdmil_form.h"

#include <array>

#include "core/stdmil/stdmil_rules.h"

namespace tempovex {

namespace {

// The presenter addresses no frame, so these two names serve only the table below: once as the
// name of the frame itself and then as the container of the controls inside it. The presenter's
// kStandardFrame is something else, a list of fields.
constexpr std::string_view kStandard = "Frame1";
constexpr std::string_view kMilitary = "Frame2";
// The look of Main's frames: bold MS Sans Serif, larger in the fields.
constexpr Font kCaption = SansSerif(9.75);
// Also used for the colon between hour and minutes, so that it matches the digits on both sides.
constexpr Font kField = SansSerif(12);
// The AM and PM options share this font with the buttons.
constexpr Font kButton = SansSerif(8.25);

// A place is left, top, width and height, counted from the container where one is named: the right
// frame's button at 200 stands at 2730 + 200 = 2930 in the window. The frames and a margin of 120
// give the client size below: 2730 + 2415 + 120 = 5265 wide, 120 + 2640 + 120 = 2880 high. Moving
// or resizing a frame therefore calls for new sizes there. Tab numbers run from 0 to 6 on the left
// and from 7 to 10 on the right, so a control added in between shifts the later ones.
constexpr std::array kControls = {
    Control{.name = kStandard,
            .kind = ControlKind::Frame,
            .place = {120, 120, 2415, 2640},
            .caption = TextId::StdMilToMilitary,
            .font = kCaption},
    Control{.name = kStandardHour,
            .kind = ControlKind::Field,
            .container = kStandard,
            .place = {360, 420, 735, 405},
            .font = kField,
            .toolTip = TextId::StdMilHourTip,
            .spoken = TextId::StdMilHourSpoken,
            .tab = 0,
            .maxLength = static_cast<int>(kStandardHourLength),
            .enterPresses = kToMilitary},
    Control{.name = "Label2",
            .container = kStandard,
            .place = {1140, 435, 135, 405},
            .caption = TextId::StdMilColon,
            .font = kField},
    Control{.name = kStandardMinutes,
            .kind = ControlKind::Field,
            .container = kStandard,
            .place = {1320, 420, 735, 405},
            .font = kField,
            .toolTip = TextId::StdMilMinutesTip,
            .spoken = TextId::StdMilMinutesSpoken,
            .tab = 1,
            .maxLength = static_cast<int>(kStandardMinuteLength),
            .enterPresses = kToMilitary},
    // Both options share the frame, so choosing one unchooses the other;
    // neither is chosen until the user picks one.
    Control{.name = kAmOption,
            .kind = ControlKind::Option,
            .container = kStandard,
            .place = {480, 960, 735, 375},
            .caption = TextId::Am,
            .font = kButton,
            .spoken = TextId::AmSpoken,
            .tab = 2},
    Control{.name = kPmOption,
            .kind = ControlKind::Option,
            .container = kStandard,
            .place = {1440, 960, 735, 375},
            .caption = TextId::Pm,
            .font = kButton,
            .spoken = TextId::PmSpoken,
            .tab = 3},
    Control{.name = kToMilitary,
            .kind = ControlKind::Button,
            .container = kStandard,
            .place = {200, 1440, 950, 375},
            .caption = TextId::Convert,
            .font = kButton,
            .spoken = TextId::StdMilToMilitarySpoken,
            .tab = 4},
    Control{.name = kClearStandard,
            .kind = ControlKind::Button,
            .container = kStandard,
            .place = {1270, 1440, 950, 375},
            .caption = TextId::Clear,
            .font = kButton,
            .spoken = TextId::StdMilClearStandard,
            .tab = 5},
    Control{.name = kMilitaryResult,
            .kind = ControlKind::Field,
            .container = kStandard,
            .place = {480, 2010, 855, 375},
            .font = kField,
            .toolTip = TextId::StdMilMilitaryTip,
            .spoken = TextId::StdMilMilitaryResult,
            .tab = 6,
            .maxLength = static_cast<int>(kMilitaryResultLength),
            .readOnly = true},
    Control{.name = "Label1",
            .container = kStandard,
            .place = {1440, 2085, 855, 375},
            .caption = TextId::HoursLabel,
            .font = kCaption},

    Control{.name = kMilitary,
            .kind = ControlKind::Frame,
            .place = {2730, 120, 2415, 2640},
            .caption = TextId::StdMilToStandard,
            .font = kCaption},
    Control{.name = kMilitaryTime,
            .kind = ControlKind::Field,
            .container = kMilitary,
            .place = {600, 420, 1215, 405},
            .font = kField,
            .toolTip = TextId::MilitaryRange,
            .spoken = TextId::StdMilMilitarySpoken,
            .tab = 7,
            .maxLength = static_cast<int>(kMilitaryInputLength),
            .enterPresses = kToStandard},
    Control{.name = kToStandard,
            .kind = ControlKind::Button,
            .container = kMilitary,
            .place = {200, 1440, 950, 375},
            .caption = TextId::Convert,
            .font = kButton,
            .spoken = TextId::StdMilToStandardSpoken,
            .tab = 8},
    Control{.name = kClearMilitary,
            .kind = ControlKind::Button,
            .container = kMilitary,
            .place = {1270, 1440, 950, 375},
            .caption = TextId::Clear,
            .font = kButton,
            .spoken = TextId::StdMilClearMilitary,
            .tab = 9},
    Control{.name = kStandardResult,
            .kind = ControlKind::Field,
            .container = kMilitary,
            .place = {300, 2010, 1815, 375},
            .font = kField,
            .toolTip = TextId::StdMilStandardTip,
            .spoken = TextId::StdMilStandardResult,
            .tab = 10,
            .maxLength = static_cast<int>(kStandardResultLength),
            .readOnly = true},
};

// These belong to the window and not to one control. The presenter's Click answers an undo under
// the name kUndoEmptying.
constexpr std::array kKeys = {kUndoEmptyingKey, kHelpAskedKey};

// No default button: Enter in a field converts its own side's time, and
// elsewhere nothing.
constexpr Form kForm{
    .name = "StdMil",
    .caption = TextId::StdMilCaption,
    .kind = WindowKind::Main,
    .placement = Placement::CentreScreen,
    .clientWidth = 5265,
    .clientHeight = 2880,
    .controls = kControls,
    .escapeCloses = true,
    .firstFocus = kStandardHour,
    .keys = kKeys,
    .remembersPlace = true,
};

}  // namespace

// The form is a constant that lives as long as the program, so the reference stays valid and
// callers share one description.
const Form& StdMilForm() {
    return kForm;
}

}  // namespace tempovex
