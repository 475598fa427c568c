/*
 * Lays out the Help window as constant data: one text area that follows the window's size and
 * holds no manual text here, since HelpPresenter writes it in under the name kHelpText.
 */
#include "core/app/help_form.h"

#include <array>

#include "core/common/version.h"

namespace tempovex {

namespace {

constexpr std::array kControls = {
    Control{.name = kHelpText,
            .kind = ControlKind::TextArea,
            .place = {120, 120, 7440, 5520},
            .font = SansSerif(9.75, false),
            .spoken = TextId::HelpTextSpoken,
            .tab = 0,
            .readOnly = true,
            .wrap = true,
            .anchor = Anchor::Fill},
};

// The text keeps a margin of 120 on each side: 7680 - 2 * 120 = 7440 wide, 5760 - 2 * 120 = 5520
// high.
constexpr Form kForm{
    .name = "Help",
    .caption = UiText(TextId::HelpCaption, kApplicationTitle),
    .kind = WindowKind::Main,
    .placement = Placement::BesideOwner,
    .clientWidth = 7680,
    .clientHeight = 5760,
    .controls = kControls,
    .escapeCloses = true,
    .firstFocus = kHelpText,
    .resizable = true,
    .remembersPlace = true,
};

}  // namespace

const Form& HelpForm() {
    return kForm;
}

}  // namespace tempovex
