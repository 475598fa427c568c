// The Fraction Converter and the Fraction Creator, each on its own form,
// driven through a recording window.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/form.h"
#include "core/common/presenter.h"
#include "core/common/texts.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/converter_presenter.h"
#include "core/fractions/creator_form.h"
#include "core/fractions/creator_presenter.h"
#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_book.h"
#include "tests/core/support/recording_view.h"
#include "tests/core/support/told_notices.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

// A Tape on a file in memory, for the tools' results.
struct MemoryTape {
    // The book is built on a reference to the file, so the file has to be declared first: members
    // are built in this order and destroyed in reverse, which keeps the file alive for as long as
    // the book.
    MemoryTapeFile file;
    TapeBook book{file};
};

// 90.5 with Option2 ticked is read as minutes: 1 hour, 30 minutes left over, and half a minute as
// 30 seconds, spread over Text2, Text3 and Text4.
TEST(ConverterPresenter, ConvertsAndClearsKeepingTheUnit) {
    RecordingView view(ConverterForm());
    MemoryTape tape;
    ConverterPresenter presenter(view, tape.book);
    view.Type("Text1", "90.5");
    view.Tick("Option2", true);
    presenter.Click("Command9");
    EXPECT_EQ(view.Text("Text2"), "1");
    EXPECT_EQ(view.Text("Text3"), "30");
    EXPECT_EQ(view.Text("Text4"), "30");
    // Comparing the whole list also proves that there was exactly one announcement. Taking it
    // empties the list, so the check after Clear sees only what Clear itself would have said.
    EXPECT_EQ(view.TakeAnnouncements(),
              std::vector<std::string>{"Result 1 hour 30 minutes 30 seconds"});
    presenter.Click("Command8");
    for (const char* field : {"Text1", "Text2", "Text3", "Text4"}) {
        EXPECT_EQ(view.Text(field), "") << field;
    }
    EXPECT_TRUE(view.Checked("Option2"));
    EXPECT_TRUE(view.TakeAnnouncements().empty());
}

// Only the seconds are typed. The blank hours and minutes count as zero, so 90 seconds in the unit
// of Option4, minutes, gives 1.5.
TEST(CreatorPresenter, CreatesAndClearsKeepingTheUnit) {
    RecordingView view(CreatorForm());
    MemoryTape tape;
    CreatorPresenter presenter(view, tape.book);
    view.Type("Text7", "90");
    view.Tick("Option4", true);
    presenter.Click("Command11");
    EXPECT_EQ(view.Text("Text8"), "1.5");
    presenter.Click("Command12");
    EXPECT_EQ(view.Text("Text8"), "");
    EXPECT_TRUE(view.Checked("Option4"));
}

// A screen reader hears the result with its unit, as soon as it is shown.
// A user's choice of a unit: that option selected, the others of its frame
// not, and the click handed on.
void ChooseUnit(RecordingView& view, Presenter& presenter, std::initializer_list<const char*> group,
                const char* chosen) {
    // The ticks are set before the click is handed on, so the presenter already finds the new unit
    // in the window when it handles the click. The string_view makes this a comparison of
    // characters; two const char pointers would be compared by address.
    for (const char* option : group) view.Tick(option, std::string_view(option) == chosen);
    presenter.Click(chosen);
}

