/*
 * Describes the date window as constant data, worked out entirely at compile time. Small builder
 * functions each fill one Control; the fixed controls are listed by hand, while the calendar cells
 * are generated from their index. MakeControls joins the two into one array, which kForm combines
 * with the menus, keys and window settings. DateForm hands out that one form, and DisplayName
 * reads the same name table as the cells, so a cell looked up by number has exactly the name it
 * bears in the form.
 */
#include "core/dates/date_form.h"

#include <array>
#include <cstddef>

#include "core/dates/day_of_week.h"

namespace tempovex {

namespace {

// Positions in the keyboard focus order.
enum Tab : int {
    // Counted from 0. Moving a name here changes the focus order, whatever the order of the
    // controls in kFixedControls.
    kTabDay,
    kTabMonth,
    kTabYear,
    kTabAnalyze,
    kTabDisplayCalendar,
    kTabReset,
    kTabClear,
    kTabRange,
    kTabOutput,
    kTabFirstCell,
    // Leaves one position for each calendar cell: with 37 cells starting at 9, the cells take 9 to
    // 45 and the month label gets 46. Without the explicit value it would collide with the second
    // cell.
    kTabMonthLabel = kTabFirstCell + static_cast<int>(kGridCells),
    kTabYearLabel,
    kTabMinimum,
    kTabLight1,
    kTabLight2,
};

constexpr Font kDefault{};
constexpr Font kBoldSans = SansSerif(8.25);
constexpr Font kSerifBoldItalic = Serif(9.75, true, true);

// Both the frame's own name and the container its controls give, so the two must stay the same
// string.
constexpr std::string_view kFrame = "Frame1";

// Sets neither a tab position nor a spoken name; both keep the defaults of Control.
constexpr Control Label(std::string_view container, std::string_view name, UiText caption,
                        Place place, Font font, UiText toolTip = {}) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.container = container;
    c.place = place;
    c.caption = caption;
    c.font = font;
    c.toolTip = toolTip;
    return c;
}

// Read-only unless the caller says otherwise, since the fields here mostly show results; Year is
// the one that passes false.
constexpr Control Field(std::string_view container, std::string_view name, Place place, Font font,
                        UiText toolTip, int tab, UiText spoken, bool readOnly = true) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Field;
    c.container = container;
    c.place = place;
    c.font = font;
    c.toolTip = toolTip;
    c.spoken = spoken;
    c.tab = tab;
    c.readOnly = readOnly;
    return c;
}

constexpr Control Year() {
    Control c = Field(kFrame, kYear, {240, 2520, 975, 285}, kDefault, TextId::DateYearTip, kTabYear,
                      TextId::DateYear, false);
    // Limits the number of characters, not the value: a typed 9999 fits, whatever the range of
    // years.
    c.maxLength = 4;
    return c;
}

constexpr Control Button(std::string_view name, TextId caption, Place place, UiText toolTip,
                         int tab) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.container = kFrame;
    c.place = place;
    c.caption = caption;
    c.font = kDefault;
    c.toolTip = toolTip;
    // The caption is also the spoken name, so what is seen and what is heard cannot drift apart.
    c.spoken = caption;
    c.tab = tab;
    return c;
}

// On Linux a screen reader names a list by the label that stands for it
// (its buddy) and speaks the list's own name as its selected entry.
constexpr Control List(std::string_view name, TextId spoken, Place place, UiText toolTip, int tab,
                       std::string_view buddy) {
    Control c;
    c.name = name;
    c.kind = ControlKind::List;
    c.container = kFrame;
    c.place = place;
    c.font = kDefault;
    c.toolTip = toolTip;
    c.spoken = spoken;
    c.tab = tab;
    // Has to equal the name of a label in kFixedControls, as "Label2" does for the day list. It is
    // a plain string, so renaming the label means changing it here too.
    c.buddy = buddy;
    return c;
}

constexpr Control Range() {
    Control c;
    c.name = kRange;
    c.kind = ControlKind::ScrollBar;
    c.container = kFrame;
    c.place = {1920, 720, 1935, 255};
    c.spoken = TextId::DateRangeSpoken;
    c.tab = kTabRange;
    c.minimum = kLowestRange;
    c.maximum = kHighestRange;
    c.smallChange = 1;
    c.largeChange = 50;
    // The starting position, which has to stay between minimum and maximum if either limit is
    // changed.
    c.value = 1980;
    return c;
}

constexpr Control DisplayCalendar() {
    Control c;
    c.name = kDisplayCalendar;
    c.kind = ControlKind::CheckBox;
    c.container = kFrame;
    c.place = {1680, 2520, 1815, 255};
    c.caption = TextId::DateDisplayCalendar;
    c.font = kBoldSans;
    c.spoken = TextId::DateDisplayCalendarSpoken;
    c.tab = kTabDisplayCalendar;
    return c;
}

