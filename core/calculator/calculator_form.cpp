/*
 * Builds the calculator's frame and its controls as a table made at compile time. Small constexpr
 * functions each fill in one sort of Control, so that fields, buttons and labels share their
 * settings, and kControls lists the results. The form is no window of its own: MainForm takes it
 * as a part, and the presenter reaches the controls by name.
 */
#include "core/calculator/calculator_form.h"

#include <array>

namespace tempovex {

namespace {

// The frame stands at this place in Main's client area; the controls that
// the layout places in window terms are moved by it into the frame.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 0;

// Only the left and top are moved: window place (360, 600) becomes (240, 600) in the frame. The
// labels, the constant and kPassValue are written in frame terms already and must not go through
// here, or they would be shifted twice.
constexpr Place InWindow(int left, int top, int width, int height) {
    return {left - kFrameLeft, top - kFrameTop, width, height};
}

// maxLength counts characters, the decimal sign included, so 3 leaves room for "2.5".
constexpr Control Field(std::string_view name, Place place, int maxLength, bool readOnly,
                        UiText toolTip, int tab, UiText spoken) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Field;
    c.container = kCalculatorFrame;
    c.place = place;
    c.font = SansSerif(12);
    c.toolTip = toolTip;
    c.spoken = spoken;
    c.tab = tab;
    c.maxLength = maxLength;
    c.readOnly = readOnly;
    // Main holds three tools: Enter in a field the user types into works
    // its own tool.
    if (!readOnly) c.enterPresses = kEquals;
    return c;
}

constexpr Control Button(std::string_view name, UiText caption, Place place, Font font,
                         UiText toolTip, int tab, UiText spoken) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.container = kCalculatorFrame;
    c.place = place;
    c.caption = caption;
    c.font = font;
    c.toolTip = toolTip;
    c.spoken = spoken;
    c.tab = tab;
    return c;
}

// Labels get no tab number and no spoken text here; Sign() adds its own spoken text afterwards.
constexpr Control Label(std::string_view name, UiText caption, Place place, Font font,
                        bool visible = true) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.container = kCalculatorFrame;
    c.place = place;
    c.caption = caption;
    c.font = font;
    c.visible = visible;
    return c;
}

// The result's fields copy the whole result at once, as h:mm:ss.
constexpr std::array kResultMenu = {
    ContextEntry{.name = kCopyCalculatorResult, .caption = TextId::CalcCopyResult}};

constexpr Control Result(std::string_view name, Place place, std::size_t maxLength, UiText spoken,
                         int tab) {
    // Passing true for readOnly also leaves enterPresses unset, so Enter in a result field is not
    // tied to kEquals.
    Control c =
        Field(name, place, static_cast<int>(maxLength), true, TextId::CalcResultHere, tab, spoken);
    c.contextMenu = kResultMenu;
    return c;
}

// The place is in frame terms: left 960 is Display(4)'s 1080 - 120, so the two fields lie exactly
// over each other. Tab number 49 stands clear of the frame's others, which run from 0 to 15.
constexpr Control Constant() {
    Control c = Field(kConstant, {960, 1560, 615, 375}, 3, false, TextId::CalcAnotherSet, 49,
                      TextId::CalcConstant);
    c.tabStop = false;
    return c;
}

constexpr Control Frame() {
    Control c;
    c.name = kCalculatorFrame;
    c.kind = ControlKind::Frame;
    // Left and top must equal kFrameLeft and kFrameTop. If only one side is changed, the controls
    // placed with InWindow shift against those placed directly.
    c.place = {120, 0, 4365, 3855};
    return c;
}

// Starts without a caption, as no operator is chosen yet; the spoken text says so to a user who
// cannot see the empty place.
constexpr Control Sign() {
    Control c = Label(kSign, {}, {1200, 1100, 495, 350}, Serif(15.75));
    c.foreground = SystemColour(Colour::Role::WindowText);
    c.spoken = TextId::CalcOperatorNone;
    return c;
}

