// The converter's handlers through a recording window: what each Convert
// writes or refuses, that the box comes before the clearing, and that each
// Clear empties its own frame only.
#include "core/stdmil/stdmil_presenter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/common/form.h"
#include "core/stdmil/stdmil_form.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

RecordedBox Reminder(std::string_view text) {
    return {BoxIcon::Warning, "Reminder", std::string(text)};
}

struct Fixture {
    explicit Fixture(std::string separator = ".") : view(StdMilForm(), std::move(separator)) {}

    // The fields' texts, in the order given.
    std::vector<std::string> Texts(std::initializer_list<std::string_view> fields) const {
        std::vector<std::string> texts;
        for (std::string_view field : fields) texts.push_back(view.Text(field));
        return texts;
    }

    RecordingView view;
    StdMilPresenter presenter{view};
};

struct StandardCase {
    const char* name;
    std::string_view hour;
    std::string_view minute;
    std::string_view meridiem;  // the option clicked first: "", "AM" or "PM"
    std::string separator;
    // Text3 afterwards; it holds "0100" before. A refusal empties it, so no
    // result stands beside input it does not belong to.
    std::string result;
    std::string refusal;  // empty: no box
    bool clears;
};

void PrintTo(const StandardCase& row, std::ostream* out) {
    *out << row.name;
}

class StandardToMilitaryTest : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardToMilitaryTest, WritesTheResultOrRefusesThenClears) {
    const StandardCase& row = GetParam();
    Fixture f(row.separator);
    f.view.Type("Text3", "0100");
    f.view.Type("Text1", row.hour);
    f.view.Type("Text2", row.minute);
    if (row.meridiem == "AM") f.view.Tick("Option1", true);
    if (row.meridiem == "PM") f.view.Tick("Option2", true);
    std::vector<std::string> behindBox;
    f.view.OnBox([&](const RecordedBox&) { behindBox = f.Texts({"Text1", "Text2", "Text3"}); });

    f.presenter.Click("Command1");

