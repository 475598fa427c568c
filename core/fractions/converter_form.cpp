/*
 * Describes the converter's panel as constant data: a frame with a value field, two unit options,
 * two buttons and three read-only result fields beside their unit labels. Nothing here runs on a
 * click. The table is tied to its behaviour by name: ConverterPresenter::Click compares the
 * control's name with the same constants used here to pick a handler, and the handlers read and
 * fill the fields through the view under those names.
 */
#include "core/fractions/converter_form.h"

#include <array>

#include "core/fractions/fraction_rules.h"

namespace tempovex {

namespace {

// One constant serves as the frame's own name, as the container named by the controls inside it
// and as the form's name, so the three cannot drift apart.
constexpr std::string_view kFrame = "Frame2";
// The hours, minutes and seconds fields share this tip as they share the menu: copying from one of
// them takes the whole result, not that field's number.
constexpr TextId kResultTip = TextId::ConverterResultTip;
constexpr Font kTitle = SansSerif(9.75);
constexpr Font kField = SansSerif(12);
constexpr Font kSmall = SansSerif(8.25);

// The result's fields copy the whole result at once, as h:mm:ss.
constexpr std::array kResultMenu = {
    ContextEntry{.name = kCopyConverterResult, .caption = TextId::CalcCopyResult}};

// Places inside the frame count from the frame's corner, not the window's: the Clear button ends
// at 1270 + 950 = 2220, within the frame's width of 2415. Tab positions run from 16 to 23 and the
// creator's form goes on at 24, so a stop added here means renumbering there too. While neither
// option is checked, ChosenUnit gives ConverterUnit::None, and Convert passes that on to
// ConvertFraction to judge.
constexpr std::array kControls = {
    Control{.name = kFrame, .kind = ControlKind::Frame, .place = {4680, 0, 2415, 3855}},
    Control{.name = "Label3",
            .container = kFrame,
            .place = {260, 240, 1935, 375},
            .caption = TextId::ConverterTitle,
            .font = kTitle},
    Control{.name = kConverterValue,
            .kind = ControlKind::Field,
            .container = kFrame,
            .place = {360, 600, 1695, 405},
            .font = kField,
            .toolTip = TextId::ConverterValueTip,
            .spoken = TextId::ConverterValueSpoken,
            .tab = 16,
            .maxLength = static_cast<int>(kConverterValueLength),
            .enterPresses = kConvert},
    Control{.name = kConverterInHours,
            .kind = ControlKind::Option,
            .container = kFrame,
            .place = {360, 1080, 735, 375},
            .caption = TextId::HoursUnit,
            .font = kSmall,
            .spoken = TextId::ConverterInHours,
            .tab = 17},
    Control{.name = kConverterInMinutes,
            .kind = ControlKind::Option,
            .container = kFrame,
            .place = {1320, 1080, 735, 375},
            .caption = TextId::MinutesUnit,
            .font = kSmall,
            .spoken = TextId::ConverterInMinutes,
            .tab = 18},
    Control{.name = kConvert,
            .kind = ControlKind::Button,
            .container = kFrame,
            .place = {200, 1560, 950, 375},
            .caption = TextId::Convert,
            .font = kSmall,
            .spoken = TextId::ConverterConvertSpoken,
            .tab = 19},
    Control{.name = kClearConverter,
            .kind = ControlKind::Button,
            .container = kFrame,
            .place = {1270, 1560, 950, 375},
            .caption = TextId::Clear,
            .font = kSmall,
            .spoken = TextId::ConverterClearSpoken,
            .tab = 20},
    Control{.name = kConverterHours,
            .kind = ControlKind::Field,
            .container = kFrame,
            .place = {480, 2160, 855, 375},
            .font = kField,
            .toolTip = kResultTip,
            .spoken = TextId::ConverterResultHours,
            .contextMenu = kResultMenu,
            .tab = 21,
            .maxLength = static_cast<int>(kConverterHoursLength),
            .readOnly = true},
    Control{.name = "Label5",
            .container = kFrame,
            .place = {1800, 2235, 495, 375},
            .caption = TextId::HoursUnit,
            .font = kTitle},
    Control{.name = kConverterMinutes,
            .kind = ControlKind::Field,
            .container = kFrame,
            .place = {480, 2760, 855, 375},
            .font = kField,
            .toolTip = kResultTip,
            .spoken = TextId::ConverterResultMinutes,
            .contextMenu = kResultMenu,
            .tab = 22,
            .maxLength = static_cast<int>(kConverterMinutesLength),
            .readOnly = true},
    Control{.name = "Label6",
            .container = kFrame,
            .place = {1800, 2840, 495, 375},
            .caption = TextId::MinutesUnit,
            .font = kTitle},
    Control{.name = kConverterSeconds,
            .kind = ControlKind::Field,
            .container = kFrame,
            .place = {240, 3360, 1335, 375},
            .font = kField,
            .toolTip = kResultTip,
            .spoken = TextId::ConverterResultSeconds,
            .contextMenu = kResultMenu,
            .tab = 23,
            .maxLength = static_cast<int>(kConverterSecondsLength),
            .readOnly = true},
    Control{.name = "Label7",
            .container = kFrame,
            .place = {1800, 3400, 495, 255},
            .caption = TextId::SecondsUnit,
            .font = kTitle},
};

constexpr Form kForm{.name = kFrame, .controls = kControls};

}  // namespace

// The form is a constant with static storage, so the reference stays good for the whole run and
// each call gives the same object.
const Form& ConverterForm() {
    return kForm;
}

}  // namespace tempovex
