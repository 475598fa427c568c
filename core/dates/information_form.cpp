#include "core/dates/information_form.h"

#include <array>

namespace tempovex {

namespace {

// A fact wraps its text within the width of its label; the heights leave
// room for the lines it takes.
constexpr Control Fact(std::string_view name, std::string_view text, Place place) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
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
    c.place = {120, 120, 4815, 4695};
    c.caption = "Facts About The Gregorian Calendar";
    c.font = Serif(12, true, true);
    return c;
}

constexpr std::array kControls = {
    Frame(),
    Fact("Label1",
         "It was fully implemented in 1583. Therefore, any year before that can only be "
         "calculated in theory.",
         {240, 480, 4455, 1215}),
    Fact("Label2",
         "Months January, March, May, July, August, October and December have 31 days. All the "
         "rest have 30 days except February, which has either 28 or 29 days.",
         {240, 1680, 4455, 1695}),
    Fact("Label3",
         "This engine takes into account leap years and leap centuries for accuracy of analysis.",
         {240, 3480, 4455, 1095}),
};

constexpr Form kForm{
    .name = "Information",
    .caption = "Information",
    .kind = WindowKind::Main,
    .placement = Placement::CentreScreen,
    .icon = WindowIcon::CalendarLeaf,
    .clientWidth = 5055,
    .clientHeight = 4950,
    .controls = kControls,
};

}  // namespace

const Form& InformationForm() {
    return kForm;
}

}  // namespace tempovex
