#include "core/stdmil/stdmil_form.h"

#include <array>

#include "core/stdmil/stdmil_rules.h"

namespace tempovex {

namespace {

constexpr std::string_view kStandard = "Frame1";
constexpr std::string_view kMilitary = "Frame2";
// The look of Main's frames: bold MS Sans Serif, larger in the fields.
constexpr Font kCaption = SansSerif(9.75);
constexpr Font kField = SansSerif(12);
constexpr Font kButton = SansSerif(8.25);

constexpr std::array kControls = {
    Control{.name = kStandard,
            .kind = ControlKind::Frame,
            .place = {120, 120, 2415, 2640},
            .caption = "Standard To Military",
            .font = kCaption},
    Control{.name = "Text1",
            .kind = ControlKind::Field,
            .container = kStandard,
            .place = {360, 420, 735, 405},
            .font = kField,
            .toolTip = "Enter An Hour From 1 To 12",
            .spoken = "Standard time, hour",
            .tab = 0,
            .maxLength = static_cast<int>(kStandardHourLength)},
    Control{.name = "Label2",
            .container = kStandard,
            .place = {1140, 435, 135, 405},
            .caption = ":",
            .font = kField},
    Control{.name = "Text2",
            .kind = ControlKind::Field,
            .container = kStandard,
            .place = {1320, 420, 735, 405},
            .font = kField,
            .toolTip = "Enter Minutes From 0 To 59",
            .spoken = "Standard time, minutes",
            .tab = 1,
            .maxLength = static_cast<int>(kStandardMinuteLength)},
    // Both options share the frame, so choosing one unchooses the other;
    // neither is chosen until the user picks one.
    Control{.name = "Option1",
            .kind = ControlKind::Option,
            .container = kStandard,
            .place = {480, 960, 735, 375},
            .caption = "AM",
            .font = kButton,
            .spoken = "AM, before noon",
            .tab = 2},
    Control{.name = "Option2",
            .kind = ControlKind::Option,
            .container = kStandard,
            .place = {1440, 960, 735, 375},
            .caption = "PM",
            .font = kButton,
            .spoken = "PM, after noon",
            .tab = 3},
    Control{.name = "Command1",
            .kind = ControlKind::Button,
            .container = kStandard,
            .place = {200, 1440, 950, 375},
            .caption = "Convert",
            .font = kButton,
            .spoken = "Convert to military time",
            .tab = 4},
    Control{.name = "Command2",
            .kind = ControlKind::Button,
            .container = kStandard,
            .place = {1270, 1440, 950, 375},
            .caption = "Clear",
            .font = kButton,
            .spoken = "Clear standard to military",
            .tab = 5},
    Control{.name = "Text3",
            .kind = ControlKind::Field,
            .container = kStandard,
            .place = {480, 2010, 855, 375},
            .font = kField,
            .toolTip = "Military Time",
            .spoken = "Result, military time",
            .tab = 6,
            .maxLength = static_cast<int>(kMilitaryResultLength),
            .readOnly = true},
    Control{.name = "Label1",
            .container = kStandard,
            .place = {1440, 2085, 855, 375},
            .caption = "Hours",
            .font = kCaption},

    Control{.name = kMilitary,
            .kind = ControlKind::Frame,
            .place = {2730, 120, 2415, 2640},
            .caption = "Military To Standard",
            .font = kCaption},
    Control{.name = "Text4",
            .kind = ControlKind::Field,
            .container = kMilitary,
            .place = {600, 420, 1215, 405},
            .font = kField,
            .toolTip = "Enter A Time From 0000 To 2359",
            .spoken = "Military time",
            .tab = 7,
            .maxLength = static_cast<int>(kMilitaryInputLength)},
    Control{.name = "Command3",
            .kind = ControlKind::Button,
            .container = kMilitary,
            .place = {200, 1440, 950, 375},
            .caption = "Convert",
            .font = kButton,
            .spoken = "Convert to standard time",
            .tab = 8},
    Control{.name = "Command4",
            .kind = ControlKind::Button,
            .container = kMilitary,
            .place = {1270, 1440, 950, 375},
            .caption = "Clear",
            .font = kButton,
            .spoken = "Clear military to standard",
            .tab = 9},
    Control{.name = "Text5",
            .kind = ControlKind::Field,
            .container = kMilitary,
            .place = {300, 2010, 1815, 375},
            .font = kField,
            .toolTip = "Standard Time",
            .spoken = "Result, standard time",
            .tab = 10,
            .maxLength = static_cast<int>(kStandardResultLength),
            .readOnly = true},
};

// No default button: Enter in a field converts nothing.
constexpr Form kForm{
    .name = "StdMil",
    .caption = "Standard\\Military Time Converter",
    .kind = WindowKind::Main,
    .placement = Placement::CentreScreen,
    .clientWidth = 5265,
    .clientHeight = 2880,
    .controls = kControls,
    .firstFocus = "Text1",
};

}  // namespace

const Form& StdMilForm() {
    return kForm;
}

}  // namespace tempovex
