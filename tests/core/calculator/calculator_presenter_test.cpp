// The calculator's handlers driven through a recording window: what a user
// types and presses, and the texts, boxes, beeps and states that follow.
#include "core/calculator/calculator_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/calculator/calculator_form.h"
#include "core/calculator/time_arithmetic.h"
#include "core/common/form.h"
#include "core/common/texts.h"
#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_book.h"
#include "tests/core/support/recording_view.h"
#include "tests/core/support/told_notices.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

struct Fixture {
    RecordingView view{CalculatorForm()};
    MemoryTapeFile file;
    TapeBook tape{file};
    CalculatorPresenter presenter{view, tape};

    // "Display(0)=1" types 1 into Display(0); any other step presses the
    // button of that name.
    void Do(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            const std::size_t equals = step.find('=');
            if (equals != std::string::npos && equals > 0) {
                view.Type(step.substr(0, equals), step.substr(equals + 1));
            } else {
                presenter.Click(step);
            }
        }
    }
    std::vector<std::string> Results() const {
        return {view.Text("Display(6)"), view.Text("Display(7)"), view.Text("Display(8)")};
    }
};

struct ResultCase {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> result;
    std::string spoken;  // what a screen reader is given as the result arrives
};

TEST(CalculatorPresenter, EqualsWritesTheResult) {
    const ResultCase cases[] = {
        {"add",
         {"Display(0)=1", "Display(1)=30", "Display(2)=0", "Command1", "Display(3)=0",
          "Display(4)=45", "Display(5)=30", "Command5"},
         {"2", "15", "30"},
         "Result 2 hours 15 minutes 30 seconds"},
        {"subtract",
         {"Display(0)=2", "Command2", "Display(3)=0", "Display(4)=30", "Command5"},
         {"1", "30", "0"},
         "Result 1 hour 30 minutes 0 seconds"},
        {"multiply minutes",
         {"Display(1)=30", "Command3", "Display(9)=2", "Command5"},
         {"1", "0", "0"},
         "Result 1 hour 0 minutes 0 seconds"},
        {"divide",
         {"Display(0)=1", "Display(1)=30", "Command4", "Display(9)=3", "Command5"},
         {"0", "30", "0"},
         "Result 0 hours 30 minutes 0 seconds"},
        // The result's seconds field keeps nine characters, and the words
        // say what the field shows.
        {"long seconds",
         {"Display(2)=10", "Command4", "Display(9)=3", "Command5"},
         {"0", "0", "3.3333333"},
         "Result 0 hours 0 minutes 3.3333333 seconds"},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Do(c.steps);
        EXPECT_EQ(f.Results(), c.result);
        EXPECT_TRUE(f.view.TakeBoxes().empty());
        EXPECT_EQ(f.view.TakeAnnouncements(), std::vector<std::string>{c.spoken});
        EXPECT_EQ(f.view.Log().back(), "Announce " + c.spoken);
    }
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> steps;
    std::string_view message;
    bool clears;
};

