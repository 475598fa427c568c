/*
 * Plays a user's actions on a freshly loaded Date window and compares what it then shows with
 * written-out expectations. DateWindow wires a presenter to a recording view and desktop; its Do
 * turns an Event into a call on the view or the presenter, and Now gathers the visible state into
 * one Shown. The table tests give each row its own window, so no row depends on another, but the
 * events within a row run in order and build on each other. Boxes, announcements and the view's
 * log are checked apart, since Shown does not hold them.
 */
#include "core/dates/date_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates/date_form.h"
#include "core/dates/day_of_week.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

// Records what the window set asks of the front end.
class RecordingDesktop : public Desktop {
  public:
    // Each request becomes one text in calls, so a test can compare the whole sequence at once,
    // such as "Build Information" followed by "Raise Information".
    void Build(WindowId id) override { calls.push_back("Build " + Name(id)); }
    void Raise(WindowId id) override { calls.push_back("Raise " + Name(id)); }
    void Quit() override { calls.push_back("Quit"); }

    std::vector<std::string> calls;

  private:
    // Only Information is spelled out. Another id appears as its number, so a wrong window shows
    // up in a failed comparison and cannot pass for Information.
    static std::string Name(WindowId id) {
        return id == WindowId::Information ? "Information" : std::to_string(static_cast<int>(id));
    }
};

// One thing a user does in the window.
struct Event {
    // Tells which of the two values below counts: text for Year and Click, number for the others.
    // text is only a view, so the characters behind it must outlive the event; the tests use
    // literals.
    enum class Kind { Day, Month, Year, Calendar, Range, Click } kind;
    std::string_view text{};
    int number = 0;
};

// Entries count from 0, as in the lists, so Day(14) picks "15" and Month(9) picks October.
Event Day(int entry) {
    return {Event::Kind::Day, {}, entry};
}
Event Month(int entry) {
    return {Event::Kind::Month, {}, entry};
}
Event Year(std::string_view text) {
    return {Event::Kind::Year, text};
}
// The tick travels in number as 1 or 0, and Do turns it back by comparing with 0.
Event Calendar(bool ticked) {
    return {Event::Kind::Calendar, {}, ticked ? 1 : 0};
}
Event Range(int position) {
    return {Event::Kind::Range, {}, position};
}
Event Click(std::string_view control) {
    return {Event::Kind::Click, control};
}

// The 37 cell texts joined by "|", the month's days from firstCell on.
std::string GridOf(int firstCell, int days) {
    std::string grid;
    for (int k = 0; k < static_cast<int>(kGridCells); ++k) {
        if (k > 0) grid += '|';
        // Cell firstCell holds day 1, so GridOf(6, 31) puts "1" in cell 6 and "31" in cell 36, the
        // last one. Cells outside the month stay empty but keep their bars, so a day in the wrong
        // cell changes the text.
        const int day = k - firstCell + 1;
        if (day >= 1 && day <= days) grid += std::to_string(day);
    }
    return grid;
}

// With 0 days no cell passes the test in GridOf, which leaves 36 bars with nothing between them,
// the same text that Grid gives for an empty calendar.
const std::string kEmptyGrid = GridOf(0, 0);

constexpr std::string_view kOff = "Theoretical: off, Factual: off";
constexpr std::string_view kTheoretical = "Theoretical: on, Factual: off";
constexpr std::string_view kFactual = "Theoretical: off, Factual: on";

// What the user sees of the window.
struct Shown {
    // The order of the fields matters: Now and the expected rows fill them by position, so a field
    // added or moved here has to be added or moved there too. day and month are list positions
    // counted from 0.
    int day = 0;
    int month = 0;
    std::string year;
    int range = 0;
    std::string minimum;
    bool calendar = false;
    std::string output;
    std::string lights;
    std::string grid;
    std::string heading;  // MonthLabel and YearLabel, "|" between