// A result made in one unit never stands beside another: choosing another
// unit after Convert empties the result and leaves the input; choosing the
// unit the result was made in again keeps it.
TEST(FractionPresenters, ChoosingAnotherUnitEmptiesTheResult) {
    // The result is made in the unit "from"; then "chosen" is clicked.
    struct Row {
        // Both names must belong to the group passed to ChooseUnit. With a name from outside it,
        // every option of the frame would end up unticked.
        const char* from;
        const char* chosen;
        bool kept;
    };
    // The first row chooses the same unit again; the other two change it in either direction, so
    // the emptying can't depend on which option comes first.
    for (const Row row : {Row{"Option1", "Option1", true}, Row{"Option1", "Option2", false},
                          Row{"Option2", "Option1", false}}) {
        // Each row gets a new window and presenter, because the beeps add up over a window's life
        // and the check below expects 0 or 1 for this row alone.
        RecordingView view(ConverterForm());
        MemoryTape tape;
        ConverterPresenter presenter(view, tape.book);
        view.Type("Text1", "1.5");
        ChooseUnit(view, presenter, {"Option1", "Option2"}, row.from);
        presenter.Click("Command9");
        // The same input gives different parts in each unit: 1.5 hours is 1, 30, 0 and 1.5 minutes
        // is 0, 1, 30. The hours field alone tells the two apart.
        const std::vector<std::string> made = row.from == std::string_view("Option1")
                                                  ? std::vector<std::string>{"1", "30", "0"}
                                                  : std::vector<std::string>{"0", "1", "30"};
        // An assertion that stops the test: without a result to begin with, the empty fields
        // expected below would prove nothing.
        ASSERT_EQ(view.Text("Text2"), made[0]);
        ChooseUnit(view, presenter, {"Option1", "Option2"}, row.chosen);
        const std::vector<std::string> results = {view.Text("Text2"), view.Text("Text3"),
                                                  view.Text("Text4")};
        // A result goes as a whole: all three parts are kept, or all three are empty. No row may
        // leave, say, the hours standing beside empty minutes.
        EXPECT_EQ(results, (row.kept ? made : std::vector<std::string>(3, ""))) << row.chosen;
        EXPECT_EQ(view.Text("Text1"), "1.5") << row.chosen;
        presenter.Click("CopyConverterResult");
        // The beep shows that the result is gone from the presenter as well as from the fields. If
        // only the fields were emptied, the copy would still succeed in silence.
        EXPECT_EQ(view.Beeps(), row.kept ? 0 : 1) << row.chosen;
    }
    // The input is 1:30:00 throughout, which is 1.5 in the unit of Option3, 90 in that of Option4
    // and 5400 in that of Option5.
    for (const Row row : {Row{"Option3", "Option3", true}, Row{"Option3", "Option4", false},
                          Row{"Option3", "Option5", false}, Row{"Option4", "Option3", false}}) {
        RecordingView view(CreatorForm());
        MemoryTape tape;
        CreatorPresenter presenter(view, tape.book);
        view.Type("Text5", "1");
        view.Type("Text6", "30");
        view.Type("Text7", "0");
        ChooseUnit(view, presenter, {"Option3", "Option4", "Option5"}, row.from);
        presenter.Click("Command11");
        // The expected value knows only two starting units, Option3 and Option4. A row that starts
        // from Option5 would need 5400 added here.
        ASSERT_EQ(view.Text("Text8"), row.from == std::string_view("Option3") ? "1.5" : "90");
        ChooseUnit(view, presenter, {"Option3", "Option4", "Option5"}, row.chosen);
        // The literal 1.5 holds because the one row that keeps its result starts from Option3. A
        // kept row in another unit would need its own value.
        EXPECT_EQ(view.Text("Text8"), row.kept ? "1.5" : "") << row.chosen;
        const std::vector<std::string> inputs = {view.Text("Text5"), view.Text("Text6"),
                                                 view.Text("Text7")};
        EXPECT_EQ(inputs, (std::vector<std::string>{"1", "30", "0"})) << row.chosen;
        presenter.Click("CopyCreatorValue");
        EXPECT_EQ(view.Beeps(), row.kept ? 0 : 1) << row.chosen;
        // Convert again makes the result in the new unit.
        presenter.Click("Command11");
        // The expected result follows the chosen unit, not the one before it, and needs no
        // retyping: the inputs 1, 30, 0 are still in the fields. With Option5 that is 3600 + 1800
        // = 5400.
        EXPECT_EQ(view.Text("Text8"), row.chosen == std::string_view("Option5")   ? "5400"
                                      : row.chosen == std::string_view("Option4") ? "90"
                                                                                  : "1.5")
            << row.chosen;
    }
}