TEST(CalculatorPresenter, ARefusalShowsItsBoxThenClearsIfItSays) {
    const RefusalCase cases[] = {
        {"fraction",
         {"Display(0)=1.5", "Command1", "Command5"},
         Text(TextId::NoFractionsThere),
         true},
        {"negative minutes of the second set",
         {"Display(0)=1", "Command1", "Display(4)=-1", "Command5"},
         Text(TextId::NoNegatives),
         true},
        {"negative seconds of the second set",
         {"Display(0)=1", "Command1", "Display(5)=-1", "Command5"},
         Text(TextId::NoNegatives),
         true},
        {"negative result",
         {"Display(0)=1", "Command2", "Display(3)=2", "Command5"},
         Text(TextId::NegativeResult),
         false},
        {"divide by zero",
         {"Display(0)=1", "Command4", "Display(9)=0", "Command5"},
         Text(TextId::DivideByZero),
         true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        std::string firstBehindBox;
        f.view.OnBox([&](const RecordedBox&) { firstBehindBox = f.view.Text("Display(0)"); });
        f.Do(c.steps);
        EXPECT_EQ(f.view.TakeBoxes(),
                  (std::vector<RecordedBox>{{BoxIcon::Warning, std::string(Text(TextId::Reminder)),
                                             std::string(c.message)}}));
        // The refused input is still in view while the box is open.
        EXPECT_FALSE(firstBehindBox.empty());
        EXPECT_EQ(f.view.Text("Display(0)").empty(), c.clears);
        // The box says it all; nothing is announced besides.
        EXPECT_TRUE(f.view.TakeAnnouncements().empty());
        // A refusal is no result: the Tape does not get it.
        EXPECT_TRUE(f.tape.Entries().empty());
    }
}

TEST(CalculatorPresenter, EqualsWithoutAnOperatorAsksForOneInRed) {
    Fixture f;
    f.Do({"Display(0)=1", "Command5"});
    EXPECT_EQ(f.view.Text("Label2"), "?");
    EXPECT_EQ(f.view.State("Label2").colour, kPureRed);
    EXPECT_EQ(f.view.State("Label2").spoken, "Operator: choose one first");
    EXPECT_EQ(f.view.Beeps(), 1);
    // The beep alone tells a screen reader's user nothing.
    EXPECT_EQ(f.view.TakeAnnouncements(), std::vector<std::string>{"Choose an operator first"});
    // A second "=" does nothing more.
    f.Do({"Command5"});
    EXPECT_EQ(f.view.Beeps(), 1);
    EXPECT_TRUE(f.view.TakeAnnouncements().empty());
    EXPECT_TRUE(f.view.TakeBoxes().empty());
}

TEST(CalculatorPresenter, TheOperatorShowsTheSecondSetOrTheConstant) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        bool secondSet;
    };
    const Case cases[] = {
        {"fresh", {}, true},
        {"plus", {"Command1"}, true},
        {"times", {"Command3"}, false},
        {"divide", {"Command4"}, false},
        {"times after plus", {"Command1", "Command3"}, false},
        {"times after clear", {"Command3", "Command6", "Command3"}, false},
        {"plus after times", {"Command3", "Command1"}, true},
        {"clear after times", {"Command4", "Command6"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Do(c.steps);
        for (const char* field : {"Display(3)", "Display(4)", "Display(5)"}) {
            EXPECT_EQ(f.view.Visible(field), c.secondSet) << field;
        }
        EXPECT_EQ(f.view.Visible("Label4"), !c.secondSet);
        if (c.secondSet) {
            // The second set takes what the first does: 3, 3 and 8 characters.
            EXPECT_EQ(f.view.State("Display(3)").maxLength, 3);
            EXPECT_EQ(f.view.State("Display(4)").maxLength, 3);
            EXPECT_EQ(f.view.State("Display(5)").maxLength, 8);
            // At start the form leaves the constant under Display(4); once a
            // sign or Clear has been pressed it is hidden.
            if (!c.steps.empty()) {
                EXPECT_FALSE(f.view.Visible("Display(9)"));
            }
        } else {
            EXPECT_TRUE(f.view.Visible("Display(9)"));
            EXPECT_EQ(f.view.State("Display(9)").place, (Place{725, 1560, 1075, 375}));
            EXPECT_EQ(f.view.State("Display(9)").maxLength, 6);
        }
    }
}

// The constant field lies under Display(4) at start: Tab must not put the
// focus there, or typing would go unseen into the constant of a later "x".
// It is a stop only while it stands in view after "x" or "/".
TEST(CalculatorPresenter, TheConstantIsATabStopOnlyAfterTimesOrDivide) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        bool stop;
    };
    const Case cases[] = {
        {"fresh", {}, false},
        {"times", {"Command3"}, true},
        {"divide", {"Command4"}, true},
        {"plus", {"Command1"}, false},
        {"minus", {"Command2"}, false},
        {"plus after times", {"Command3", "Command1"}, false},
        {"minus after divide", {"Command4", "Command2"}, false},
        {"clear after times", {"Command3", "Command6"}, false},
        {"pass value after divide",
         {"Display(0)=1", "Command4", "Display(9)=2", "Command5", "Command7"},
         false},
        {"times after clear", {"Command3", "Command6", "Command3"}, true},
        {"equals under divide", {"Display(0)=1", "Command4", "Display(9)=2", "Command5"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Do(c.steps);
        EXPECT_EQ(f.view.State("Display(9)").tabStop, c.stop);
        // The fields the user always types into stay stops.
        EXPECT_TRUE(f.view.State("Display(4)").tabStop);
    }
}

// Plus and minus start the second set afresh; the first set and the result
// stay.
TEST(CalculatorPresenter, PlusAndMinusEmptyTheSecondSet) {
    for (const char* sign : {"Command1", "Command2"}) {
        SCOPED_TRACE(sign);
        Fixture f;
        f.Do({"Display(0)=1", "Command1", "Display(3)=2", "Command5"});
        f.Do({"Display(3)=4", "Display(4)=5", "Display(5)=6", sign});
        EXPECT_EQ(f.view.Text("Display(0)"), "1");
        for (const char* field : {"Display(3)", "Display(4)", "Display(5)"}) {
            EXPECT_EQ(f.view.Text(field), "") << field;
        }
        EXPECT_EQ(f.Results(), (std::vector<std::string>{"3", "0", "0"}));
    }
}

TEST(CalculatorPresenter, TheConstantFieldTellsWhatItIsFor) {
    Fixture f;
    f.Do({"Command3"});
    EXPECT_EQ(f.view.State("Display(9)").toolTip, "Enter A Value To Be Multiplied With");
    EXPECT_EQ(f.view.State("Label2").colour, SystemColour(Colour::Role::ButtonText));
    f.Do({"Command4"});
    EXPECT_EQ(f.view.State("Display(9)").toolTip, "Enter A Value To Be Divided By");
    EXPECT_EQ(f.view.State("Label2").spoken, "Operator: divided by");
}

TEST(CalculatorPresenter, ClearEmptiesEveryFieldAndKeepsTheSignColour) {
    Fixture f;
    f.Do({"Display(0)=1", "Command5", "Display(1)=2", "Command3", "Display(9)=2", "Command6"});
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(f.view.Text("Display(" + std::to_string(i) + ")"), "") << i;
    }
    EXPECT_EQ(f.view.Text("Label2"), "");
    EXPECT_EQ(f.view.State("Label2").spoken, "Operator: none");
    EXPECT_EQ(f.view.State("Label2").colour, SystemColour(Colour::Role::ButtonText));
    EXPECT_EQ(f.view.State("Display(4)").toolTip, "Enter Another Set");
    EXPECT_FALSE(f.view.Visible("Display(9)"));
}

