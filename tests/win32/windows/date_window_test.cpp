// The Date Analysis window: its lists, the Range bar, Analyze with its
// calendar and lights, the refusals with what they put back, Clear, Reset,
// Enter and the Information window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/windows/support/window_test.h"
#include "win32/common/control_names.h"

namespace tempovex::testing {
namespace {

using Strings = std::vector<std::string>;

// Works the Date window's controls with messages and clicks, then reads back what the lists,
// texts, lights and calendar show. SetUp opens the window before each test, and Analyze fills Day,
// Month and Year before it clicks the button, so a test that wants another range or no calendar
// arranges that first. Days and months are list positions counted from 0: 14 and 2 stand for 15
// March. Refused dates are rows of a table run by one parameterised test.
class DateWindow : public WindowTest {
  protected:
    void SetUp() override { window = Open(WindowId::Date); }
    HWND C(const std::string& name) const { return Find(window, name); }
    int Current(const char* list) const {
        return static_cast<int>(SendMessageW(C(list), CB_GETCURSEL, 0, 0));
    }
    void Select(const char* list, int entry) const {
        // CB_SETCURSEL sends the parent no CBN_SELCHANGE, so the window isn't told of this choice
        // and has to read the list when it needs it.
        SendMessageW(C(list), CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    }
    int Range() const {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        GetScrollInfo(C("Range"), SB_CTL, &info);
        return info.nPos;
    }
    std::string Grid() const {
        std::string grid;
        // A month of 31 days behind up to six blank cells needs 6 + 31 = 37 cells. They are joined
        // by 36 bars, so a grid with nothing in it reads as 36 bars.
        for (int k = 0; k < 37; ++k) {
            if (k) grid += '|';
            grid += Text(C("Display(" + std::to_string(k) + ")"));
        }
        return grid;
    }
    // The colour the window gives the light, and the one it is drawn in.
    bool Shows(const char* light, COLORREF colour) const {
        HWND control = C(light);
        // Paints what is still pending first; otherwise GetPixel could read the colour of the
        // state before.
        UpdateWindow(control);
        RECT r{};
        GetClientRect(control, &r);
        HDC dc = GetDC(control);
        const COLORREF drawn = GetPixel(dc, r.right / 2, r.bottom / 2);
        ReleaseDC(control, dc);
        // A wrong pixel is reported here under the light's name, besides the false result, so
        // Shows suits only a colour the test expects.
        EXPECT_EQ(drawn, colour) << light;
        return BackgroundOf(control) == colour && drawn == colour;
    }
    bool On(const char* light) const { return Shows(light, RGB(0, 255, 0)); }
    bool Off(const char* light) const { return Shows(light, GetSysColor(COLOR_BTNFACE)); }
    void SetRange(int position) const {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        info.nPos = position;
        // Moves the thumb without a WM_HSCROLL to the window. Refusal rows with range 1 and the
        // year 1900 therefore count on Analyze going by the bar's own position.
        SetScrollInfo(C("Range"), SB_CTL, &info, TRUE);
    }
    void Analyze(int day, int month, const char* year) {
        Select("Day", day);
        Select("Month", month);
        Type(C("Year"), year);
        Click(C("Analyze"));
    }

    HWND window = nullptr;
};

TEST_F(DateWindow, OpensInItsStartState) {
    EXPECT_EQ(SendMessageW(C("Day"), CB_GETCOUNT, 0, 0), 31);
    EXPECT_EQ(SendMessageW(C("Month"), CB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(Current("Day"), 0);
    EXPECT_EQ(Current("Month"), 0);
    EXPECT_EQ(Text(C("Minimum")), "1980");
    EXPECT_EQ(Range(), 1980);
    EXPECT_TRUE(Checked(C("DisplayCalendar")));
    EXPECT_TRUE(Off("Light1"));
    EXPECT_TRUE(Off("Light2"));
    EXPECT_EQ(Grid(), std::string(36, '|'));
}

TEST_F(DateWindow, AnalyzeNamesTheDayAndLaysOutTheMonth) {
    Analyze(14, 2, "2024");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Text(C("Output")), "Friday");
    EXPECT_TRUE(On("Light2"));
    EXPECT_TRUE(Off("Light1"));
    EXPECT_EQ(Text(C("MonthLabel")), "March");
    EXPECT_EQ(Text(C("YearLabel")), "2024");
    // March 2024 starts on a Friday.
    std::string expected = "|||||";
    // Five bars pass the cells of Sunday to Thursday, so day 1 falls in cell 5 and day 31 in cell
    // 35. The bar added after the loop stands before the empty cell 36: 5 + 30 + 1 = 36 bars.
    for (int day = 1; day <= 31; ++day) expected += std::to_string(day) + (day < 31 ? "|" : "");
    expected += "|";
    EXPECT_EQ(Grid(), expected);

    // Before 1583 the answer is theoretical.
    SetFocus(C("Range"));
    // The bar opens at 1980, which would refuse the year 1500; Home takes the lower limit down to
    // 1.
    Press(C("Range"), VK_HOME);
    EXPECT_EQ(Text(C("Minimum")), "1");
    Analyze(0, 0, "1500");
    EXPECT_TRUE(On("Light1"));
    EXPECT_TRUE(Off("Light2"));
}

TEST_F(DateWindow, WithoutTheCalendarTheGridStaysEmpty) {
    Click(C("DisplayCalendar"));
    EXPECT_FALSE(Checked(C("DisplayCalendar")));
    Analyze(14, 2, "2024");
    EXPECT_EQ(Text(C("Output")), "Friday");
    EXPECT_EQ(Grid(), std::string(36, '|'));
}

// range is where the bar stands before the dates are entered, day and month are list positions,
// and the After fields hold what the inputs show once the box is gone.
struct RefusalCase {
    const char* name;
    int range;
    int day;
    int month;
    const char* year;
    const char* title;
    const char* message;
    int dayAfter;
    int monthAfter;
    const char* yearAfter;
};

class DateRefusals : public DateWindow, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DateRefusals, ShowTheirBoxAndResetTheirFields) {
    const RefusalCase& c = GetParam();
    SetRange(c.range);
    // A good date first fills Output, the calendar and Light2, so the checks for emptiness below
    // prove that the refusal cleared them. It must raise no box, since the boxes are taken only
    // after both dates.
    Analyze(14, 2, "2024");
    Analyze(c.day, c.month, c.year);
    ExpectOneWarning(TakeBoxes(), c.message, c.title);
    EXPECT_EQ(Current("Day"), c.dayAfter);
    EXPECT_EQ(Current("Month"), c.monthAfter);
    EXPECT_EQ(Text(C("Year")), c.yearAfter);
    EXPECT_EQ(Text(C("Output")), "");
    EXPECT_TRUE(Off("Light1") && Off("Light2"));
    EXPECT_EQ(Grid(), std::string(36, '|'));
}

constexpr const char* kRange = "You May Only Enter A Year Within The Specified Range";

// Which inputs are put back depends on the reason. A year out of range empties Year and keeps both
// lists; 29 February 1900 resets all three, as 1900 divides by 100 but not by 400; a day the month
// lacks returns only Day to its first entry.
const RefusalCase kRefusals[] = {
    {"below_the_range", 1583, 4, 3, "1582", "Reminder", kRange, 4, 3, ""},
    {"above_3000", 1583, 4, 3, "3001", "Reminder", kRange, 4, 3, ""},
    {"exponent", 1, 0, 0, "9e9", "Reminder", kRange, 0, 0, ""},
    {"empty", 1, 0, 0, "", "Reminder", kRange, 0, 0, ""},
    {"february_29_1900", 1, 28, 1, "1900", "Correction", "Sorry, That Is Not A Leap Year", 0, 0,
     ""},
    {"february_30", 1, 29, 1, "2000", "Reminder", "Sorry, But February Has At Most 29 Days", 0, 1,
     "2000"},
    {"april_31", 1, 30, 3, "2000", "Reminder", "Sorry, But That Month Has Only 30 Days", 0, 3,
     "2000"},
};

INSTANTIATE_TEST_SUITE_P(Rows, DateRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateWindow, ClearEmptiesTheValuesAndKeepsTheChoices) {
    Analyze(14, 2, "2024");
    Click(C("Clear"));
    EXPECT_EQ(Current("Day"), 14);
    EXPECT_EQ(Current("Month"), 2);
    EXPECT_EQ(Texts(window, {"Year", "Output", "MonthLabel", "YearLabel"}), Strings(4, ""));
    EXPECT_EQ(Grid(), std::string(36, '|'));
    EXPECT_TRUE(Off("Light2"));
}

TEST_F(DateWindow, ResetPutsEverythingBack) {
    Click(C("DisplayCalendar"));
    Analyze(14, 2, "2024");
    Click(C("Reset"));
    EXPECT_EQ(Current("Day"), 0);
    EXPECT_EQ(Current("Month"), 0);
    // Reset goes to 1583, not to the 1980 the window opens with.
    EXPECT_EQ(Range(), 1583);
    EXPECT_EQ(Text(C("Minimum")), "1583");
    EXPECT_TRUE(Checked(C("DisplayCalendar")));
    EXPECT_EQ(Texts(window, {"Year", "Output"}), Strings(2, ""));
}

TEST_F(DateWindow, TheRangeBarMovesByItsKeysAndShowsItsPosition) {
    SetFocus(C("Range"));
    Press(C("Range"), VK_RIGHT);
    EXPECT_EQ(Range(), 1981);
    EXPECT_EQ(Text(C("Minimum")), "1981");
    // 1981 less two steps is 1979; the page step below adds 50 and gives 2029.
    Press(C("Range"), VK_LEFT);
    Press(C("Range"), VK_LEFT);
    EXPECT_EQ(Text(C("Minimum")), "1979");
    Press(C("Range"), VK_NEXT);
    EXPECT_EQ(Text(C("Minimum")), "2029");
    Press(C("Range"), VK_END);
    EXPECT_EQ(Text(C("Minimum")), "2999");
    Press(C("Range"), VK_RIGHT);
    EXPECT_EQ(Text(C("Minimum")), "2999");
    Press(C("Range"), VK_HOME);
    EXPECT_EQ(Text(C("Minimum")), "1");
}

TEST_F(DateWindow, ADraggedThumbCountsOnceWhenLetGo) {
    // While the thumb moves the position stays; once let go it counts.
    HWND bar = C("Range");
    // The low word is the scroll code, the high word the position, and lParam tells which bar it
    // is. No real drag takes place, so the bar still holds 1980.
    SendMessageW(window, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 2500),
                 reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(Text(C("Minimum")), "1980");
    EXPECT_EQ(Range(), 1980);
}

TEST_F(DateWindow, ABarSetByValueCountsWhenTheThumbPositionComes) {
    // Automation and assistive technology set the bar's position first and
    // then tell the window, with the same position, as a thumb let go.
    HWND bar = C("Range");
    for (const int position : {2500, 1, 2999}) {
        SCOPED_TRACE(position);
        SetRange(position);
        SendMessageW(window, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                     reinterpret_cast<LPARAM>(bar));
        EXPECT_EQ(Range(), position);
        EXPECT_EQ(Text(C("Minimum")), std::to_string(position));
    }
    // The position the message carries counts even where the bar holds
    // another.
    SetRange(1980);
    SendMessageW(window, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2024),
                 reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(Range(), 2024);
    EXPECT_EQ(Text(C("Minimum")), "2024");
}

TEST_F(DateWindow, EnterRunsAnalyzeUnlessAnotherButtonHasTheFocus) {
    Select("Day", 14);
    Select("Month", 2);
    Type(C("Year"), "2024");
    SetFocus(C("Year"));
    Press(C("Year"), VK_RETURN);
    EXPECT_EQ(Text(C("Output")), "Friday");
    SetFocus(C("Clear"));
    // With Clear focused, Enter must press Clear: had it run Analyze, Output would read Friday
    // again.
    Press(C("Clear"), VK_RETURN);
    EXPECT_EQ(Text(C("Output")), "");
    EXPECT_EQ(Text(C("Year")), "");
}

TEST_F(DateWindow, YearTakesAtMostFourCharacters) {
    Type(C("Year"), "123456");
    EXPECT_EQ(Text(C("Year")), "1234");
}

}  // namespace
}  // namespace tempovex::testing