TEST(CreatorPresenter, AnnouncesTheResultInItsUnit) {
    struct Row {
        const char* hours;
        const char* minutes;
        const char* seconds;
        const char* unit;
        const char* shown;
        const char* spoken;
    };
    // The spoken unit is singular only for a result of exactly 1; 1.5 takes the plural, as 60
    // does. The number is spoken as it is shown, exponent included: 12345e99 is written
    // 1.2345E+103 in both.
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
        MemoryTape tape;
        CreatorPresenter presenter(view, tape.book);
        view.Type("Text5", row.hours);
        view.Type("Text6", row.minutes);
        view.Type("Text7", row.seconds);
        // The option is ticked without a click of its own. Convert reads the unit from the window
        // when it runs, so this is enough for a first result.
        view.Tick(row.unit, true);
        presenter.Click("Command11");
        EXPECT_EQ(view.Text("Text8"), row.shown);
        EXPECT_EQ(view.TakeAnnouncements(), std::vector<std::string>{row.spoken});
    }
}

// The digits of 12345e99 move the point four places, so the exponent becomes 103 and the text is
// eleven characters long. It has to appear whole and without a box, unlike 1e999, which is refused
// as too large.
TEST(CreatorPresenter, ShowsAnElevenCharacterExponentResult) {
    RecordingView view(CreatorForm());
    MemoryTape tape;
    CreatorPresenter presenter(view, tape.book);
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
    // Field and text pairs, typed in order. At least one is needed, since the checks read the
    // first pair to see what became of the input.
    std::vector<std::pair<std::string, std::string>> typed;
    const char* unit;  // option to tick, or nullptr
    std::string_view message;
    // True when the refusal empties the input after its box. A missing unit leaves the input
    // standing, so the user can tick an option and convert the same value.
    bool clears;
};

TEST(FractionPresenters, ARefusalShowsItsBoxBeforeClearing) {
    const RefusalCase converterCases[] = {
        {"negative", {{"Text1", "-1"}}, "Option1", Text(TextId::NoNegatives), true},
        {"no unit", {{"Text1", "1"}}, nullptr, Text(TextId::SelectHoursOrMinutes), false},
        {"too many hours", {{"Text1", "1000"}}, "Option1", Text(TextId::ExcessHours), true},
    };
    for (const RefusalCase& c : converterCases) {
        SCOPED_TRACE(c.name);
        RecordingView view(ConverterForm());
        MemoryTape tape;
        ConverterPresenter presenter(view, tape.book);
        for (const auto& [field, text] : c.typed) view.Type(field, text);
        if (c.unit) view.Tick(c.unit, true);
        // This starts empty and is filled only while a box is up. If no box came, or the field was
        // cleared before it, the comparison with the typed text below would fail.
        std::string behindBox;
        // The callback runs inside the click, at the moment the box is shown, and so sees the
        // window as the user does behind the box. Reading the field after the click would show
        // only the final state.
        view.OnBox([&](const RecordedBox&) { behindBox = view.Text("Text1"); });
        presenter.Click("Command9");
        EXPECT_EQ(
            view.TakeBoxes(),
            (std::vector<RecordedBox>{{BoxIcon::Warning, "Reminder", std::string(c.message)}}));
        EXPECT_EQ(behindBox, c.typed.front().second);
        // By now the click has returned and the box is closed, so this is the state after any
        // clearing: -1 and 1000 are gone, while the 1 that lacked a unit is still there.
        EXPECT_EQ(view.Text("Text1").empty(), c.clears);
        // The box is what a screen reader reads; no result is announced.
        EXPECT_TRUE(view.TakeAnnouncements().empty());
        // A refusal is no result: the Tape does not get it.
        EXPECT_TRUE(tape.book.Entries().empty());
    }
    // A fraction is refused in the hours field, though the seconds field takes one, as the paste
    // test shows with 12.5.
    const RefusalCase creatorCases[] = {
        {"fraction", {{"Text5", "1.5"}}, "Option3", Text(TextId::NoFractionsHere), true},
        {"no unit", {{"Text5", "1"}}, nullptr, Text(TextId::SelectHoursMinutesOrSeconds), false},
        {"too large", {{"Text7", "1e999"}}, "Option5", Text(TextId::ValueTooLarge), true},
    };
    for (const RefusalCase& c : creatorCases) {
        SCOPED_TRACE(c.name);
        RecordingView view(CreatorForm());
        MemoryTape tape;
        CreatorPresenter presenter(view, tape.book);
        for (const auto& [field, text] : c.typed) view.Type(field, text);
        if (c.unit) view.Tick(c.unit, true);
        presenter.Click("Command11");
        EXPECT_EQ(
            view.TakeBoxes(),
            (std::vector<RecordedBox>{{BoxIcon::Warning, "Reminder", std::string(c.message)}}));
        // The field differs from case to case here, so its name is taken from the typed pair; the
        // converter has only Text1 to look at.
        EXPECT_EQ(view.Text(c.typed.front().first).empty(), c.clears);
        EXPECT_TRUE(view.TakeAnnouncements().empty());
        EXPECT_TRUE(tape.book.Entries().empty());
    }
}