// A light takes the focus so that a screen reader can speak its state; the
// presenter keeps its spoken name in step with it. Its description is the
// one of the label beside it.
constexpr Control Light(std::string_view name, Place place, UiText description, UiText spokenOff,
                        int tab) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Light;
    c.container = kFrame;
    c.place = place;
    c.description = description;
    // The form describes the light as unlit, so the text for the off state is the one to begin
    // with.
    c.spoken = spokenOff;
    c.tab = tab;
    return c;
}

constexpr Control Frame() {
    Control c;
    c.name = kFrame;
    c.kind = ControlKind::Frame;
    // The right edge is at 120 + 4935 = 5055 twips, which leaves a gap before the first calendar
    // column at 5280.
    c.place = {120, 120, 4935, 3735};
    c.caption = TextId::DateEngine;
    c.font = kDefault;
    return c;
}

// The calendar cells' names, "Display(0)" to "Display(36)", and the number
// of each one's week for what a screen reader calls it, "Calendar, week 1,
// Sunday": written once into fixed buffers so that the form's views of them
// live as long as the program.
struct CellText {
    // The longest text, "Display(36)", takes 11 of the 32 characters. Append does not check the
    // room left, but kCellTexts is a constant expression, so writing past the end there would fail
    // to compile.
    std::array<char, 32> text{};
    std::size_t size = 0;

    constexpr void Append(std::string_view s) {
        for (char ch : s) text[size++] = ch;
    }
    // The recursion writes the leading digits first: 36 calls itself with 3, which appends '3',
    // and then appends '6'. Zero skips the recursion and still gives "0".
    constexpr void AppendNumber(std::size_t n) {
        if (n >= 10) AppendNumber(n / 10);
        text[size++] = static_cast<char>('0' + n % 10);
    }
    // Points into this object and not at a copy, so a view may be kept only where the CellText
    // itself lasts, as those in kCellTexts do.
    constexpr std::string_view View() const { return {text.data(), size}; }
};

// Both arrays are indexed by cell number, so names[k] and weeks[k] belong to the same cell.
struct CellTexts {
    std::array<CellText, kGridCells> names{};
    std::array<CellText, kGridCells> weeks{};
};

// Indexed by column, k % 7, so Sunday must come first to agree with the headings Label5 to Label11
// above the cells.
constexpr std::array<TextId, 7> kCellSpoken = {TextId::DateCellSunday,   TextId::DateCellMonday,
                                               TextId::DateCellTuesday,  TextId::DateCellWednesday,
                                               TextId::DateCellThursday, TextId::DateCellFriday,
                                               TextId::DateCellSaturday};

constexpr CellTexts MakeCellTexts() {
    CellTexts texts;
    for (std::size_t k = 0; k < kGridCells; ++k) {
        texts.names[k].Append("Display(");
        texts.names[k].AppendNumber(k);
        texts.names[k].Append(")");
        // Weeks are spoken from 1: cells 0 to 6 give "1", and cell 36 gives 36 / 7 + 1 = 6.
        texts.weeks[k].AppendNumber(k / 7 + 1);
    }
    return texts;
}

constexpr CellTexts kCellTexts = MakeCellTexts();

// Cells fill rows of seven, 480 twips apart both ways. Cell 36 falls in column 1, row 5, so it
// sits at 5760, 3480 and is spoken as Monday of week 6. Its bottom edge, 3765, still fits the
// client height of 3975; a further row would not.
constexpr Control Cell(std::size_t k) {
    const int column = static_cast<int>(k % 7);
    const int row = static_cast<int>(k / 7);
    return Field({}, kCellTexts.names[k].View(), {5280 + 480 * column, 1080 + 480 * row, 320, 285},
                 kBoldSans, {}, kTabFirstCell + static_cast<int>(k),
                 UiText(kCellSpoken[k % 7], kCellTexts.weeks[k].View()));
}