    const std::vector<RecordedBox> boxes = f.view.TakeBoxes();
    if (row.refusal.empty()) {
        EXPECT_TRUE(boxes.empty());
    } else {
        EXPECT_EQ(boxes, std::vector<RecordedBox>{Reminder(row.refusal)});
        // The user reads the box over the fields as they typed them.
        EXPECT_EQ(behindBox, (std::vector<std::string>{std::string(row.hour),
                                                       std::string(row.minute), "0100"}));
    }
    const std::string hour = row.clears ? "" : std::string(row.hour);
    const std::string minute = row.clears ? "" : std::string(row.minute);
    EXPECT_EQ(f.Texts({"Text1", "Text2", "Text3"}),
              (std::vector<std::string>{hour, minute, row.result}));
    // A result is spoken; a refusal is heard in its box.
    EXPECT_EQ(f.view.TakeAnnouncements().size(), row.refusal.empty() ? 1u : 0u);
    // Only the user changes the AM/PM choice.
    EXPECT_EQ(f.view.Checked("Option1"), row.meridiem == "AM");
    EXPECT_EQ(f.view.Checked("Option2"), row.meridiem == "PM");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StandardToMilitaryTest,
    ::testing::Values(
        StandardCase{"QuarterToFourPM", "3", "45", "PM", ".", "1545", "", false},
        StandardCase{"MidnightIsAM", "12", "00", "AM", ".", "0000", "", false},
        StandardCase{"NoonIsPM", "12", "0", "PM", ".", "1200", "", false},
        StandardCase{"Negative", "-1", "0", "AM", ".", "", "No Negative Values", true},
        StandardCase{"Fraction", "1", ".5", "PM", ".", "", "No Fractions Here", true},
        // The window's decimal separator reaches the rule: ",5" is half a
        // minute with a comma, no minutes at all with a point.
        StandardCase{"FractionWithAComma", "1", ",5", "PM", ",", "", "No Fractions Here", true},
        StandardCase{"CommaWithAPoint", "1", ",5", "PM", ".", "", "Minutes Run From 0 To 59",
                     false},
        StandardCase{"LettersInTheHour", "1e", "0", "PM", ".", "", "Hours Run From 1 To 12", false},
        // The window the issue was found in: "1545" from before beside "0 : 0".
        StandardCase{"HourZero", "0", "0", "PM", ".", "", "Hours Run From 1 To 12", false},
        StandardCase{"Hour13", "13", "0", "PM", ".", "", "Hours Run From 1 To 12", false},
        StandardCase{"Minute60", "12", "60", "AM", ".", "", "Minutes Run From 0 To 59", false},
        StandardCase{"NeitherAMNorPM", "12", "59", "", ".", "", "Select AM Or PM", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct MilitaryCase {
    const char* name;
    std::string_view typed;
    std::string separator;
    std::string result;   // Text5 afterwards; it holds "1:00 AM" before
    std::string refusal;  // empty: no box
    bool clears;
};

void PrintTo(const MilitaryCase& row, std::ostream* out) {
    *out << row.name;
}

class MilitaryToStandardTest : public ::testing::TestWithParam<MilitaryCase> {};

TEST_P(MilitaryToStandardTest, WritesTheResultOrRefusesThenClears) {
    const MilitaryCase& row = GetParam();
    Fixture f(row.separator);
    f.view.Type("Text5", "1:00 AM");
    f.view.Type("Text4", row.typed);
    std::vector<std::string> behindBox;
    f.view.OnBox([&](const RecordedBox&) { behindBox = f.Texts({"Text4", "Text5"}); });

    f.presenter.Click("Command3");

    const std::vector<RecordedBox> boxes = f.view.TakeBoxes();
    if (row.refusal.empty()) {
        EXPECT_TRUE(boxes.empty());
    } else {
        EXPECT_EQ(boxes, std::vector<RecordedBox>{Reminder(row.refusal)});
        EXPECT_EQ(behindBox, (std::vector<std::string>{std::string(row.typed), "1:00 AM"}));
    }
    EXPECT_EQ(f.Texts({"Text4", "Text5"}),
              (std::vector<std::string>{row.clears ? "" : std::string(row.typed), row.result}));
    EXPECT_EQ(f.view.TakeAnnouncements().size(), row.refusal.empty() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MilitaryToStandardTest,
    ::testing::Values(
        MilitaryCase{"QuarterToFourPM", "1545", ".", "3:45 PM", "", false},
        MilitaryCase{"Midnight", "0000", ".", "12:00 AM", "", false},
        MilitaryCase{"HalfPastNoonWithAColon", "12:30", ".", "12:30 PM", "", false},
        MilitaryCase{"ThreeDigits", " 930", ".", "9:30 AM", "", false},
        MilitaryCase{"ThreeDigitsPastTheHour", "960", ".", "", "Enter A Time From 0000 To 2359",
                     false},
        MilitaryCase{"TwoDigits", "99", ".", "", "Enter A Time From 0000 To 2359", true},
        MilitaryCase{"BlankFirst", " 0930", ".", "9:30 AM", "", false},
        MilitaryCase{"Negative", "-1", ".", "", "No Negative Values", true},
        MilitaryCase{"Fraction", "9.5", ".", "", "No Fractions Here", true},
        MilitaryCase{"FractionWithAComma", "9,5", ",", "", "No Fractions Here", true},
        MilitaryCase{"CommaWithAPoint", "12,3", ".", "", "Enter A Time From 0000 To 2359", true},
        MilitaryCase{"Letters", "abcd", ".", "", "Enter A Time From 0000 To 2359", true},
        MilitaryCase{"Empty", "", ".", "", "Enter A Time From 0000 To 2359", true},
        MilitaryCase{"Hour24", "2400", ".", "", "Enter A Time From 0000 To 2359", false},
        MilitaryCase{"Minute60", "1260", ".", "", "Enter A Time From 0000 To 2359", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen reader hears the result as it arrives, in words that say which
// clock it is on, once the field holds it.
TEST(StdMilPresenter, EachConvertAnnouncesItsResult) {
    Fixture f;
    f.view.Type("Text1", "3");
    f.view.Type("Text2", "45");
    f.view.Tick("Option2", true);
    f.presenter.Click("Command1");
    EXPECT_EQ(f.view.TakeAnnouncements(), std::vector<std::string>{"Result 1545 Hours"});
    EXPECT_EQ(f.view.Log().back(), "Announce Result 1545 Hours");

    f.view.Type("Text4", "0:05");
    f.presenter.Click("Command3");
    EXPECT_EQ(f.view.TakeAnnouncements(), std::vector<std::string>{"Result 12:05 AM"});
    const std::vector<std::string>& log = f.view.Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "SetText Text5 12:05 AM");
    EXPECT_EQ(log.back(), "Announce Result 12:05 AM");

    // The clears speak nothing.
    f.presenter.Click("Command2");
    f.presenter.Click("Command4");
    EXPECT_TRUE(f.view.TakeAnnouncements().empty());
}

TEST(StdMilPresenter, EachClearEmptiesItsOwnFrameAndKeepsTheChoice) {
    Fixture f;
    f.view.Type("Text1", "9");
    f.view.Type("Text2", "5");
    f.view.Tick("Option2", true);
    f.presenter.Click("Command1");
    f.view.Type("Text4", "0905");
    f.presenter.Click("Command3");
    ASSERT_EQ(f.Texts({"Text3", "Text5"}), (std::vector<std::string>{"2105", "9:05 AM"}));

    f.presenter.Click("Command2");
    EXPECT_EQ(f.Texts({"Text1", "Text2", "Text3", "Text4", "Text5"}),
              (std::vector<std::string>{"", "", "", "0905", "9:05 AM"}));
    EXPECT_TRUE(f.view.Checked("Option2"));

    f.view.Type("Text1", "9");
    f.presenter.Click("Command4");
    EXPECT_EQ(f.Texts({"Text1", "Text2", "Text3", "Text4", "Text5"}),
              (std::vector<std::string>{"9", "", "", "", ""}));
    EXPECT_TRUE(f.view.Checked("Option2"));
    EXPECT_TRUE(f.view.TakeBoxes().empty());
}

// Ctrl+Z brings back the frame the last Clear or refusal emptied, with its
// AM/PM choice, and leaves the other frame as it is; a result comes back
// only beside the inputs it was made of. One step for the window.
TEST(StdMilPresenter, CtrlZBringsBackTheFrameTheLastEmptyingTook) {
    struct UndoCase {
        const char* name;
        // "Text1=9" types, "Option1" and "Option2" choose, anything else is
        // clicked; the last step empties, and has the focus after.
        std::vector<std::string> steps;
        std::vector<std::string> fields;  // Text1 to Text5 after Ctrl+Z
        const char* chosen;
    };
    const UndoCase cases[] = {
        // The second Clear finds the frame empty and keeps the first one's
        // step; the AM/PM choice made since goes back.
        {"Clear of the standard frame",
         {"Text1=9", "Text2=5", "Option2", "Command1", "Text4=0905", "Command2", "Option1",
          "Command3", "Command2"},
         {"9", "5", "2105", "0905", "9:05 AM"},
         "Option2"},
        {"Clear of the military frame, the other frame since left alone",
         {"Text4=0905", "Command3", "Command4", "Text1=3"},
         {"3", "", "", "0905", "9:05 AM"},
         nullptr},
        {"a refusal of the standard frame after a result",
         {"Text1=9", "Option1", "Command1", "Text1=13", "Command1"},
         {"13", "", "", "", ""},
         "Option1"},
        {"a refusal of the military frame",
         {"Text4=2400", "Command3"},
         {"", "", "", "2400", ""},
         nullptr},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        std::string focus;
        for (const std::string& step : c.steps) {
            const std::size_t equals = step.find('=');
            if (equals != std::string::npos) {
                f.view.Type(step.substr(0, equals), step.substr(equals + 1));
                continue;
            }
            if (step.starts_with("Option")) {
                f.view.Tick("Option1", step == "Option1");
                f.view.Tick("Option2", step == "Option2");
            }
            f.presenter.Click(step);
            focus = step;
        }
        f.view.TakeBoxes();
        f.view.Focus(focus);
        f.presenter.Click(kUndoEmptying);
        EXPECT_EQ(f.Texts({"Text1", "Text2", "Text3", "Text4", "Text5"}), c.fields);
        if (c.chosen) {
            EXPECT_TRUE(f.view.Checked(c.chosen));
        }
        const std::size_t changes = f.view.Log().size();
        f.presenter.Click(kUndoEmptying);
        EXPECT_EQ(f.view.Log().size(), changes);
    }
}

// The fields hold one time each: a paste lands whole, or a beep refuses it
// and the field keeps what it held.
TEST(StdMilPresenter, PastesATimeWholeOrNotAtAll) {
    struct PasteCase {
        const char* field;
        const char* text;
        const char* after;
        int beeps;
    };
    const PasteCase cases[] = {
        {"Text1", "9", "9", 0},
        {"Text1", " 12\r\n", "12", 0},
        {"Text1", "123", "1", 1},
        {"Text1", "1.5", "1", 1},
        {"Text2", "\xEF\xBC\x94\xEF\xBC\x95", "45", 0},
        {"Text2", "4a", "1", 1},
        {"Text4", "09:30", "09:30", 0},
        {"Text4", "0930", "0930", 0},
        {"Text4", "9:30 AM", "1", 1},
        {"Text4", "123:45", "1", 1},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        Fixture f;
        f.view.Type(c.field, "1");
        f.view.SetSelection(c.field, {0, 1});
        EXPECT_TRUE(f.presenter.Paste(c.field, c.text));
        EXPECT_EQ(f.view.Text(c.field), c.after);
        EXPECT_EQ(f.view.Beeps(), c.beeps);
        EXPECT_TRUE(f.view.TakeBoxes().empty());
    }
    Fixture f;
    EXPECT_FALSE(f.presenter.Paste("Text1", " "));
}

}  // namespace
}  // namespace tempovex