TEST(CalculatorPresenter, PassValueSendsTheResultToTheTop) {
    Fixture f;
    f.Do({"Display(2)=10", "Command4", "Display(9)=3", "Command5", "Command7"});
    // The top row keeps eight characters of the nine-character seconds.
    EXPECT_EQ(f.view.Text("Display(0)"), "0");
    EXPECT_EQ(f.view.Text("Display(1)"), "0");
    EXPECT_EQ(f.view.Text("Display(2)"), "3.333333");
    EXPECT_EQ(f.view.Text("Display(8)"), "");
    EXPECT_EQ(f.view.Text("Label2"), "");
    // Each result field goes to its own field of the top row.
    f.Do({"Command6", "Display(0)=1", "Display(1)=30", "Command1", "Display(4)=15", "Display(5)=5",
          "Command5", "Command7"});
    EXPECT_EQ((std::vector{f.view.Text("Display(0)"), f.view.Text("Display(1)"),
                           f.view.Text("Display(2)")}),
              (std::vector<std::string>{"1", "45", "5"}));
}

TEST(CalculatorPresenter, EveryResultGoesOnTheTapeAndNothingElse) {
    Fixture f;
    f.Do({"Display(0)=1", "Display(1)=30", "Command1", "Display(4)=45", "Display(5)=30",
          "Command5"});
    f.Do({"Command6", "Display(0)=1", "Command5"});  // asks for an operator
    f.Do({"Command3", "Display(9)=2.5", "Command5"});
    f.Do({"Command6", "Display(0)=1", "Display(2)=30", "Command1", "Display(3)=2", "Command5"});
    ASSERT_EQ(f.tape.Entries().size(), 3u);
    EXPECT_EQ(f.tape.Entries()[0].operation, "1:30:00 + 0:45:30 = 2:15:30");
    EXPECT_EQ(f.tape.Entries()[0].result, 8130);
    EXPECT_EQ(f.tape.Entries()[0].time, f.file.Now());
    EXPECT_EQ(f.tape.Entries()[1].operation, "1:00:00 x 2.5 = 2:30:00");
    EXPECT_EQ(f.tape.Entries()[2].operation, "1:00:30 + 2:00:00 = 3:00:30");
    // Written at once.
    EXPECT_EQ(f.file.Replaces() + f.file.Appends(), 3);
}