// The array takes its size from the list, so a control can be added or removed without a count to
// update.
constexpr std::array kFixedControls = {
    Frame(),
    Field(kFrame, kMinimum, {1680, 352, 550, 285}, kBoldSans, TextId::DateMinimumTip, kTabMinimum,
          TextId::DateMinimumSpoken),
    Label(kFrame, "AD1", TextId::DateAd, {2280, 375, 375, 255}, kSerifBoldItalic),
    // A little wider than its place in the layout: the serif substitute's
    // "TO" runs two pixels past 255 twips and would lose the right of its O.
    Label(kFrame, "To", TextId::DateTo, {2880, 380, 315, 255}, Serif(9.75)),
    Label(kFrame, "ThreeThousand", TextId::DateLastYear, {3480, 375, 495, 255}, Serif(9.75)),
    Label(kFrame, "AD2", TextId::DateAd, {3960, 375, 375, 255}, kSerifBoldItalic),
    Range(),
    Label(kFrame, "RangeLabel", TextId::DateRange, {3960, 750, 735, 255}, kBoldSans),
    Label(kFrame, "Label2", TextId::DateDay, {285, 480, 615, 255}, kSerifBoldItalic),
    List(kDayList, TextId::DateDay, {240, 840, 1215, 315}, TextId::DateDayTip, kTabDay, "Label2"),
    Label(kFrame, "Label3", TextId::DateMonth, {240, 1320, 615, 255}, kSerifBoldItalic),
    List(kMonthList, TextId::DateMonth, {240, 1680, 1215, 315}, TextId::DateMonthTip, kTabMonth,
         "Label3"),
    Label(kFrame, "Label4", TextId::DateYear, {285, 2160, 615, 255}, kSerifBoldItalic),
    Year(),
    Button(kAnalyze, TextId::DateAnalyze, {1920, 1560, 1095, 495}, TextId::DateAnalyzeTip,
           kTabAnalyze),
    Label(kFrame, "Label1", TextId::DateDayOfWeek, {3280, 1320, 1455, 255}, kSerifBoldItalic),
    Field(kFrame, kOutput, {3480, 1680, 1095, 285}, kBoldSans, TextId::DateOutputTip, kTabOutput,
          TextId::DateOutputSpoken),
    DisplayCalendar(),
    Light(kTheoreticalLight, {3600, 2920, 135, 135}, TextId::DateTheoreticalTip,
          TextId::DateTheoreticalOff, kTabLight1),
    Label(kFrame, "Theory", TextId::DateTheoretical, {3820, 2880, 855, 255}, Serif(9, true, true),
          TextId::DateTheoreticalTip),
    Light(kFactualLight, {3600, 3290, 135, 135}, TextId::DateFactualTip, TextId::DateFactualOff,
          kTabLight2),
    Label(kFrame, "Fact", TextId::DateFactual, {3820, 3240, 855, 255}, Serif(9, true, true),
          TextId::DateFactualTip),
    Button(kReset, TextId::DateReset, {1680, 3120, 735, 375}, TextId::DateResetTip, kTabReset),
    Button(kClearDate, TextId::Clear, {2520, 3120, 735, 375}, TextId::DateClearTip, kTabClear),
    Field({}, kMonthLabel, {6000, 240, 1035, 330}, kSerifBoldItalic, {}, kTabMonthLabel,
          TextId::DateCalendarMonth),
    Field({}, kYearLabel, {7080, 240, 615, 330}, kSerifBoldItalic, {}, kTabYearLabel,
          TextId::DateCalendarYear),
    Label({}, "Label5", TextId::DateSu, {5320, 720, 360, 255}, Serif(8.25)),
    Label({}, "Label6", TextId::DateMo, {5770, 720, 375, 255}, Serif(8.25)),
    Label({}, "Label7", TextId::DateTu, {6290, 720, 255, 255}, Serif(8.25)),
    Label({}, "Label8", TextId::DateWe, {6750, 720, 375, 255}, Serif(8.25)),
    Label({}, "Label9", TextId::DateTh, {7245, 720, 255, 255}, Serif(8.25)),
    Label({}, "Label10", TextId::DateFr, {7725, 720, 255, 255}, Serif(8.25)),
    Label({}, "Label11", TextId::DateSa, {8200, 720, 255, 255}, Serif(8.25)),
};

// At present 33 fixed controls and 37 cells, 70 in all.
constexpr std::size_t kControlCount = kFixedControls.size() + kGridCells;

constexpr std::array<Control, kControlCount> MakeControls() {
    std::array<Control, kControlCount> controls{};
    for (std::size_t i = 0; i < kFixedControls.size(); ++i) controls[i] = kFixedControls[i];
    // Cell k lands at index kFixedControls.size() + k, directly after the fixed controls, so the
    // loops together fill every element and leave no blank control at the end.
    for (std::size_t k = 0; k < kGridCells; ++k) controls[kFixedControls.size() + k] = Cell(k);
    return controls;
}

constexpr std::array<Control, kControlCount> kControls = MakeControls();

constexpr std::array kHelpEntries = {
    MenuEntry{.name = kDateContentsItem, .caption = TextId::MenuContents},
    MenuEntry{.name = kInfoItem, .caption = TextId::MenuInformation},
};
// The help key is bound to the name of the Contents menu entry, so the key and the entry stand for
// the same command.
constexpr std::array kKeys = {KeyBinding{.keys = kHelpKey, .control = kDateContentsItem},
                              kUndoEmptyingKey};

constexpr std::array kMenus = {
    Menu{.name = "mnuHelp", .caption = TextId::MenuHelp, .entries = kHelpEntries},
};

constexpr Form kForm{
    .name = "Date",
    .caption = TextId::DateCaption,
    .kind = WindowKind::Main,
    .placement = Placement::CentreOwner,
    .clientWidth = 8775,
    .clientHeight = 3975,
    .controls = kControls,
    .menus = kMenus,
    .defaultButton = kAnalyze,
    .escapeCloses = true,
    .keys = kKeys,
    .remembersPlace = true,
};

}  // namespace

// Each call returns the same constant object, so callers may hold on to the reference but cannot
// alter the form for one window.
const Form& DateForm() {
    return kForm;
}

// The cell must be below kGridCells, as the index is not checked: 0 gives "Display(0)" and 36, the
// last, "Display(36)".
std::string_view DisplayName(std::size_t cell) {
    return kCellTexts.names[cell].View();
}

}  // namespace tempovex