// Ctrl+Z brings back the fields, the result and the unit as they were just
// before Clear, a refusal that clears, or a unit that took the result
// away. The result comes back beside the input and the unit it was made
// of, and its duration is what the context menu copies again.
TEST(FractionPresenters, CtrlZBringsBackWhatTheLastEmptyingTook) {
    struct UndoCase {
        const char* name;
        bool creator;
        // "Text1=1.5" types, "Option2" chooses that unit, anything else is
        // clicked; the last step empties, and has the focus after.
        std::vector<std::string> steps;
        // The order has to match the list of field names built in the loop: Text1 to Text4 for the
        // converter, Text5 to Text8 for the creator.
        std::vector<std::string> fields;  // the inputs, then the result
        const char* unit;
        std::string copied;  // "Copy As h:mm:ss" after Ctrl+Z; empty: a beep
    };
    // Where Option1 is chosen after Clear, that choice finds no result to take away, so Ctrl+Z
    // still goes back to the Clear and returns 90, its result and Option2. In the creator's
    // refusal after a result, the 0.5 was made of 30 minutes; the 1.5 typed since comes back
    // alone, and there is no duration to copy.
    const UndoCase cases[] = {
        {"converter, Clear",
         false,
         {"Text1=1.5", "Option1", "Command9", "Command8"},
         {"1.5", "1", "30", "0"},
         "Option1",
         "1:30:00"},
        // A result comes back only beside the inputs it was made of.
        {"converter, Clear, the result made of another value",
         false,
         {"Text1=1.5", "Option1", "Command9", "Text1=2", "Command8"},
         {"2", "", "", ""},
         "Option1",
         ""},
        {"converter, a refusal",
         false,
         {"Text1=-1", "Option2", "Command9"},
         {"-1", "", "", ""},
         "Option2",
         ""},
        {"converter, another unit",
         false,
         {"Text1=1.5", "Option1", "Command9", "Option2"},
         {"1.5", "1", "30", "0"},
         "Option1",
         "1:30:00"},
        {"converter, a unit chosen after Clear",
         false,
         {"Text1=90", "Option2", "Command9", "Command8", "Option1"},
         {"90", "1", "30", "0"},
         "Option2",
         "1:30:00"},
        {"creator, Clear",
         true,
         {"Text5=1", "Text6=30", "Option3", "Command11", "Command12"},
         {"1", "30", "", "1.5"},
         "Option3",
         "1:30:00"},
        {"creator, a refusal after a result",
         true,
         {"Text6=30", "Option3", "Command11", "Text6=1.5", "Command11"},
         {"", "1.5", "", ""},
         "Option3",
         ""},
        {"creator, a refusal",
         true,
         {"Text5=1.5", "Option4", "Command11"},
         {"1.5", "", "", ""},
         "Option4",
         ""},
        {"creator, another unit",
         true,
         {"Text6=30", "Option3", "Command11", "Option5"},
         {"", "30", "", "0.5"},
         "Option3",
         "0:30:00"},
    };
    // The array behind a braced list lives only as long as the list it first initialises. Both
    // lists are therefore named out here, and the loop merely refers to them.
    const std::initializer_list<const char*> converterUnits = {"Option1", "Option2"};
    const std::initializer_list<const char*> creatorUnits = {"Option3", "Option4", "Option5"};
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView view(c.creator ? CreatorForm() : ConverterForm());
        MemoryTape tape;
        ConverterPresenter converter(view, tape.book);
        CreatorPresenter creator(view, tape.book);
        // The two presenters are sibling types, so the conditional needs one side cast to the
        // base; the other then converts by itself. Both are built on the one window, but only the
        // chosen one is clicked.
        Presenter& presenter = c.creator ? static_cast<Presenter&>(creator) : converter;
        const std::initializer_list<const char*>& units = c.creator ? creatorUnits : converterUnits;
        const std::vector<std::string> fields =
            c.creator ? std::vector<std::string>{"Text5", "Text6", "Text7", "Text8"}
                      : std::vector<std::string>{"Text1", "Text2", "Text3", "Text4"};
        for (const std::string& step : c.steps) {
            // The equals sign is looked for first, since it alone marks typing. The text after it
            // is passed on as it stands, so "Text1=-1" types -1.
            const std::size_t equals = step.find('=');
            if (equals != std::string::npos) {
                view.Type(step.substr(0, equals), step.substr(equals + 1));
            } else if (step.starts_with("Option")) {
                // The pointer stays valid during the call because the step is a reference into the
                // case's own strings, not a temporary.
                ChooseUnit(view, presenter, units, step.c_str());
            } else {
                presenter.Click(step);
            }
        }
        view.TakeBoxes();
        // The last step doubles as the name of the control that gets the focus, so it has to be a
        // bare name and never a "field=text" step.
        view.Focus(c.steps.back());
        // Counted before Ctrl+Z, so that a result brought back can be told from a new one: it must
        // not be written on the Tape a second time.
        const std::size_t entries = tape.book.Entries().size();
        presenter.Click(kUndoEmptying);
        std::vector<std::string> shown;
        for (const std::string& field : fields) shown.push_back(view.Text(field));
        EXPECT_EQ(shown, c.fields);
        for (const char* option : units) {
            // Every option of the frame is checked, so the old unit must be ticked again and the
            // one that replaced it unticked.
            EXPECT_EQ(view.Checked(option), std::string_view(option) == c.unit) << option;
        }
        EXPECT_EQ(tape.book.Entries().size(), entries);
        // An emptying can be undone once. The second Ctrl+Z must add nothing to the window's log,
        // or it would overwrite the fields with what was already brought back.
        const std::size_t changes = view.Log().size();
        presenter.Click(kUndoEmptying);
        EXPECT_EQ(view.Log().size(), changes);
        presenter.Click(c.creator ? "CopyCreatorResult" : "CopyConverterResult");
        // This is the first copy made in this window, so an empty clipboard means that nothing was
        // copied.
        EXPECT_EQ(view.Clipboard(), c.copied);
        // The count covers the whole run, so a case with something to copy also proves that
        // neither Ctrl+Z beeped, not even the one that had nothing left to undo.
        EXPECT_EQ(view.Beeps(), c.copied.empty() ? 1 : 0);
    }
}

