// The Fraction Converter and the Fraction Creator, each on its own form,
// driven through a recording window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/messages.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/converter_presenter.h"
#include "core/fractions/creator_form.h"
#include "core/fractions/creator_presenter.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

TEST(ConverterPresenter, ConvertsAndClearsKeepingTheUnit) {
    RecordingView view(ConverterForm());
    ConverterPresenter presenter(view);
    view.Type("Text1", "90.5");
    view.Tick("Option2", true);
    presenter.Click("Command9");
    EXPECT_EQ(view.Text("Text2"), "1");
    EXPECT_EQ(view.Text("Text3"), "30");
    EXPECT_EQ(view.Text("Text4"), "30");
    EXPECT_EQ(view.TakeAnnouncements(),
              std::vector<std::string>{"Result 1 hour 30 minutes 30 seconds"});
    presenter.Click("Command8");
    for (const char* field : {"Text1", "Text2", "Text3", "Text4"}) {
        EXPECT_EQ(view.Text(field), "") << field;
    }
    EXPECT_TRUE(view.Checked("Option2"));
    EXPECT_TRUE(view.TakeAnnouncements().empty());
}

TEST(CreatorPresenter, CreatesAndClearsKeepingTheUnit) {
    RecordingView view(CreatorForm());
    CreatorPresenter presenter(view);
    view.Type("Text7", "90");
    view.Tick("Option4", true);
    presenter.Click("Command11");
    EXPECT_EQ(view.Text("Text8"), "1.5");
    presenter.Click("Command12");
    EXPECT_EQ(view.Text("Text8"), "");
    EXPECT_TRUE(view.Checked("Option4"));
}

// A screen reader hears the result with its unit, as soon as it is shown.
TEST(CreatorPresenter, AnnouncesTheResultInItsUnit) {
    struct Row {
        const char* hours;
        const char* minutes;
        const char* seconds;
        const char* unit;
        const char* shown;
        const char* spoken;
    };
    const Row rows[] = {
        {"1", "30", "0", "Option3", "1.5", "Result 1.5 hours"},
        {"1", "0", "0", "Option3", "1", "Result 1 hour"},
        {"0", "1", "0", "Option4", "1", "Result 1 minute"},
        {"0", "0", "90", "Option4", "1.5", "Result 1.5 minutes"},
        {"0", "1", "0", "Option5", "60", "Result 60 seconds"},
        {"0", "0", "1", "Option5", "1", "Result 1 second"},
        {"0", "0", "12345e99", "Option5", "1.2345E+103", "Result 1.2345E+103 seconds"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spoken);
        RecordingView view(CreatorForm());
        CreatorPresenter presenter(view);
        view.Type("Text5", row.hours);
        view.Type("Text6", row.minutes);
        view.Type("Text7", row.seconds);
        view.Tick(row.unit, true);
        presenter.Click("Command11");
        EXPECT_EQ(view.Text("Text8"), row.shown);
        EXPECT_EQ(view.TakeAnnouncements(), std::vector<std::string>{row.spoken});
    }
}

TEST(CreatorPresenter, ShowsAnElevenCharacterExponentResult) {
    RecordingView view(CreatorForm());
    CreatorPresenter presenter(view);
    view.Type("Text5", "0");
    view.Type("Text6", "0");
    view.Type("Text7", "12345e99");
    view.Tick("Option5", true);
    presenter.Click("Command11");
    EXPECT_EQ(view.Text("Text8"), "1.2345E+103");
    EXPECT_TRUE(view.TakeBoxes().empty());
}

struct RefusalCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> typed;
    const char* unit;  // option to tick, or nullptr
    std::string_view message;
    bool clears;
};

TEST(FractionPresenters, ARefusalShowsItsBoxBeforeClearing) {
    const RefusalCase converterCases[] = {
        {"negative", {{"Text1", "-1"}}, "Option1", messages::kNoNegatives, true},
        {"no unit", {{"Text1", "1"}}, nullptr, messages::kSelectHoursOrMinutes, false},
        {"too many hours", {{"Text1", "1000"}}, "Option1", messages::kExcessHours, true},
    };
    for (const RefusalCase& c : converterCases) {
        SCOPED_TRACE(c.name);
        RecordingView view(ConverterForm());
        ConverterPresenter presenter(view);
        for (const auto& [field, text] : c.typed) view.Type(field, text);
        if (c.unit) view.Tick(c.unit, true);
        std::string behindBox;
        view.OnBox([&](const RecordedBox&) { behindBox = view.Text("Text1"); });
        presenter.Click("Command9");
        EXPECT_EQ(
            view.TakeBoxes(),
            (std::vector<RecordedBox>{{BoxIcon::Warning, "Reminder", std::string(c.message)}}));
        EXPECT_EQ(behindBox, c.typed.front().second);
        EXPECT_EQ(view.Text("Text1").empty(), c.clears);
        // The box is what a screen reader reads; no result is announced.
        EXPECT_TRUE(view.TakeAnnouncements().empty());
    }
    const RefusalCase creatorCases[] = {
        {"fraction", {{"Text5", "1.5"}}, "Option3", messages::kNoFractionsHere, true},
        {"no unit", {{"Text5", "1"}}, nullptr, messages::kSelectHoursMinutesOrSeconds, false},
        {"too large", {{"Text7", "1e999"}}, "Option5", messages::kValueTooLarge, true},
    };
    for (const RefusalCase& c : creatorCases) {
        SCOPED_TRACE(c.name);
        RecordingView view(CreatorForm());
        CreatorPresenter presenter(view);
        for (const auto& [field, text] : c.typed) view.Type(field, text);
        if (c.unit) view.Tick(c.unit, true);
        presenter.Click("Command11");
        EXPECT_EQ(
            view.TakeBoxes(),
            (std::vector<RecordedBox>{{BoxIcon::Warning, "Reminder", std::string(c.message)}}));
        EXPECT_EQ(view.Text(c.typed.front().first).empty(), c.clears);
        EXPECT_TRUE(view.TakeAnnouncements().empty());
    }
}

}  // namespace
}  // namespace tempovex