// A tape file spoilt while the program runs is found as a result is
// written, and told of then.
TEST(CalculatorPresenter, TellsOfATapeFileFoundDamagedAsTheResultIsWritten) {
    // Main tells the book's notices; here a listener stands in for it.
    testing::ToldNotices teller;
    Fixture f;
    f.tape.Listen(teller);
    f.Do({"Display(0)=1", "Command1", "Command5"});
    f.file.SetBytes("damaged\r\n");
    f.Do({"Command1", "Command5"});
    f.tape.Forget(teller);
    ASSERT_EQ(teller.told.size(), 1u);
    EXPECT_NE(teller.told[0].find("damaged-"), std::string::npos) << teller.told[0];
    EXPECT_TRUE(f.view.TakeBoxes().empty());
}

// "Copy As h:mm:ss" on the result copies the whole result, with every
// decimal of its seconds even where the field cuts them; without a result
// there is nothing to copy.
TEST(CalculatorPresenter, CopiesTheResultWholeAsHoursMinutesAndSeconds) {
    Fixture f;
    f.presenter.Click("CopyCalculatorResult");
    EXPECT_EQ(f.view.Beeps(), 1);
    EXPECT_EQ(f.view.Clipboard(), "");
    f.Do({"Display(2)=40", "Command4", "Display(9)=3", "Command5"});
    EXPECT_EQ(f.view.Text("Display(8)"), "13.333333");
    f.presenter.Click("CopyCalculatorResult");
    EXPECT_EQ(f.view.Clipboard(), "0:00:13.3333333");
    f.Do({"Command6", "Display(0)=25", "Command1", "Display(3)=2", "Command5",
          "CopyCalculatorResult"});
    EXPECT_EQ(f.view.Clipboard(), "27:00:00");
    f.view.SetDecimalSeparator(",");
    f.Do({"Command6", "Display(2)=1,5", "Command1", "Command5", "CopyCalculatorResult"});
    EXPECT_EQ(f.view.Clipboard(), "0:00:01,5");
    // Clear and Pass Value empty the result: nothing is left to copy.
    for (const char* emptying : {"Command6", "Command7"}) {
        f.Do({"Display(0)=1", "Command1", "Command5", emptying, "CopyCalculatorResult"});
        EXPECT_EQ(f.view.Clipboard(), "0:00:01,5") << emptying;
    }
    EXPECT_EQ(f.view.Beeps(), 3);
}