// Both tools write to one book, and the entries stand in the order the results were made. The
// operation reads from input to result in either direction, while the result is kept in seconds
// whatever the unit: 1.75 hours is 3600 + 2700 = 6300.
TEST(FractionPresenters, EachResultGoesOnTheTape) {
    RecordingView converterView(ConverterForm());
    RecordingView creatorView(CreatorForm());
    MemoryTape tape;
    ConverterPresenter converter(converterView, tape.book);
    CreatorPresenter creator(creatorView, tape.book);
    converterView.Type("Text1", "1.75");
    converterView.Tick("Option1", true);
    converter.Click("Command9");
    creatorView.Type("Text5", "1");
    creatorView.Type("Text6", "30");
    creatorView.Tick("Option3", true);
    creator.Click("Command11");
    ASSERT_EQ(tape.book.Entries().size(), 2u);
    EXPECT_EQ(tape.book.Entries()[0].operation, "1.75 Hrs = 1:45:00");
    EXPECT_EQ(tape.book.Entries()[0].result, 6300);
    EXPECT_EQ(tape.book.Entries()[1].operation, "1:30:00 = 1.5 Hrs");
    EXPECT_EQ(tape.book.Entries()[1].result, 5400);
}

// A tape file spoilt while the program runs is told of as the next result
// of either tool is written.
TEST(FractionPresenters, TellOfATapeFileFoundDamagedAsTheResultIsWritten) {
    RecordingView converterView(ConverterForm());
    RecordingView creatorView(CreatorForm());
    MemoryTape tape;
    ConverterPresenter converter(converterView, tape.book);
    CreatorPresenter creator(creatorView, tape.book);
    converterView.Type("Text1", "1.5");
    converterView.Tick("Option1", true);
    creatorView.Type("Text5", "1");
    creatorView.Tick("Option3", true);
    // Each tool is paired with its window and the click that makes its result, so the loop can run
    // the same steps for both. The inputs were typed above and stay valid for every repeat.
    const struct {
        const char* name;
        RecordingView& view;
        std::function<void()> result;
    } tools[] = {
        {"converter", converterView, [&] { converter.Click("Command9"); }},
        {"creator", creatorView, [&] { creator.Click("Command11"); }},
    };
    // Main tells the book's notices; here a listener stands in for it.
    testing::ToldNotices teller;
    tape.book.Listen(teller);
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.name);
        // The first result is written while the file is in order. For the second tool it also
        // shows that the book has got over the damage of the round before, as it must add no
        // notice of its own.
        tool.result();
        tape.file.SetBytes("damaged\r\n");
        tool.result();
        // Exactly one notice for the two results. The test stops here otherwise, because the next
        // line reads the first element.
        ASSERT_EQ(teller.told.size(), 1u);
        EXPECT_NE(teller.told[0].find("damaged-"), std::string::npos) << teller.told[0];
        teller.told.clear();
        // The notice goes to the book's listener alone; the tool whose result met the damage puts
        // up no box.
        EXPECT_TRUE(tool.view.TakeBoxes().empty());
    }
    // The listener is declared after the tape and so is destroyed before it. It is taken off the
    // book while both still exist.
    tape.book.Forget(teller);
}

