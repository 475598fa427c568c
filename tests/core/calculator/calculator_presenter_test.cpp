// The calculator's handlers driven through a recording window: what a user
// types and presses, and the texts, boxes, beeps and states that follow.
#include "core/calculator/calculator_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calculator/calculator_form.h"
#include "core/common/messages.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

struct Fixture {
    RecordingView view{CalculatorForm()};
    CalculatorPresenter presenter{view};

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
        {"fraction", {"Display(0)=1.5", "Command1", "Command5"}, messages::kNoFractionsThere, true},
        {"negative minutes of the second set",
         {"Display(0)=1", "Command1", "Display(4)=-1", "Command5"},
         messages::kNoNegatives,
         true},
        {"negative seconds of the second set",
         {"Display(0)=1", "Command1", "Display(5)=-1", "Command5"},
         messages::kNoNegatives,
         true},
        {"negative result",
         {"Display(0)=1", "Command2", "Display(3)=2", "Command5"},
         messages::kNegativeResult,
         false},
        {"divide by zero",
         {"Display(0)=1", "Command4", "Display(9)=0", "Command5"},
         messages::kDivideByZero,
         true},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        std::string firstBehindBox;
        f.view.OnBox([&](const RecordedBox&) { firstBehindBox = f.view.Text("Display(0)"); });
        f.Do(c.steps);
        EXPECT_EQ(f.view.TakeBoxes(),
                  (std::vector<RecordedBox>{{BoxIcon::Warning, std::string(messages::kReminder),
                                             std::string(c.message)}}));
        // The refused input is still in view while the box is open.
        EXPECT_FALSE(firstBehindBox.empty());
        EXPECT_EQ(f.view.Text("Display(0)").empty(), c.clears);
        // The box says it all; nothing is announced besides.
        EXPECT_TRUE(f.view.TakeAnnouncements().empty());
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
        if (!c.secondSet) {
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
}

TEST(CalculatorPresenter, ReadsAndWritesTheLocaleSeparator) {
    Fixture f;
    f.view.SetDecimalSeparator(",");
    f.Do({"Display(2)=1,5", "Command1", "Display(5)=1", "Command5"});
    EXPECT_EQ(f.Results(), (std::vector<std::string>{"0", "0", "2,5"}));
}

}  // namespace
}  // namespace tempovex