// A duration pasted into a field of the first or second set fills that set
// as if typed, never cut by a field; a plain number goes into the one field
// whole or, with a beep, not at all; anything else is refused and changes
// nothing.
TEST(CalculatorPresenter, PastingADurationFillsTheWholeSet) {
    struct PasteCase {
        const char* field;
        const char* text;
        const char* separator;
        std::vector<std::string> first;   // Display(0..2) afterwards
        std::vector<std::string> second;  // Display(3..5) afterwards
        const char* refused = nullptr;    // the box's text
        int beeps = 0;
        bool taken = true;
    };
    const std::vector<std::string> before = {"7", "8", "9"};
    const char* excess = "In Excess Of 999 Hours";
    const PasteCase cases[] = {
        {"Display(0)", "1:30:00", ".", {"1", "30", "0"}, before},
        {"Display(2)", " 1:30:5\n", ".", {"1", "30", "5"}, before},
        {"Display(4)", "1h 30m 5.25s", ".", before, {"1", "30", "5.25"}},
        {"Display(5)", "2d 3h", ".", before, {"51", "0", "0"}},
        {"Display(3)", "1:30:00,5", ",", before, {"1", "30", "0,5"}},
        // Three digits of hours at most: a thousand hours is refused, not
        // cut to a hundred.
        {"Display(0)", "999:59:59", ".", {"999", "59", "59"}, before},
        {"Display(0)", "1000:00:00", ".", before, before, excess},
        {"Display(1)", "12345:00:00", ".", before, before, excess},
        {"Display(3)", "41d 16h", ".", before, before, excess},
        // The seconds keep what their eight characters hold, rounded halves
        // to even, the carry going on into the minutes and hours.
        {"Display(2)", "0:00:12.3456789", ".", {"0", "0", "12.34568"}, before},
        {"Display(1)", "0:00:01.1234567", ".", {"0", "0", "1.123457"}, before},
        {"Display(1)", "0:00:01.1234565", ".", {"0", "0", "1.123456"}, before},
        {"Display(2)", "0:00:09.9999996", ".", {"0", "0", "10"}, before},
        {"Display(2)", "0:00:59.999996", ".", {"0", "1", "0"}, before},
        {"Display(2)", "1:59:59.999999", ".", {"2", "0", "0"}, before},
        {"Display(2)", "999:59:59.99999", ".", {"999", "59", "59.99999"}, before},
        {"Display(2)", "999:59:59.999995", ".", before, before, excess},
        // Full-width digits, colons and full stops.
        {"Display(0)",
         "\xEF\xBC\x91\xEF\xBC\x9A\xEF\xBC\x93\xEF\xBC\x90\xEF\xBC\x9A\xEF\xBC\x90\xEF\xBC\x95"
         "\xEF\xBC\x8E\xEF\xBC\x95",
         ".",
         {"1", "30", "5.5"},
         before},
        // A row as the Tape's Copy writes it pastes as its result.
        {"Display(3)",
         "1:30:00 + 0:45:30 = 2:15:30  [2:15:30; 2.258333333 Hrs; 135.5 Min; 8130 Sec]",
         ".",
         before,
         {"2", "15", "30"}},
        {"Display(0)",
         "1,75 Hrs = 1:45:00  [1:45:00; 1,75 Hrs; 105 Min; 6300 Sec]\r\n",
         ",",
         {"1", "45", "0"},
         before},
        {"Display(0)", "2000 Hrs = 2000:00:00  [2000:00:00; 83 days 8:00:00; 2000 Hrs]", ".",
         before, before, excess},
        // A plain number goes into its field alone, whole or not at all.
        {"Display(1)", "45", ".", {"7", "45", "9"}, before},
        {"Display(0)", "\xEF\xBC\x91\xEF\xBC\x92", ".", {"12", "8", "9"}, before},
        {"Display(2)", "12.34567", ".", {"7", "8", "12.34567"}, before},
        {"Display(2)", "12.345678", ".", before, before, nullptr, 1},
        {"Display(0)", "1234", ".", before, before, nullptr, 1},
        {"Display(2)", "  ", ".", before, before, nullptr, 0, false},
        {"Display(0)", "1:30 pm", ".", before, before, "Not A Duration: 1:30 pm"},
        {"Display(5)", "-1:00:00", ".", before, before, "Not A Duration: -1:00:00"},
        // The result is read-only, no paste reaches it.
        {"Display(6)", "1:30:00", ".", before, before, nullptr, 0, false},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        Fixture f;
        f.view.SetDecimalSeparator(c.separator);
        for (int i = 0; i < 6; ++i) {
            f.view.Type("Display(" + std::to_string(i) + ")",
                        before[static_cast<std::size_t>(i % 3)]);
        }
        // The field's digit selected, so that a plain number goes in its place.
        f.view.SetSelection(c.field, {0, 1});
        EXPECT_EQ(f.presenter.Paste(c.field, c.text), c.taken);
        EXPECT_EQ((std::vector{f.view.Text("Display(0)"), f.view.Text("Display(1)"),
                               f.view.Text("Display(2)")}),
                  c.first);
        EXPECT_EQ((std::vector{f.view.Text("Display(3)"), f.view.Text("Display(4)"),
                               f.view.Text("Display(5)")}),
                  c.second);
        std::vector<RecordedBox> boxes;
        if (c.refused) boxes.push_back({BoxIcon::Warning, "Reminder", c.refused});
        EXPECT_EQ(f.view.TakeBoxes(), boxes);
        EXPECT_EQ(f.view.Beeps(), c.beeps);
    }
}