// The converter's result copies as h:mm:ss; the creator's as the duration
// it was made of, or as the fraction it shows. Nothing to copy: a beep.
TEST(FractionPresenters, CopyTheirResultsWhole) {
    // The comma is this window's decimal separator. It governs both directions: "90,5" is read as
    // ninety and a half, and a copied fraction of a second is written with a comma too.
    RecordingView converterView(ConverterForm(), ",");
    MemoryTape tape;
    ConverterPresenter converter(converterView, tape.book);
    converter.Click("CopyConverterResult");
    EXPECT_EQ(converterView.Beeps(), 1);
    converterView.Type("Text1", "90,5");
    converterView.Tick("Option2", true);
    converter.Click("Command9");
    converter.Click("CopyConverterResult");
    EXPECT_EQ(converterView.Clipboard(), "1:30:30");
    converterView.Type("Text1", "0,0001");
    // 0.0001 minutes is 0.006 seconds. The copy must keep the thousandths instead of rounding the
    // duration to 0:00:00.
    converter.Click("Command9");
    converter.Click("CopyConverterResult");
    EXPECT_EQ(converterView.Clipboard(), "0:00:00,006");
    converter.Click("Command8");
    converter.Click("CopyConverterResult");
    // The count runs on from the beep before the first result: one then and one after Clear. The
    // two copies in between were silent.
    EXPECT_EQ(converterView.Beeps(), 2);

    RecordingView creatorView(CreatorForm());
    CreatorPresenter creator(creatorView, tape.book);
    creator.Click("CopyCreatorResult");
    creator.Click("CopyCreatorValue");
    EXPECT_EQ(creatorView.Beeps(), 2);
    creatorView.Type("Text5", "1");
    creatorView.Type("Text6", "20");
    creatorView.Tick("Option3", true);
    creator.Click("Command11");
    // 1 hour 20 minutes is one and a third hours, cut to nine decimals when shown. Turned back,
    // 1.333333333 hours would be 4799.9999988 seconds, so the 1:20:00 copied below can't come from
    // the shown text; it comes from the duration kept with the result.
    EXPECT_EQ(creatorView.Text("Text8"), "1.333333333");
    creator.Click("CopyCreatorValue");
    EXPECT_EQ(creatorView.Clipboard(), "1.333333333");
    creator.Click("CopyCreatorResult");
    EXPECT_EQ(creatorView.Clipboard(), "1:20:00");
    // The inputs may change after Convert; the result copies as it was made.
    creatorView.Type("Text5", "5");
    creator.Click("CopyCreatorResult");
    EXPECT_EQ(creatorView.Clipboard(), "1:20:00");
    creator.Click("Command12");
    creator.Click("CopyCreatorResult");
    EXPECT_EQ(creatorView.Beeps(), 3);
}

