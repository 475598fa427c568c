// The Standard\Military converter: its two frames, their boxes and clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/windows/support/window_test.h"

namespace tempovex::testing {
namespace {

using Strings = std::vector<std::string>;

// SetUp runs before each test body, so every test here starts with the converter open on a fresh
// desktop and its handle in window.
class StdMilWindow : public WindowTest {
  protected:
    void SetUp() override { window = Open(WindowId::StdMil); }
    HWND window = nullptr;
};

// A refusal and a clear are separate outcomes, hence two fields: "-1" brings a box and empties
// both entries, while hour 13 brings a box and leaves them to be corrected.
struct StandardCase {
    const char* name;
    const char* hour;
    const char* minute;
    const char* meridiem;  // the option to click, or none
    const char* result;    // Text3 afterwards; it holds "0100" before, a box empties it
    const char* message;   // empty: no box
    bool clears;
};

class StandardToMilitary : public StdMilWindow,
                           public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardToMilitary, Converts) {
    const StandardCase& c = GetParam();
    // A known old result tells an emptied Text3 from one that was never written.
    SetWindowTextW(Find(window, "Text3"), L"0100");
    Type(Find(window, "Text1"), c.hour);
    Type(Find(window, "Text2"), c.minute);
    if (*c.meridiem) Click(Find(window, c.meridiem));
    // Read back rather than taken from the case, because the fields cut what is typed: "123" and
    // "059" must end up as 12 and 05 for the result "0005".
    const Strings typed = Texts(window, {"Text1", "Text2"});
    Strings behindBox;
    // Runs on the watcher's thread while Click below still waits in the box. Click returns only
    // once the box has closed, so behindBox is filled before it is compared.
    Boxes().OnBox([&](const SeenBox&) { behindBox = Texts(window, {"Text1", "Text2", "Text3"}); });
    Click(Find(window, "Command1"));
    // When no box is expected none is taken here, so one that appears anyway is left for TearDown
    // to report as a failure.
    if (*c.message) {
        ExpectOneWarning(TakeBoxes(), c.message);
        // While the box is up the entries and the old result must still stand; emptying them is
        // checked after it has closed.
        EXPECT_EQ(behindBox, (Strings{typed[0], typed[1], "0100"}));
    }
    EXPECT_EQ(Text(Find(window, "Text3")), c.result);
    EXPECT_EQ(Texts(window, {"Text1", "Text2"}), (c.clears ? Strings{"", ""} : typed));
}

// In the afternoon 12 is added to the hour, so 3:45 PM gives 15 and 45. Hour 12 with Option1
// counts as 0, so 12:00 gives "0000".
const StandardCase kStandardCases[] = {
    {"pm", "3", "45", "Option2", "1545", "", false},
    {"midnight", "12", "00", "Option1", "0000", "", false},
    {"typed_beyond_the_length", "123", "059", "Option1", "0005", "", false},
    {"negative", "-1", "0", "Option1", "", "No Negative Values", true},
    {"fraction", "1", ".5", "Option2", "", "No Fractions Here", true},
    {"hour_13", "13", "0", "Option2", "", "Hours Run From 1 To 12", false},
    {"minute_60", "12", "60", "Option1", "", "Minutes Run From 0 To 59", false},
    {"no_am_or_pm", "12", "59", "", "", "Select AM Or PM", false},
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, StandardToMilitary, ::testing::ValuesIn(kStandardCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct MilitaryCase {
    const char* name;
    const char* typed;
    const char* result;  // Text5 afterwards; it holds "1:00 AM" before, a box empties it
    const char* message;
    bool clears;
};

class MilitaryToStandard : public StdMilWindow,
                           public ::testing::WithParamInterface<MilitaryCase> {};

// The same pattern for the other direction: an old result in Text5, the entry read back after
// typing, then the result and the entry checked once any box has gone.
TEST_P(MilitaryToStandard, Converts) {
    const MilitaryCase& c = GetParam();
    SetWindowTextW(Find(window, "Text5"), L"1:00 AM");
    Type(Find(window, "Text4"), c.typed);
    const std::string typed = Text(Find(window, "Text4"));
    Click(Find(window, "Command3"));
    if (*c.message) ExpectOneWarning(TakeBoxes(), c.message);
    EXPECT_EQ(Text(Find(window, "Text5")), c.result);
    EXPECT_EQ(Text(Find(window, "Text4")), c.clears ? "" : typed);
}

// Hours above 12 lose 12, so 1545 gives 3:45 PM, and hour 0 is shown as 12 AM. Three digits are
// one for the hour and two for the minutes: 930 is 9 and 30. 1260 has a valid hour but is refused
// for its minutes.
const MilitaryCase kMilitaryCases[] = {
    {"afternoon", "1545", "3:45 PM", "", false},
    {"midnight", "0000", "12:00 AM", "", false},
    {"morning", "0930", "9:30 AM", "", false},
    {"three_digits", "930", "9:30 AM", "", false},
    {"negative", "-1", "", "No Negative Values", true},
    {"fraction", "9.5", "", "No Fractions Here", true},
    {"hour_24", "2400", "", "Enter A Time From 0000 To 2359", false},
    {"minute_60", "1260", "", "Enter A Time From 0000 To 2359", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, MilitaryToStandard, ::testing::ValuesIn(kMilitaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both frames are filled and converted first, so that each clear has something to remove and
// something in the other frame to leave alone.
TEST_F(StdMilWindow, ClearEmptiesItsFrameOnly) {
    Do(window, {"Text1:3", "Text2:45", "Option2", "Command1", "Text4:1545", "Command3"});
    Click(Find(window, "Command2"));
    EXPECT_EQ(Texts(window, {"Text1", "Text2", "Text3"}), Strings(3, ""));
    EXPECT_EQ(Texts(window, {"Text4", "Text5"}), (Strings{"1545", "3:45 PM"}));
    Click(Find(window, "Command4"));
    EXPECT_EQ(Texts(window, {"Text4", "Text5"}), Strings(2, ""));
}

TEST_F(StdMilWindow, EnterInAFieldConvertsItsOwnSideOnly) {
    Do(window, {"Text1:3", "Text2:45", "Option2", "Text4:1545"});
    // Press posts the key to the field but does not move the focus, so the test moves it first.
    SetFocus(Find(window, "Text4"));
    Press(Find(window, "Text4"), VK_RETURN);
    EXPECT_EQ(Text(Find(window, "Text5")), "3:45 PM");
    // Text1 and Text2 already hold a valid time, so an Enter that also converted the other side
    // would show up here as "1545".
    EXPECT_EQ(Text(Find(window, "Text3")), "");
    SetFocus(Find(window, "Text1"));
    Press(Find(window, "Text1"), VK_RETURN);
    EXPECT_EQ(Text(Find(window, "Text3")), "1545");
}

}  // namespace
}  // namespace tempovex::testing