// The constant holds one number: a paste that is not one, or that its
// field would cut, is refused with a beep and the constant stays.
TEST(CalculatorPresenter, PastingIntoTheConstantTakesOneNumberWhole) {
    struct ConstantCase {
        const char* text;
        const char* after;  // Display(9) afterwards
        int beeps;
    };
    const ConstantCase cases[] = {
        {"2.5", "2.5", 0}, {" 123456\n", "123456", 0}, {"1:30:00", "4", 1}, {"1234567", "4", 1},
        {"1h", "4", 1},    {"\xEF\xBC\x93", "3", 0},
    };
    for (const ConstantCase& c : cases) {
        SCOPED_TRACE(c.text);
        Fixture f;
        f.Do({"Command3", "Display(9)=4"});
        f.view.SetSelection("Display(9)", {0, 1});
        EXPECT_TRUE(f.presenter.Paste("Display(9)", c.text));
        EXPECT_EQ(f.view.Text("Display(9)"), c.after);
        EXPECT_EQ(f.view.Beeps(), c.beeps);
        EXPECT_EQ(f.view.TakeBoxes(), std::vector<RecordedBox>{});
    }
}

// A plain number goes in where the caret is, in place of the selection,
// with the caret after it, only where the field has room for all of it.
TEST(CalculatorPresenter, APastedNumberGoesInAtTheCaretOrNotAtAll) {
    struct CaretCase {
        const char* held;
        TextRange selection;
        const char* text;
        const char* after;
        std::size_t caret;
        int beeps;
    };
    const CaretCase cases[] = {
        {"1", {1, 1}, "5", "15", 2, 0},    {"12", {0, 0}, "3", "312", 1, 0},
        {"12", {1, 1}, "3", "132", 2, 0},  {"123", {1, 2}, "4", "143", 2, 0},
        {"123", {3, 3}, "4", "123", 0, 1}, {"12", {0, 2}, "123", "123", 3, 0},
        {"12", {1, 1}, "12", "12", 0, 1},
    };
    for (const CaretCase& c : cases) {
        SCOPED_TRACE(std::string(c.held) + " " + c.text);
        Fixture f;
        // The first hours field holds three characters.
        f.view.Type("Display(0)", c.held);
        f.view.SetSelection("Display(0)", c.selection);
        EXPECT_TRUE(f.presenter.Paste("Display(0)", c.text));
        EXPECT_EQ(f.view.Text("Display(0)"), c.after);
        if (!c.beeps) {
            EXPECT_EQ(f.view.Selection("Display(0)"), (TextRange{c.caret, c.caret}));
        }
        EXPECT_EQ(f.view.Beeps(), c.beeps);
    }
}