TEST(CreatorPresenter, PastingADurationFillsTheWholeSet) {
    struct PasteCase {
        const char* field;
        const char* text;
        // What Paste returns: true when the creator dealt with the text itself, even if it refused
        // it or changed nothing; false when the field is not one of its three inputs.
        bool taken;
        std::vector<std::string> set;  // Text5..7 afterwards
        const char* refused;
    };
    const std::vector<std::string> before = {"7", "8", "9"};
    // A duration replaces all three fields whichever one it is pasted into, zeros included, so no
    // old part survives: 90m in the seconds field gives 1, 30, 0. A line break at the end is
    // ignored, and the ratio sign U+2236 separates as a colon does, making "1∶5" one hour five
    // minutes.
    const PasteCase cases[] = {
        {"Text5", "1:30:00", true, {"1", "30", "0"}, nullptr},
        {"Text7", "90m", true, {"1", "30", "0"}, nullptr},
        {"Text6", "5400s\r\n", true, {"1", "30", "0"}, nullptr},
        {"Text6", "1.5h", true, {"1", "30", "0"}, nullptr},
        {"Text5", "1\u22365", true, {"1", "5", "0"}, nullptr},
        // A plain number goes into its field alone, whole or with a beep
        // not at all.
        {"Text7", "12.5", true, {"7", "8", "12.5"}, nullptr},
        {"Text5", "1000", true, before, nullptr},
        {"Text6", "3000:00:00", true, before, "In Excess Of 999 Hours"},
        {"Text5", "soon", true, before, "Not A Duration: soon"},
        // The input of the converter and the creator's result are not a set.
        {"Text1", "1:30:00", false, before, nullptr},
        {"Text8", "1:30:00", false, before, nullptr},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        RecordingView view(CreatorForm());
        MemoryTape tape;
        CreatorPresenter presenter(view, tape.book);
        view.Type("Text5", before[0]);
        view.Type("Text6", before[1]);
        view.Type("Text7", before[2]);
        // Each starting value is one character long, so this selects all of it and a plain number
        // takes its place: 12.5 replaces the 9 instead of joining it. Text1 belongs to the other
        // form, so nothing is selected for it.
        if (c.field != std::string_view("Text1")) view.SetSelection(c.field, {0, 1});
        EXPECT_EQ(presenter.Paste(c.field, c.text), c.taken);
        EXPECT_EQ((std::vector{view.Text("Text5"), view.Text("Text6"), view.Text("Text7")}), c.set);
        std::vector<RecordedBox> boxes;
        // With no refusal the expected list stays empty, so the comparison below also proves that
        // an accepted paste, or one left to others, shows no box.
        if (c.refused) boxes.push_back({BoxIcon::Warning, "Reminder", c.refused});
        EXPECT_EQ(view.TakeBoxes(), boxes);
    }
}

}  // namespace
}  // namespace tempovex
