/*
 * Describes the Information window as compile-time data: a frame, three wrapped fact labels inside
 * it and the form that gathers them. The constants last as long as the program, so the reference
 * InformationForm returns stays valid.
 */
#include "core/dates/information_form.h"

#include <array>

namespace tempovex {

namespace {

// A fact wraps its text within the width of its label; the heights leave
// room for the lines it takes.
constexpr Control Fact(std::string_view name, UiText text, Place place) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    // Must stay the same text as the name set in Frame, which is how a fact names its container.
    c.container = "Frame1";
    c.place = place;
    c.caption = text;
    c.font = Serif(14.25);
    c.wrap = true;
    return c;
}

constexpr Control Frame() {
    Control c;
    c.name = "Frame1";
    c.kind = ControlKind::Frame;
    // The width leaves 120 free on either side of the client area: 120 + 4815 + 120 = 5055.
    c.place = {120, 120, 4815, 4695};
    c.caption = TextId::InformationFrame;
    c.font = Serif(12, true, true);
    return c;
}

constexpr std::array kControls = {
    Frame(),
    Fact("Label1", TextId::InformationFact1, {240, 480, 4455, 1215}),
    Fact("Label2", TextId::InformationFact2, {240, 1680, 4455, 1695}),
    Fact("Label3", TextId::InformationFact3, {240, 3480, 4455, 1095}),
};

constexpr std::array kKeys = {kHelpAskedKey};

constexpr Form kForm{
    .name = "Information",
    .caption = TextId::InformationCaption,
    .kind = WindowKind::Main,
    .placement = Placement::CentreScreen,
    .icon = WindowIcon::CalendarLeaf,
    .clientWidth = 5055,
    .clientHeight = 4950,
    .controls = kControls,
    .escapeCloses = true,
    .keys = kKeys,
    .remembersPlace = true,
};

}  // namespace

const Form& InformationForm() {
    return kForm;
}

}  // namespace tempovex