// What the calculator shows, field by field, for the Ctrl+Z tests.
std::vector<std::string> AllFields(const RecordingView& view) {
    std::vector<std::string> texts;
    for (std::string_view field : kDisplay) texts.push_back(view.Text(field));
    return texts;
}

// Ctrl+Z brings back every field, the operator and its layout as they were
// just before the last emptying: Clear, a refusal that clears, Pass Value,
// and an operator that empties the second set or the constant.
TEST(CalculatorPresenter, CtrlZBringsBackWhatTheLastEmptyingTook) {
    struct UndoCase {
        const char* name;
        std::vector<std::string> steps;   // the last one empties
        std::vector<std::string> fields;  // Display(0) to (9) after Ctrl+Z
        Operator sign;
        bool constant;  // the constant shows, not the second set
    };
    const UndoCase cases[] = {
        {"Clear, with the result",
         {"Display(0)=1", "Display(1)=30", "Command1", "Display(4)=45", "Command5", "Command6"},
         {"1", "30", "", "", "45", "", "2", "15", "0", ""},
         Operator::Add,
         false},
        // A result comes back only beside the inputs it was made of.
        {"Clear, the result made of other inputs",
         {"Display(0)=1", "Command1", "Display(3)=1", "Command5", "Display(0)=5", "Command6"},
         {"5", "", "", "1", "", "", "", "", "", ""},
         Operator::Add,
         false},
        {"a refusal that clears",
         {"Display(0)=1.5", "Command2", "Display(3)=2", "Command5"},
         {"1.5", "", "", "2", "", "", "", "", "", ""},
         Operator::Subtract,
         false},
        {"a refusal of the constant",
         {"Display(0)=1", "Command4", "Display(9)=0", "Command5"},
         {"1", "", "", "", "", "", "", "", "", "0"},
         Operator::Divide,
         true},
        {"Pass Value",
         {"Display(0)=1", "Command3", "Display(9)=3", "Command5", "Command7"},
         {"1", "", "", "", "", "", "3", "0", "0", "3"},
         Operator::Multiply,
         true},
        {"minus after plus empties the second set",
         {"Display(0)=1", "Command1", "Display(3)=2", "Display(5)=7", "Command2"},
         {"1", "", "", "2", "", "7", "", "", "", ""},
         Operator::Add,
         false},
        {"divide after times empties the constant",
         {"Display(0)=1", "Command3", "Display(9)=2", "Command4"},
         {"1", "", "", "", "", "", "", "", "", "2"},
         Operator::Multiply,
         true},
        {"Clear after the red request for an operator",
         {"Display(0)=1", "Command5", "Command6"},
         {"1", "", "", "", "", "", "", "", "", ""},
         Operator::Asked,
         false},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Do(c.steps);
        f.view.TakeBoxes();
        // The button that emptied has the focus, as its click gave it.
        f.view.Focus(c.steps.back());
        const std::size_t entries = f.tape.Entries().size();
        f.presenter.Click(kUndoEmptying);
        EXPECT_EQ(AllFields(f.view), c.fields);
        EXPECT_EQ(f.view.Text("Label2"), SignText(c.sign));
        if (c.sign == Operator::Asked) {
            EXPECT_EQ(f.view.State("Label2").colour, kPureRed);
        }
        EXPECT_EQ(f.view.Visible("Display(9)"), c.constant);
        EXPECT_EQ(f.view.Visible("Display(3)"), !c.constant);
        EXPECT_EQ(f.view.State("Display(9)").tabStop, c.constant);
        // Bringing a result back puts nothing new on the Tape.
        EXPECT_EQ(f.tape.Entries().size(), entries);
        // One step: a second Ctrl+Z changes nothing.
        const std::size_t changes = f.view.Log().size();
        f.presenter.Click(kUndoEmptying);
        EXPECT_EQ(f.view.Log().size(), changes);
        // The operator that came back is the one "=" uses.
        if (c.sign == Operator::Add || c.sign == Operator::Multiply) {
            f.view.TakeBoxes();
            f.presenter.Click("Command5");
            EXPECT_TRUE(f.view.TakeBoxes().empty());
            EXPECT_FALSE(f.view.Text("Display(6)").empty());
        }
    }
}