    // Being defaulted, the comparison takes in a new field by itself, whereas PrintTo has to be
    // extended by hand.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the one
// that holds Shown. The quotes make blanks visible, as in the year " 999".
void PrintTo(const Shown& s, std::ostream* out) {
    *out << "day " << s.day << ", month " << s.month << ", year \"" << s.year << "\", range "
         << s.range << ", minimum \"" << s.minimum << "\", calendar " << s.calendar << ", output \""
         << s.output << "\", lights \"" << s.lights << "\", grid \"" << s.grid << "\", heading \""
         << s.heading << "\"";
}

// A freshly loaded Date window.
struct DateWindow {
    // Members are built in the order they are declared. windows takes desktop, and presenter takes
    // view and windows, so moving presenter further up would hand it objects that are not built
    // yet.
    RecordingDesktop desktop;
    WindowSet windows{desktop};
    RecordingView view{DateForm()};
    DatePresenter presenter{view, windows};

    // Load fills the two lists and sets the start state, so it has to run before the first event.
    DateWindow() { presenter.Load(); }

    void Do(const Event& e) {
        switch (e.kind) {
            case Event::Kind::Day:
                view.Choose("Day", e.number);
                break;
            case Event::Kind::Month:
                view.Choose("Month", e.number);
                break;
            case Event::Kind::Year:
                view.Type("Year", e.text);
                break;
            case Event::Kind::Calendar:
                view.Tick("DisplayCalendar", e.number != 0);
                break;
            // Unlike the cases above, this one takes two steps: the position is stored first, so
            // that it is already the new one when the presenter handles the change.
            case Event::Kind::Range:
                // The user moves the bar; the window reports the change.
                view.State("Range").position = e.number;
                presenter.Change("Range");
                break;
            case Event::Kind::Click:
                presenter.Click(e.text);
                break;
        }
    }
    void Do(std::initializer_list<Event> events) {
        // The inner call passes a single Event and so reaches the overload above, not this one
        // again.
        for (const Event& e : events) Do(e);
    }