// The order here decides what covers what, while the tab numbers decide the way of the keyboard: 0
// to 2 the first set, 3 to 6 the operators, 7 to 9 the second set, 10 equals, 11 to 13 the result,
// then Clear and kPassValue. A control moved in the table keeps its turn under Tab.
constexpr std::array kControls = {
    Frame(),
    Label("Label1(0)", TextId::HourLabel, {300, 240, 615, 375}, Serif(12)),
    Label("Label1(1)", TextId::MinutesUnit, {1075, 240, 615, 375}, Serif(12)),
    Label("Label1(2)", TextId::SecondsLabel, {2010, 240, 855, 375}, Serif(12)),
    Field(kDisplay[0], InWindow(360, 600, 615, 375), 3, false, TextId::CalcEnterHours, 0,
          TextId::CalcFirstHours),
    Field(kDisplay[1], InWindow(1080, 600, 615, 375), 3, false, TextId::CalcEnterMinutes, 1,
          TextId::CalcFirstMinutes),
    Field(kDisplay[2], InWindow(1800, 600, 1455, 375), 8, false, TextId::CalcEnterSeconds, 2,
          TextId::CalcFirstSeconds),
    // Display(9) comes before Display(4) so that Display(4), over the same
    // place at start, covers it. Covered, it is no tab stop, or typing would
    // go into it unseen; the presenter makes it one while "x" or "/" shows it.
    Constant(),
    Field(kDisplay[3], InWindow(360, 1560, 615, 375), 3, false, TextId::CalcAnotherSet, 7,
          TextId::CalcSecondHours),
    Field(kDisplay[4], InWindow(1080, 1560, 615, 375), 3, false, TextId::CalcAnotherSet, 8,
          TextId::CalcSecondMinutes),
    Field(kDisplay[5], InWindow(1800, 1560, 1455, 375), 8, false, TextId::CalcAnotherSet, 9,
          TextId::CalcSecondSeconds),
    Result(kDisplay[6], InWindow(360, 2760, 615, 375), kResultHoursLength, TextId::CalcResultHours,
           11),
    Result(kDisplay[7], InWindow(1080, 2760, 615, 375), kResultMinutesLength,
           TextId::CalcResultMinutes, 12),
    Result(kDisplay[8], InWindow(1800, 2760, 1455, 375), kResultSecondsLength,
           TextId::CalcResultSeconds, 13),
    Button(kPlus, TextId::CalcPlus, InWindow(3600, 720, 615, 375), SansSerif(18), TextId::CalcAdd,
           3, TextId::CalcAdd),
    Button(kMinus, TextId::CalcMinus, InWindow(3600, 1400, 615, 375), SansSerif(24),
           TextId::CalcMinusTip, 4, TextId::CalcSubtract),
    Button(kTimes, TextId::CalcTimes, InWindow(3600, 2080, 615, 375), SansSerif(9.75),
           TextId::CalcMultiplyTip, 5, TextId::CalcMultiply),
    Button(kDivide, TextId::CalcDivide, InWindow(3600, 2760, 615, 375), SansSerif(9.75),
           TextId::CalcDivideTip, 6, TextId::CalcDivideSpoken),
    Button(kEquals, TextId::CalcEquals, InWindow(1080, 2160, 615, 375), SansSerif(13.5, false),
           TextId::CalcCalculate, 10, TextId::CalcCalculate),
    Button(kClearCalculator, TextId::Clear, InWindow(360, 3360, 1335, 375), SansSerif(8.25), {}, 14,
           TextId::Clear),
    Button(kPassValue, TextId::CalcPassValue, {1680, 3360, 1455, 375}, SansSerif(8.25),
           TextId::CalcPassValueTip, 15, TextId::CalcPassValueSpoken),
    Sign(),
    Label(kConstantLabel, TextId::CalcConstantLabel, {1920, 1620, 1095, 255}, SansSerif(9.75),
          false),
};

// Size, caption and keys are left out because the window around it, MainForm, supplies them.
constexpr Form kForm{
    .name = kCalculatorFrame,
    .controls = kControls,
};

}  // namespace

// The form is a compile-time constant, so its address can be taken while static objects are still
// being set up, as main_form.cpp does for its kParts.
const Form& CalculatorForm() {
    return kForm;
}

}  // namespace tempovex
