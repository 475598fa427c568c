#include "core/calculator/calculator_form.h"

#include <array>

namespace tempovex {

namespace {

// The frame stands at this place in Main's client area; the controls that
// the layout places in window terms are moved by it into the frame.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 0;

constexpr Place InWindow(int left, int top, int width, int height) {
    return {left - kFrameLeft, top - kFrameTop, width, height};
}

constexpr Control Field(std::string_view name, Place place, int maxLength, bool readOnly,
                        std::string_view toolTip, int tab, std::string_view spoken) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Field;
    c.container = "Frame1";
    c.place = place;
    c.font = SansSerif(12);
    c.toolTip = toolTip;
    c.spoken = spoken;
    c.tab = tab;
    c.maxLength = maxLength;
    c.readOnly = readOnly;
    return c;
}

constexpr Control Button(std::string_view name, std::string_view caption, Place place, Font font,
                         std::string_view toolTip, int tab, std::string_view spoken) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.container = "Frame1";
    c.place = place;
    c.caption = caption;
    c.font = font;
    c.toolTip = toolTip;
    c.spoken = spoken;
    c.tab = tab;
    return c;
}

constexpr Control Label(std::string_view name, std::string_view caption, Place place, Font font,
                        bool visible = true) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.container = "Frame1";
    c.place = place;
    c.caption = caption;
    c.font = font;
    c.visible = visible;
    return c;
}

// The result's fields copy the whole result at once, as h:mm:ss.
constexpr std::array kResultMenu = {
    ContextEntry{.name = "CopyCalculatorResult", .caption = "Copy As h:mm:ss"}};

constexpr Control Result(std::string_view name, Place place, std::size_t maxLength,
                         std::string_view spoken, int tab) {
    Control c =
        Field(name, place, static_cast<int>(maxLength), true, "Result Displayed Here", tab, spoken);
    c.contextMenu = kResultMenu;
    return c;
}

constexpr Control Constant() {
    Control c =
        Field("Display(9)", {960, 1560, 615, 375}, 3, false, "Enter Another Set", 49, "Constant");
    c.tabStop = false;
    return c;
}

constexpr Control Frame() {
    Control c;
    c.name = "Frame1";
    c.kind = ControlKind::Frame;
    c.place = {120, 0, 4365, 3855};
    return c;
}

constexpr Control Sign() {
    Control c = Label("Label2", "", {1200, 1100, 495, 350}, Serif(15.75));
    c.foreground = SystemColour(Colour::Role::WindowText);
    c.spoken = "Operator: none";
    return c;
}

constexpr std::array kControls = {
    Frame(),
    Label("Label1(0)", "Hour", {300, 240, 615, 375}, Serif(12)),
    Label("Label1(1)", "Min", {1075, 240, 615, 375}, Serif(12)),
    Label("Label1(2)", "Seconds", {2010, 240, 855, 375}, Serif(12)),
    Field("Display(0)", InWindow(360, 600, 615, 375), 3, false, "Enter Whole Hours", 0,
          "First set, hours"),
    Field("Display(1)", InWindow(1080, 600, 615, 375), 3, false, "Enter Whole Minutes", 1,
          "First set, minutes"),
    Field("Display(2)", InWindow(1800, 600, 1455, 375), 8, false, "Enter Seconds", 2,
          "First set, seconds"),
    // Display(9) comes before Display(4) so that Display(4), over the same
    // place at start, covers it. Covered, it is no tab stop, or typing would
    // go into it unseen; the presenter makes it one while "x" or "/" shows it.
    Constant(),
    Field("Display(3)", InWindow(360, 1560, 615, 375), 3, false, "Enter Another Set", 7,
          "Second set, hours"),
    Field("Display(4)", InWindow(1080, 1560, 615, 375), 3, false, "Enter Another Set", 8,
          "Second set, minutes"),
    Field("Display(5)", InWindow(1800, 1560, 1455, 375), 8, false, "Enter Another Set", 9,
          "Second set, seconds"),
    Result("Display(6)", InWindow(360, 2760, 615, 375), kResultHoursLength, "Result, hours", 11),
    Result("Display(7)", InWindow(1080, 2760, 615, 375), kResultMinutesLength, "Result, minutes",
           12),
    Result("Display(8)", InWindow(1800, 2760, 1455, 375), kResultSecondsLength, "Result, seconds",
           13),
    Button("Command1", "+", InWindow(3600, 720, 615, 375), SansSerif(18), "Add", 3, "Add"),
    Button("Command2", "-", InWindow(3600, 1400, 615, 375), SansSerif(24), "Minus", 4, "Subtract"),
    Button("Command3", "X", InWindow(3600, 2080, 615, 375), SansSerif(9.75),
           "Multiply (With A Constant)", 5, "Multiply"),
    Button("Command4", "/", InWindow(3600, 2760, 615, 375), SansSerif(9.75),
           "Divide (By A Constant)", 6, "Divide"),
    Button("Command5", "=", InWindow(1080, 2160, 615, 375), SansSerif(13.5, false), "Calculate", 10,
           "Calculate"),
    Button("Command6", "Clear", InWindow(360, 3360, 1335, 375), SansSerif(8.25), "", 14, "Clear"),
    Button("Command7", "Pass Value", {1680, 3360, 1455, 375}, SansSerif(8.25),
           "Send Result To The Top", 15, "Pass value"),
    Sign(),
    Label("Label4", "(Constant)", {1920, 1620, 1095, 255}, SansSerif(9.75), false),
};

constexpr Form kForm{
    .name = "Frame1",
    .controls = kControls,
};

}  // namespace

const Form& CalculatorForm() {
    return kForm;
}

}  // namespace tempovex