    // The lights as a screen reader speaks them; their colours must say the
    // same.
    std::string Lights() const {
        // Light1 is the theoretical light and Light2 the factual one. A spoken name other than the
        // exact "on" text counts as off, so a lit light with a wrong name is reported too.
        const auto& theory = view.State("Light1");
        const auto& fact = view.State("Light2");
        if ((theory.spoken == "Theoretical: on") != theory.light ||
            (fact.spoken == "Factual: on") != fact.light) {
            // ADD_FAILURE marks the test as failed and carries on. The fatal assertions would not
            // compile here, because they return without a value.
            ADD_FAILURE() << "a light's colour and its spoken name differ: " << theory.spoken << " "
                          << theory.light << ", " << fact.spoken << " " << fact.light;
        }
        return theory.spoken + ", " + fact.spoken;
    }
    std::string Grid() const {
        // Joined just as in GridOf, with a bar before each cell but the first, so that the two
        // strings can be compared directly.
        std::string grid;
        for (std::size_t k = 0; k < kGridCells; ++k) {
            if (k > 0) grid += '|';
            grid += view.Text(DisplayName(k));
        }
        return grid;
    }
    Shown Now() const {
        // The values follow the order of Shown's fields. An empty heading comes out as "|", since
        // the bar stands between the two labels even when both are empty.
        return {view.CurrentEntry("Day"),
                view.CurrentEntry("Month"),
                view.Text("Year"),
                view.Position("Range"),
                view.Text("Minimum"),
                view.Checked("DisplayCalendar"),
                view.Text("Output"),
                Lights(),
                Grid(),
                view.Text("MonthLabel") + "|" + view.Text("YearLabel")};
    }
};

// Whether the log holds these entries in this order, others between them.
bool InOrder(const std::vector<std::string>& log, std::initializer_list<std::string_view> steps) {
    // The search resumes behind the last hit: in a log of A, B, C the steps A, C are found, while
    // C, A are not, as nothing follows C.
    auto at = log.begin();
    for (std::string_view step : steps) {
        at = std::find(at, log.end(), step);
        if (at == log.end()) return false;
        // Stepping past the hit keeps one entry from serving two equal steps. The end cannot be
        // overrun, because that case has already returned.
        ++at;
    }
    return true;
}

TEST(DatePresenter, LoadFillsTheListsAndShowsTheStartState) {
    DateWindow w;
    const std::vector<std::string> days(kDayEntries.begin(), kDayEntries.end());
    // Kept in a local variable so that begin() and end() below belong to the same array; two
    // separate calls could give iterators into two different ones.
    const std::array<std::string_view, 12> monthEntries = MonthEntries();
    const std::vector<std::string> months(monthEntries.begin(), monthEntries.end());
    EXPECT_EQ(w.view.State("Day").entries, days);
    EXPECT_EQ(w.view.State("Month").entries, months);
    EXPECT_EQ(w.view.Text("Day"), "1");
    EXPECT_EQ(w.view.Text("Month"), "January");
    // The bar starts at 1980 here, while Reset puts it at 1583, so this state cannot stand in for
    // the one expected after Reset.
    EXPECT_EQ(w.Now(),
              (Shown{0, 0, "", 1980, "1980", true, "", std::string(kOff), kEmptyGrid, "|"}));
    EXPECT_TRUE(w.view.TakeBoxes().empty());
}

// The whole Shown is compared, so a row also fails when an event disturbs a field that it should
// have left alone.
TEST(DatePresenter, UsersEventsAndWhatTheWindowShowsAfterThem) {
    struct Row {
        const char* what;
        // The array behind an initializer_list lives as long as the row only because Row is a
        // plain aggregate filled in place with braces. With a constructor taking the list, it
        // would be gone before the loop reads it.
        std::initializer_list<Event> events;
        Shown shown;
    };
    // Shown holds std::string, and a string_view does not convert to it implicitly, hence these
    // copies.
    const std::string off(kOff);
    const std::string theoretical(kTheoretical);
    const std::string factual(kFactual);
    // The first argument of GridOf is the weekday of the 1st, with Sunday as 0. 1 January 2000 is
    // a Saturday, so its month starts in cell 6; February 2015 starts on a Sunday, in cell 0.
    // Output names the chosen day instead: Day(13) and Month(1) make 14 February 2015, a Saturday.
    const Row rows[] = {
        {"an analysis with the calendar",
         {Year("2000"), Click("Analyze")},
         {0, 0, "2000", 1980, "1980", true, "Saturday", factual, GridOf(6, 31), "January|2000"}},
        {"a new analysis empties the previous month first",
         {Year("2000"), Click("Analyze"), Day(13), Month(1), Year("2015"), Click("Analyze")},
         {13, 1, "2015", 1980, "1980", true, "Saturday", factual, GridOf(0, 28), "February|2015"}},
        {"a month without a first cell after one with it",
         {Month(1), Year("2015"), Click("Analyze"), Month(0), Year("2000"), Click("Analyze")},
         {0, 0, "2000", 1980, "1980", true, "Saturday", factual, GridOf(6, 31), "January|2000"}},
        {"a theoretical answer after a factual one puts the factual light off",
         {Range(1), Year("2000"), Click("Analyze"), Year("1582"), Click("Analyze")},
         {0, 0, "1582", 1, "1", true, "Friday", theoretical, GridOf(5, 31), "January|1582"}},
        {"Clear puts the theoretical light off",
         {Range(1), Year("1582"), Click("Analyze"), Click("Clear")},
         {0, 0, "", 1, "1", true, "", off, kEmptyGrid, "|"}},
        {"a year before 1583 is theoretical",
         {Range(1), Day(14), Month(9), Year("1582"), Click("Analyze")},
         {14, 9, "1582", 1, "1", true, "Friday", theoretical, GridOf(5, 31), "October|1582"}},
        {"from 1583 on the other light",
         {Range(1), Year("1582"), Click("Analyze"), Year("1583"), Click("Analyze")},
         {0, 0, "1583", 1, "1", true, "Saturday", factual, GridOf(6, 31), "January|1583"}},
        {"the heading shows the year as typed",
         {Range(1), Year(" 999"), Click("Analyze")},
         {0, 0, " 999", 1, "1", true, "Tuesday", theoretical, GridOf(2, 31), "January| 999"}},
        {"without the calendar the grid is emptied and stays so",
         {Year("2000"), Click("Analyze"), Calendar(false), Day(14), Year("2024"), Click("Analyze")},
         {14, 0, "2024", 1980, "1980", false, "Monday", factual, kEmptyGrid, "|"}},
        {"the locale's separator reads the year",
         {Range(1), Year("99,5"), Click("Analyze")},
         {0, 0, "99,5", 1, "1", true, "Friday", theoretical, GridOf(5, 31), "January|99,5"}},
        {"the year keeps four characters",
         {Year("202415"), Click("Analyze")},
         {0, 0, "2024", 1980, "1980", true, "Monday", factual, GridOf(1, 31), "January|2024"}},
        {"Clear empties the values and keeps the choices",
         {Range(1900), Day(14), Month(6), Year("2024"), Click("Analyze"), Calendar(false),
          Click("Clear")},
         {14, 6, "", 1900, "1900", false, "", off, kEmptyGrid, "|"}},
        {"Clear in a fresh window",
         {Click("Clear")},
         {0, 0, "", 1980, "1980", true, "", off, kEmptyGrid, "|"}},
        {"Reset puts everything back, the range at 1583",
         {Range(1900), Day(14), Month(6), Year("2024"), Click("Analyze"), Range(2500),
          Calendar(false), Day(9), Month(4), Click("Reset")},
         {0, 0, "", 1583, "1583", true, "", off, kEmptyGrid, "|"}},
        {"Reset at 1583 already leaves Minimum at 1583",
         {Range(1583), Year("1600"), Click("Analyze"), Click("Reset")},
         {0, 0, "", 1583, "1583", true, "", off, kEmptyGrid, "|"}},
        {"the range's lower end", {Range(1)}, {0, 0, "", 1, "1", true, "", off, kEmptyGrid, "|"}},
        {"the range's upper end",
         {Range(2999)},
         {0, 0, "", 2999, "2999", true, "", off, kEmptyGrid, "|"}},
        {"an analysis against the range just set",
         {Range(2999), Year("2999"), Click("Analyze")},
         {0, 0, "2999", 2999, "2999", true, "Tuesday", factual, GridOf(2, 31), "January|2999"}},
        {"names that are no control of the window do nothing",
         {Year("2000"), Click("Analyze"), Click("Cancel"), Click("Display(0)")},
         {0, 0, "2000", 1980, "1980", true, "Saturday", factual, GridOf(6, 31), "January|2000"}},
    };
    // Every row runs in a locale with a decimal comma.
    for (const Row& row : rows) {
        DateWindow w;
        // Set before the events, because "99,5" has to be read as 99.5. That rounds to the year
        // 100, whose 1 January is a Friday, so the grid starts in cell 5. The other years contain
        // no comma.
        w.view.SetDecimalSeparator(",");
        w.Do(row.events);
        EXPECT_EQ(w.Now(), row.shown) << row.what;
        // None of these rows holds a refused date, so a box here means that valid input was turned
        // down.
        EXPECT_TRUE(w.view.TakeBoxes().empty()) << row.what;
    }
}

// Every refusal shows its box over the erased grid, with the refused date
// and the previous result still in view, and only once the box is closed
// puts back its fields.
TEST(DatePresenter, RefusalsShowTheirBoxFirstThenPutBackTheirFields) {
    // range, day, month and year are entered before the click; the three fields ending in After
    // are what remains once the box is closed.
    struct Row {
        const char* what;
        int range;
        int day;
        int month;
        std::string_view year;
        RecordedBox box;
        int dayAfter;
        int monthAfter;
        std::string_view yearAfter;
    };
    const std::string range(Text(TextId::YearRange));
    // The fields put back depend on the refusal. A year out of range empties the year alone, 29
    // February of a common year resets day, month and year, and a day the month lacks resets only
    // the day. In "the range comes first" the date is 30 February 3001, and the untouched day and
    // month show that the year was checked first.
    const Row rows[] = {
        {"below the range", 1583, 4, 3, "1582", {BoxIcon::Warning, "Reminder", range}, 4, 3, ""},
        {"above 3000", 1583, 4, 3, "3001", {BoxIcon::Warning, "Reminder", range}, 4, 3, ""},
        {"not a number", 1, 0, 0, "abc", {BoxIcon::Warning, "Reminder", range}, 0, 0, ""},
        {"empty", 1, 0, 0, "", {BoxIcon::Warning, "Reminder", range}, 0, 0, ""},
        {"the range comes first",
         1980,
         29,
         1,
         "3001",
         {BoxIcon::Warning, "Reminder", range},
         29,
         1,
         ""},
        {"29 February of a common year",
         1,
         28,
         1,
         "1900",
         {BoxIcon::Warning, "Correction", "Sorry, That Is Not A Leap Year"},
         0,
         0,
         ""},
        {"30 February",
         1,
         29,
         1,
         "2000",
         {BoxIcon::Warning, "Reminder", "Sorry, But February Has At Most 29 Days"},
         0,
         1,
         "2000"},
        {"31 April",
         1,
         30,
         3,
         "2000",
         {BoxIcon::Warning, "Reminder", "Sorry, But That Month Has Only 30 Days"},
         0,
         3,
         "2000"},
        {"31 November",
         1,
         30,
         10,
         "1999",
         {BoxIcon::Warning, "Reminder", "Sorry, But That Month Has Only 30 Days"},
         0,
         10,
         "1999"},
    };
    for (const Row& row : rows) {
        DateWindow w;
        // 2000 is accepted in each row, as the lower bounds used are 1, 1583 and 1980.
        w.Do({Range(row.range), Year("2000"), Click("Analyze")});  // a result to be cleared
        // Fatal on purpose: without an answer on display, the checks below that it stays and then
        // goes would prove nothing.
        ASSERT_EQ(w.view.Text("Output"), "Saturday") << row.what;

        Shown behindTheBox;
        // Takes a picture of the window while the box is up. Looking only after the click would
        // miss the state in between, because by then the fields have been put back.
        w.view.OnBox([&](const RecordedBox&) { behindTheBox = w.Now(); });
        w.Do({Day(row.day), Month(row.month), Year(row.year), Click("Analyze")});

        // The comparison is with a list of one, so a second box for the same date fails as well.
        // Taking the boxes here also lets the check at the end of the loop expect none.
        EXPECT_EQ(w.view.TakeBoxes(), std::vector<RecordedBox>{row.box}) << row.what;
        const std::string rangeText = std::to_string(row.range);
        // The grid and its heading are already empty, while "Saturday" and the factual light still
        // stand from the analysis of 2000.
        EXPECT_EQ(behindTheBox,
                  (Shown{row.day, row.month, std::string(row.year), row.range, rangeText, true,
                         "Saturday", std::string(kFactual), kEmptyGrid, "|"}))
            << row.what << ": nothing is put back before the box is closed";
        // Now the old answer and its light are gone too, so nothing on display belongs to a date
        // that is no longer entered.
        EXPECT_EQ(w.Now(),
                  (Shown{row.dayAfter, row.monthAfter, std::string(row.yearAfter), row.range,
                         rangeText, true, "", std::string(kOff), kEmptyGrid, "|"}))
            << row.what;

        // The window stays usable.
        w.view.OnBox({});
        // Day and month are chosen again because a refusal can leave them changed: after 31 April
        // the month is still April. With both at 0 the date is 1 January 2000, a Saturday.
        w.Do({Range(1980), Day(0), Month(0), Year("2000"), Click("Analyze")});
        EXPECT_EQ(w.view.Text("Output"), "Saturday") << row.what;
        EXPECT_TRUE(w.view.TakeBoxes().empty()) << row.what;
    }
}

// A screen reader hears the day and the light that went on once an analysis
// is in view, and nothing for a refusal (its box speaks) or for Clear and
// Reset.
TEST(DatePresenter, AnAnalysisAnnouncesTheDayAndItsLight) {
    struct Row {
        const char* what;
        std::initializer_list<Event> events;
        std::vector<std::string> spoken;
    };
    // The year 1582 is refused in its row because the bar still stands at 1980, whereas the row
    // for 15 October 1582 first moves it to 1. An empty list means that nothing may be spoken.
    const Row rows[] = {
        {"factual, with the calendar", {Year("2000"), Click("Analyze")}, {"Saturday, factual"}},
        {"theoretical, without the calendar",
         {Range(1), Day(14), Month(9), Year("1582"), Calendar(false), Click("Analyze")},
         {"Friday, theoretical"}},
        {"each analysis again",
         {Year("2000"), Click("Analyze"), Click("Analyze")},
         {"Saturday, factual", "Saturday, factual"}},
        {"a refused year", {Year("1582"), Click("Analyze")}, {}},
        {"30 February", {Day(29), Month(1), Year("2000"), Click("Analyze")}, {}},
        {"Clear and Reset", {Click("Clear"), Click("Reset")}, {}},
    };
    for (const Row& row : rows) {
        DateWindow w;
        w.view.OnBox([](const RecordedBox&) {});
        w.Do(row.events);
        // The full list is compared, so a repeated analysis with the same answer must be spoken
        // twice, and a surplus announcement fails.
        EXPECT_EQ(w.view.TakeAnnouncements(), row.spoken) << row.what;
    }
}

// Moving the bar inside Reset runs the range's change at once: Minimum
// shows 1583 after the lists are back and before the calendar is ticked.
TEST(DatePresenter, ResetRunsTheRangeChangeBeforeGoingOn) {
    DateWindow w;
    // Each choice is moved away from its reset value first, so that Reset has something to put
    // back and the bar really moves.
    w.Do({Range(2500), Calendar(false), Day(9), Month(4)});
    w.Do(Click("Reset"));
    // Other entries may lie between these; only their order counts. Were the range's change put
    // off until Reset had finished, "SetText Minimum 1583" would come after the calendar and the
    // row would not be found.
    EXPECT_TRUE(InOrder(
        w.view.Log(), {"SetCurrentEntry Day 0", "SetCurrentEntry Month 0", "SetPosition Range 1583",
                       "SetText Minimum 1583", "SetChecked DisplayCalendar on", "SetText Year "}));

    // Already at 1583, the bar does not move and its change does not run.
    const std::size_t before = w.view.Log().size();
    w.Do(Click("Reset"));
    // Holds only what the second Reset logged. The two iterators come from separate calls, so Log
    // has to hand out the same vector each time and not a copy.
    const std::vector<std::string> again(w.view.Log().begin() + static_cast<std::ptrdiff_t>(before),
                                         w.view.Log().end());
    // The text is not written again, yet it must still read 1583, which the next check covers.
    EXPECT_EQ(std::count(again.begin(), again.end(), "SetText Minimum 1583"), 0);
    EXPECT_EQ(w.view.Text("Minimum"), "1583");
}

// Ctrl+Z brings back the window as it was just before Clear, Reset (the
// range bar too, with the lower bound beside it) or a refused date. The
// answer, its lights and its grid come back only beside the date they were
// made of; a second Ctrl+Z does nothing more.
TEST(DatePresenter, CtrlZBringsBackWhatTheLastEmptyingTook) {
    const std::string off(kOff);
    const std::string theoretical(kTheoretical);
    const std::string factual(kFactual);
    struct Row {
        const char* what;
        std::initializer_list<Event> events;  // the last, a click, empties
        Shown shown;                          // after Ctrl+Z
    };
    // In "a refused year" the answer belongs to 1 January 2000 but the refused date is 5 April
    // 1582, so the fields return without it. In the first row unticking the calendar after the
    // analysis is enough to keep the answer away, while "Clear just after an answer" gets all of
    // it back.
    const Row rows[] = {
        {"Clear",
         {Range(1900), Day(14), Month(6), Year("2024"), Click("Analyze"), Calendar(false),
          Click("Clear")},
         {14, 6, "2024", 1900, "1900", false, "", off, kEmptyGrid, "|"}},
        {"Clear just after an answer",
         {Range(1), Year("1582"), Click("Analyze"), Click("Clear")},
         {0, 0, "1582", 1, "1", true, "Friday", theoretical, GridOf(5, 31), "January|1582"}},
        {"Reset",
         {Range(2500), Year("2999"), Click("Analyze"), Click("Reset")},
         {0, 0, "2999", 2500, "2500", true, "Tuesday", factual, GridOf(2, 31), "January|2999"}},
        {"Reset of the choices alone",
         {Range(2500), Calendar(false), Day(9), Month(4), Click("Reset")},
         {9, 4, "", 2500, "2500", false, "", off, kEmptyGrid, "|"}},
        {"a refused year",
         {Year("2000"), Click("Analyze"), Day(4), Month(3), Year("1582"), Click("Analyze")},
         {4, 3, "1582", 1980, "1980", true, "", off, kEmptyGrid, "|"}},
        {"a refusal that leaves the year",
         {Year("2000"), Click("Analyze"), Day(29), Month(1), Click("Analyze")},
         {29, 1, "2000", 1980, "1980", true, "", off, kEmptyGrid, "|"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DateWindow w;
        w.Do(row.events);
        w.view.TakeBoxes();
        // The button that emptied has the focus, as its click gave it.
        w.view.Focus(std::data(row.events)[row.events.size() - 1].text);
        w.Do(Click("UndoEmptying"));
        EXPECT_EQ(w.Now(), row.shown);
        // A change to the view adds to its log, so an equal size after the second Ctrl+Z means
        // that it did nothing, not merely that the same values were written again.
        const std::size_t changes = w.view.Log().size();
        w.Do(Click("UndoEmptying"));
        EXPECT_EQ(w.view.Log().size(), changes);
    }
}

// In the Year field typing of the user's own is undone first; a Clear that
// finds nothing to empty keeps the earlier step.
TEST(DatePresenter, CtrlZInTheYearIsItsOwnUndoFirst) {
    DateWindow w;
    // The first Clear empties "2000" and the second finds the year already empty. Had the second
    // replaced the stored step, 2000 could not come back below.
    w.Do({Day(3), Year("2000"), Click("Clear"), Click("Clear")});
    w.view.Focus("Year");
    w.Do({Year("19"), Click("UndoEmptying")});
    // Only the typed "19" is taken back; the emptied year is not restored until the next Ctrl+Z.
    EXPECT_EQ(w.view.Text("Year"), "");
    w.Do(Click("UndoEmptying"));
    EXPECT_EQ(w.view.Text("Year"), "2000");
    EXPECT_EQ(w.view.CurrentEntry("Day"), 3);
}

TEST(DatePresenter, InformationOpensOnceThroughTheWindowSet) {
    DateWindow w;
    // The second click finds the window still open, so it is raised and not built again.
    w.Do({Click("mnuInfoItem"), Click("mnuInfoItem")});
    EXPECT_EQ(w.desktop.calls,
              (std::vector<std::string>{"Build Information", "Raise Information"}));
    // The window set learns of the closing only through this call; without it the next click would
    // raise a window that is gone.
    w.windows.Closed(WindowId::Information);
    w.Do(Click("mnuInfoItem"));
    EXPECT_EQ(w.desktop.calls.back(), "Build Information");
    // The Date window itself is left as it was.
    EXPECT_EQ(w.Now(),
              (Shown{0, 0, "", 1980, "1980", true, "", std::string(kOff), kEmptyGrid, "|"}));
}

// The year holds four digits: a paste lands whole, or a beep refuses it and
// the year stays.
TEST(DatePresenter, PastesAYearWholeOrNotAtAll) {
    struct PasteCase {
        const char* text;
        const char* after;
        int beeps;
    };
    // Four characters are not enough: "-200" fits the field but is no four-digit year, so it is
    // refused. A line break at the end does not hinder a paste.
    const PasteCase cases[] = {
        {"2024", "2024", 0},  {"\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94\n", "2024", 0},
        {"20245", "1999", 1}, {"2024.5", "1999", 1},
        {"-200", "1999", 1},  {"1:30:00", "1999", 1},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.text);
        DateWindow w;
        w.view.Type("Year", "1999");
        // Selects all of "1999", so an accepted paste replaces it; with the field full and nothing
        // selected, there would be no room for four more digits.
        w.view.SetSelection("Year", {0, 4});
        // True is expected for refused texts too, so the result does not tell whether the year
        // changed; the text and the beeps do.
        EXPECT_TRUE(w.presenter.Paste("Year", c.text));
        EXPECT_EQ(w.view.Text("Year"), c.after);
        EXPECT_EQ(w.view.Beeps(), c.beeps);
        EXPECT_TRUE(w.view.TakeBoxes().empty());
    }
}

}  // namespace
}  // namespace tempovex