// The result that comes back is the one that stood beside these inputs:
// Copy As h:mm:ss copies it again.
TEST(CalculatorPresenter, CtrlZBringsBackTheResultToCopy) {
    Fixture f;
    f.Do({"Display(2)=40", "Command4", "Display(9)=3", "Command5", "Command6",
          "CopyCalculatorResult"});
    f.view.Focus("Command6");
    EXPECT_EQ(f.view.Beeps(), 1);
    f.Do({"UndoEmptying", "CopyCalculatorResult"});
    EXPECT_EQ(f.view.Clipboard(), "0:00:13.3333333");
}

// The step lasts until the next emptying that finds something to empty:
// typing and results in between leave it, an emptying of empty fields
// keeps it, and a later emptying takes its place.
TEST(CalculatorPresenter, TheStepLastsUntilTheNextEmptying) {
    Fixture f;
    f.view.Focus("Command5");
    f.Do({"Display(0)=5", "Command6", "Display(0)=6", "Command1", "Display(3)=1", "Command5"});
    EXPECT_EQ(f.view.Text("Display(6)"), "7");
    f.Do({"UndoEmptying"});
    EXPECT_EQ(AllFields(f.view),
              (std::vector<std::string>{"5", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(f.view.Text("Label2"), SignText(Operator::None));

    Fixture nothingToEmpty;
    nothingToEmpty.view.Focus("Command3");
    nothingToEmpty.Do({"Display(1)=5", "Command6", "Command6", "Command1", "Command3"});
    nothingToEmpty.Do({"UndoEmptying"});
    EXPECT_EQ(nothingToEmpty.view.Text("Display(1)"), "5");
    EXPECT_EQ(nothingToEmpty.view.Text("Label2"), SignText(Operator::None));

    Fixture later;
    later.view.Focus("Command6");
    later.Do({"Display(0)=1", "Command6", "Display(0)=2", "Command6", "UndoEmptying"});
    EXPECT_EQ(later.view.Text("Display(0)"), "2");
    later.Do({"UndoEmptying"});
    EXPECT_EQ(later.view.Text("Display(0)"), "2");

    Fixture never;
    never.view.Focus("Command6");
    never.Do({"Display(0)=1", "UndoEmptying"});
    EXPECT_EQ(never.view.Text("Display(0)"), "1");
}

// In a field that holds typing of its own, Ctrl+Z is the field's undo;
// once the field has nothing of its own left, or with the focus on a
// button or on a field the program set, it is the tool's.
TEST(CalculatorPresenter, CtrlZInAFieldIsItsOwnUndoFirst) {
    Fixture f;
    f.Do({"Display(0)=1", "Display(1)=30", "Command6"});
    f.view.Focus("Display(1)");
    f.Do({"Display(1)=9", "UndoEmptying"});
    EXPECT_EQ(f.view.Text("Display(1)"), "");
    EXPECT_EQ(f.view.Text("Display(0)"), "");
    f.Do({"UndoEmptying"});
    EXPECT_EQ(f.view.Text("Display(0)"), "1");
    EXPECT_EQ(f.view.Text("Display(1)"), "30");

    for (const char* focus : {"Display(0)", "Command6", "Display(8)", ""}) {
        Fixture g;
        g.Do({"Display(0)=4", "Command6"});
        g.view.Focus(focus);
        g.Do({"UndoEmptying"});
        EXPECT_EQ(g.view.Text("Display(0)"), "4") << focus;
    }
}

TEST(CalculatorPresenter, ReadsAndWritesTheLocaleSeparator) {
    Fixture f;
    f.view.SetDecimalSeparator(",");
    f.Do({"Display(2)=1,5", "Command1", "Display(5)=1", "Command5"});
    EXPECT_EQ(f.Results(), (std::vector<std::string>{"0", "0", "2,5"}));
}

}  // namespace
}  // namespace tempovex
