#include "core/app/about_form.h"

#include <array>

#include "core/common/version.h"

namespace tempovex {

namespace {

constexpr Font kBold = SansSerif(9.75);
constexpr Font kPlain = SansSerif(8.25, false);
constexpr Font kLink{.points = 9.75, .bold = true, .underline = true};

constexpr std::array kControls = {
    Control{.name = "picIcon",
            .kind = ControlKind::Picture,
            .place = {240, 240, 540, 540},
            .spoken = TextId::AboutIconSpoken},
    Control{.name = "lblTitle",
            .place = {1050, 120, 3885, 405},
            .caption = Verbatim(kApplicationTitle),
            .font = SansSerif(13.5),
            .foreground = FixedColour(0, 0, 0)},
    Control{.name = "lblVersion",
            .place = {1080, 600, 1365, 225},
            .caption = UiText(TextId::AboutVersion, kVersion),
            .font = kBold},
    // The credit line and the feedback address are settings of the
    // build and may be longer than their places.
    Control{.name = "Label1",
            .place = {3720, 600, 1935, 255},
            .caption = Verbatim(kCreditLine),
            .font = kBold,
            // The whole line, even where the label shows only its start.
            .spoken = Verbatim(kCreditLine),
            // Up to a gap after the version label.
            .growLeft = {.to = 1080 + 1365 + 120}},
    Control{.name = "Label2",
            .place = {120, 960, 5415, 255},
            .caption = TextId::AboutFeedback,
            .font = kBold},
    // After Label2, so that it stands over the end of Label2's line, as a
    // link within the sentence.
    Control{.name = kAboutMailLink,
            .kind = ControlKind::Link,
            .place = {3480, 949, 2175, 255},
            .caption = Verbatim(kFeedbackAddress),
            .font = kLink,
            .toolTip = TextId::AboutClickOnce,
            // A screen reader names a link by its address, the whole of it
            // even where the label ends in an ellipsis, and says what it
            // does after it.
            .spoken = Verbatim(kFeedbackAddress),
            .description = TextId::AboutMailDescription,
            .tab = 2,
            .growLeft = {.after = "Label2"},
            .foreground = SystemColour(Colour::Role::Highlight)},
    Control{.name = "Line1(0)",
            .kind = ControlKind::Line,
            .place = {0, 1320, 5760, 2},
            .foreground = FixedColour(255, 255, 255)},
    Control{.name = "Line1(1)",
            .kind = ControlKind::Line,
            .place = {0, 1440, 5760, 1},
            .foreground = FixedColour(128, 128, 128)},
    Control{.name = kAboutOk,
            .kind = ControlKind::Button,
            .place = {4245, 1560, 1260, 345},
            .caption = TextId::AboutOk,
            .font = kPlain,
            .spoken = TextId::AboutOkSpoken,
            .tab = 0},
    Control{.name = kAboutSysInfo,
            .kind = ControlKind::Button,
            .place = {4260, 2040, 1245, 345},
            .caption = TextId::AboutSysInfo,
            .font = kPlain,
            .spoken = TextId::AboutSysInfoSpoken,
            .description = TextId::AboutSysInfoDescription,
            .tab = 1},
};

constexpr std::array kKeys = {kHelpAskedKey};

// Enter presses OK unless the focus is on System Info; Esc presses OK
// wherever the focus is.
constexpr Form kForm{
    .name = "frmAbout",
    .caption = UiText(TextId::AboutCaption, kApplicationTitle),
    .kind = WindowKind::Tool,
    .placement = Placement::CentreScreen,
    .clientWidth = 5730,
    .clientHeight = 2505,
    .controls = kControls,
    .defaultButton = kAboutOk,
    .cancelButton = kAboutOk,
    .firstFocus = kAboutOk,
    .keys = kKeys,
    .remembersPlace = true,
};

}  // namespace

const Form& AboutForm() {
    return kForm;
}

}  // namespace tempovex
