// The Tape window's handlers through a recording window, on a Tape whose
// file is in memory: the list and the figures as entries come and go, Copy,
// Save As, Delete, Clear and their boxes, and the notices.
#include "core/tape/tape_presenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/app/main_form.h"
#include "core/app/main_presenter.h"
#include "core/common/texts.h"
#include "core/common/window_set.h"
#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_entry.h"
#include "core/tape/tape_form.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

using testing::RecordedBox;
using testing::RecordingView;

constexpr std::int64_t kStart = 1714564800;  // 2024-05-01T12:00:00Z
constexpr const char* kDisplayNames[] = {"Display(0)", "Display(1)", "Display(2)"};

// Main, which tells the user of the book's notices, opens no window here.
struct NoDesktop : Desktop {
    void Build(WindowId) override {}
    void Raise(WindowId) override {}
    void Quit() override {}
};

TapeEntry Entry(std::int64_t second, double result) {
    return {kStart + second, "entry " + std::to_string(second), result};
}

std::vector<TapeEntry> OnFile(const MemoryTapeFile& file) {
    if (!file.Bytes()) return {};
    return ReadTapeCsv(*file.Bytes()).entries;
}

struct Fixture {
    explicit Fixture(std::vector<TapeEntry> entries = {}, std::string separator = ".",
                     std::size_t limit = kTapeLimit) {
        if (!entries.empty()) file.SetBytes(TapeCsv(entries));
        book = std::make_unique<TapeBook>(file, limit);
        view = std::make_unique<RecordingView>(TapeForm(), std::move(separator));
        presenter = std::make_unique<TapePresenter>(*view, *book);
        presenter->Load();
    }
    std::vector<std::string> Rows() const { return view->State("TapeList").entries; }
    std::string Line(const TapeEntry& entry) const {
        return EntryLine(entry, view->DecimalSeparator());
    }

    MemoryTapeFile file;
    std::unique_ptr<TapeBook> book;
    std::unique_ptr<RecordingView> view;
    std::unique_ptr<TapePresenter> presenter;
};

TEST(TapePresenter, ListsEveryEntryNewestLastWithTheirTotalAndAverage) {
    Fixture f({Entry(0, 5400), Entry(1, 3600)});
    EXPECT_EQ(f.Rows(), (std::vector{f.Line(Entry(0, 5400)), f.Line(Entry(1, 3600))}));
    EXPECT_EQ(f.Rows()[0], "entry 0  [1:30:00; 1.5 Hrs; 90 Min; 5400 Sec]");
    EXPECT_EQ(f.view->State("TapeList").shown, 1);
    EXPECT_EQ(f.view->Text("TapeTotal"), "Total: 2:30:00; 2.5 Hrs; 150 Min; 9000 Sec");
    EXPECT_EQ(f.view->State("TapeTotal").spoken, "Total 2 hours 30 minutes 0 seconds");
    EXPECT_EQ(f.view->Text("TapeAverage"), "Average: 1:15:00; 1.25 Hrs; 75 Min; 4500 Sec");
    EXPECT_EQ(f.view->State("TapeAverage").spoken, "Average 1 hour 15 minutes 0 seconds");
    EXPECT_FALSE(f.view->Visible("TapeNotice"));
    EXPECT_TRUE(f.view->TakeBoxes().empty());

    // Numbers in the user's locale.
    Fixture comma({Entry(0, 90.5)}, ",");
    EXPECT_EQ(comma.view->Text("TapeTotal"),
              "Total: 0:01:30,5; 0,025138889 Hrs; 1,508333333 Min; 90,5 Sec (91 whole)");

    // An empty Tape shows what its form starts with.
    Fixture empty;
    EXPECT_TRUE(empty.Rows().empty());
    for (const char* figures : {"TapeTotal", "TapeAverage"}) {
        const Control* c = FindControl(TapeForm(), figures);
        EXPECT_EQ(empty.view->Text(figures), Shown(c->caption));
        EXPECT_EQ(empty.view->State(figures).spoken, Shown(c->spoken));
    }
    EXPECT_EQ(empty.view->Text("TapeTotal"), "Total: 0:00:00; 0 Hrs; 0 Min; 0 Sec");
    EXPECT_EQ(empty.view->Text("TapeAverage"), "Average: no entries");
}

// An entry that comes while the window is open shows at once, in view, and
// the entries the user had selected stay selected.
TEST(TapePresenter, AnEntryThatComesShowsAtOnceAndTheSelectionStays) {
    Fixture f({Entry(0, 60), Entry(1, 60), Entry(2, 60)});
    f.view->Select("TapeList", {0, 2});
    const std::size_t asked = f.view->State("TapeList").rowsAsked;
    f.book->Add(Entry(3, 120));
    // Only the new row is written: a long tape costs no more.
    EXPECT_EQ(f.view->State("TapeList").rowsAsked, asked + 1);
    EXPECT_EQ(f.Rows().size(), 4u);
    EXPECT_EQ(f.Rows().back(), f.Line(Entry(3, 120)));
    EXPECT_EQ(f.view->State("TapeList").shown, 3);
    EXPECT_EQ(f.view->SelectedEntries("TapeList"), (std::vector{0, 2}));
    EXPECT_EQ(f.view->Text("TapeTotal"), "Total: 0:05:00; 0.083333333 Hrs; 5 Min; 300 Sec");

    // Another copy's entry, older than the selected ones, lands between
    // them: the same entries stay selected, one row further down.
    TapeBook other(f.file);
    other.Add({kStart - 10, "other copy", 30});
    f.book->Add(Entry(4, 1));
    ASSERT_EQ(f.Rows().size(), 6u);
    EXPECT_EQ(f.Rows().front(), f.Line({kStart - 10, "other copy", 30}));
    EXPECT_EQ(f.view->SelectedEntries("TapeList"), (std::vector{1, 3}));
    // Each new entry in turn is brought into view.
    EXPECT_EQ(f.view->State("TapeList").shown, 5);
    f.book->Add(Entry(5, 1));
    EXPECT_EQ(f.view->State("TapeList").shown, 6);
}

// The selection is found again entry by entry when another copy's change
// comes in: neighbours and twins (two results in one second) stay selected,
// and an entry that has gone is passed by.
TEST(TapePresenter, TheSelectedEntriesStaySelectedThroughAnotherCopysChange) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"the first", {0}, {0}},
        {"neighbours", {0, 1}, {0, 1}},
        {"twins", {1, 2}, {1, 2}},
        {"all four", {0, 1, 2, 3}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f({Entry(0, 60), Entry(1, 60), Entry(1, 60), Entry(2, 60)});
        f.view->Select("TapeList", c.selected);
        TapeBook other(f.file);
        other.Add(Entry(3, 1));
        f.book->Add(Entry(4, 1));
        ASSERT_EQ(f.Rows().size(), 6u);
        EXPECT_EQ(f.view->SelectedEntries("TapeList"), c.after);
    }

    Fixture f({Entry(0, 60), Entry(1, 60), Entry(2, 60)});
    f.view->Select("TapeList", {2});
    TapeBook other(f.file);
    other.Clear();
    f.book->Add(Entry(4, 1));
    EXPECT_EQ(f.Rows(), std::vector{f.Line(Entry(4, 1))});
    EXPECT_TRUE(f.view->SelectedEntries("TapeList").empty());
}

// A write that waited and then goes through changes no row: none is
// written again.
TEST(TapePresenter, AWriteThatWaitedRewritesNoRow) {
    Fixture f({Entry(0, 60), Entry(1, 60)});
    f.file.HoldLockElsewhere(true);
    f.book->Add(Entry(2, 60));
    ASSERT_TRUE(f.book->Unsaved());
    const std::size_t asked = f.view->State("TapeList").rowsAsked;
    f.file.HoldLockElsewhere(false);
    for (int i = 0; i < kTapeMostPolls && f.book->Unsaved(); ++i) f.book->Poll();
    ASSERT_FALSE(f.book->Unsaved());
    EXPECT_EQ(f.view->State("TapeList").rowsAsked, asked);
    EXPECT_EQ(f.Rows().size(), 3u);
    EXPECT_FALSE(f.view->Visible("TapeNotice"));
}

// Opening the window takes in what another running copy wrote since.
TEST(TapePresenter, OpeningTakesInAnotherCopysEntries) {
    MemoryTapeFile file;
    TapeBook mine(file);
    TapeBook other(file);
    other.Add(Entry(0, 60));
    RecordingView view(TapeForm());
    TapePresenter presenter(view, mine);
    presenter.Load();
    EXPECT_EQ(view.State("TapeList").entries.size(), 1u);
}

TEST(TapePresenter, CopyPutsTheSelectedEntriesOrAllOneALine) {
    Fixture f({Entry(0, 60), Entry(1, 120), Entry(2, 180)});
    f.presenter->Click("TapeCopy");
    EXPECT_EQ(f.view->Clipboard(),
              f.Line(Entry(0, 60)) + "\n" + f.Line(Entry(1, 120)) + "\n" + f.Line(Entry(2, 180)));
    f.view->Select("TapeList", {0, 2});
    f.presenter->Click("TapeCopy");
    EXPECT_EQ(f.view->Clipboard(), f.Line(Entry(0, 60)) + "\n" + f.Line(Entry(2, 180)));
    EXPECT_EQ(f.view->Beeps(), 0);

    Fixture empty;
    empty.presenter->Click("TapeCopy");
    EXPECT_EQ(empty.view->Clipboard(), "");
    EXPECT_EQ(empty.view->Beeps(), 1);
}

TEST(TapePresenter, SelectAllSelectsEveryRow) {
    Fixture f({Entry(0, 60), Entry(1, 120), Entry(2, 180)});
    f.presenter->Click("TapeSelectAll");
    EXPECT_EQ(f.view->SelectedEntries("TapeList"), (std::vector{0, 1, 2}));
}

TEST(TapePresenter, DeleteTakesTheSelectedEntriesFromTheTapeAndItsFile) {
    Fixture f({Entry(0, 60), Entry(1, 120), Entry(2, 180), Entry(3, 240)});
    f.presenter->Click("TapeDelete");
    EXPECT_EQ(f.view->Beeps(), 1);  // nothing selected
    EXPECT_EQ(f.Rows().size(), 4u);

    // More than one entry is asked for first, and Cancel keeps them.
    f.view->Select("TapeList", {1, 2});
    f.view->AnswerConfirm(false);
    f.presenter->Click("TapeDelete");
    const RecordedBox asked{BoxIcon::Question, "Tape",
                            "Delete the 2 selected entries from the Tape?"};
    EXPECT_EQ(f.view->TakeBoxes(), std::vector{asked});
    EXPECT_EQ(f.Rows().size(), 4u);
    f.view->AnswerConfirm(true);
    f.presenter->Click("TapeDelete");
    EXPECT_EQ(f.view->TakeBoxes(), std::vector{asked});
    EXPECT_EQ(f.Rows(), (std::vector{f.Line(Entry(0, 60)), f.Line(Entry(3, 240))}));
    EXPECT_EQ(OnFile(f.file), (std::vector{Entry(0, 60), Entry(3, 240)}));
    EXPECT_TRUE(f.view->SelectedEntries("TapeList").empty());
    // The list stays where the deleted rows were.
    EXPECT_EQ(f.view->State("TapeList").shown, 1);
    EXPECT_EQ(f.view->Text("TapeTotal"), "Total: 0:05:00; 0.083333333 Hrs; 5 Min; 300 Sec");

    // One entry goes without a question.
    f.view->Select("TapeList", {0});
    f.presenter->Click("TapeDelete");
    EXPECT_TRUE(f.view->TakeBoxes().empty());
    EXPECT_EQ(f.Rows(), std::vector{f.Line(Entry(3, 240))});

    // Deleting the first row keeps the list at the top; the next change
    // brings the newest entry into view again.
    Fixture top({Entry(0, 60), Entry(1, 60), Entry(2, 60), Entry(3, 60), Entry(4, 60)});
    top.view->Select("TapeList", {0});
    top.presenter->Click("TapeDelete");
    EXPECT_EQ(top.view->State("TapeList").shown, 0);
    top.book->Add(Entry(5, 60));
    EXPECT_EQ(top.view->State("TapeList").shown, 4);

    // Of two results in one second, deleting one leaves its twin
    // unselected.
    Fixture twins({Entry(0, 60), Entry(1, 60), Entry(1, 60), Entry(2, 60)});
    twins.view->Select("TapeList", {1});
    twins.presenter->Click("TapeDelete");
    EXPECT_EQ(twins.Rows().size(), 3u);
    EXPECT_TRUE(twins.view->SelectedEntries("TapeList").empty());
}

// A tape file spoilt while the window is open is found as Clear or Undo
// writes, and told of then.
TEST(TapePresenter, ClearAndUndoTellOfAFileFoundDamaged) {
    const RecordedBox cleared{BoxIcon::Question, "Tape", std::string(Text(TextId::ClearTape))};
    for (const bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "undo" : "clear");
        Fixture f({Entry(0, 60), Entry(1, 60)});
        f.view->AnswerConfirm(true);
        if (undo) {
            f.view->Select("TapeList", {0});
            f.presenter->Click("TapeDelete");
        }
        f.file.SetBytes("damaged\r\n");
        f.presenter->Click(undo ? "TapeUndo" : "TapeClear");
        std::vector<RecordedBox> boxes = f.view->TakeBoxes();
        if (!undo) {
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.front(), cleared);
            boxes.erase(boxes.begin());
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(boxes[0].title, "Tape");
        EXPECT_NE(boxes[0].text.find("damaged-"), std::string::npos) << boxes[0].text;
    }
}

// Undo, and Ctrl+Z, bring back what the last Delete or Clear took, once;
// with nothing to bring back it beeps.
TEST(TapePresenter, UndoBringsBackTheLastDeleteOrClear) {
    const std::vector<TapeEntry> entries = {Entry(0, 60), Entry(1, 120), Entry(2, 180)};
    Fixture f(entries);
    f.presenter->Click("TapeUndo");
    EXPECT_EQ(f.view->Beeps(), 1);
    f.view->Select("TapeList", {1});
    f.presenter->Click("TapeDelete");
    f.presenter->Click("TapeUndo");
    EXPECT_EQ(OnFile(f.file), entries);
    EXPECT_EQ(f.Rows().size(), 3u);
    f.presenter->Click("TapeUndo");
    EXPECT_EQ(f.view->Beeps(), 2);

    f.view->AnswerConfirm(true);
    f.presenter->Click("TapeClear");
    EXPECT_TRUE(f.Rows().empty());
    f.presenter->Click("TapeUndo");
    EXPECT_EQ(OnFile(f.file), entries);
    EXPECT_EQ(f.Rows().size(), 3u);
    EXPECT_EQ(f.view->Beeps(), 2);
}

TEST(TapePresenter, ClearAsksFirst) {
    Fixture f({Entry(0, 60), Entry(1, 120)});
    f.view->AnswerConfirm(false);
    f.presenter->Click("TapeClear");
    const RecordedBox asked{BoxIcon::Question, "Tape", std::string(Text(TextId::ClearTape))};
    EXPECT_EQ(f.view->TakeBoxes(), std::vector{asked});
    EXPECT_EQ(f.Rows().size(), 2u);
    EXPECT_EQ(OnFile(f.file).size(), 2u);

    f.view->AnswerConfirm(true);
    f.presenter->Click("TapeClear");
    EXPECT_EQ(f.view->TakeBoxes(), std::vector{asked});
    EXPECT_TRUE(f.Rows().empty());
    EXPECT_TRUE(OnFile(f.file).empty());
    EXPECT_EQ(f.view->Text("TapeAverage"), "Average: no entries");
    EXPECT_EQ(f.view->State("TapeAverage").spoken, "Average: no entries");

    // Nothing to clear: no question, a beep.
    f.presenter->Click("TapeClear");
    EXPECT_TRUE(f.view->TakeBoxes().empty());
    EXPECT_EQ(f.view->Beeps(), 1);
}

// The second type is for this computer's spreadsheet: where its decimal
// separator is a comma, ";" between the fields.
TEST(TapePresenter, SaveAsForTheSpreadsheetTakesTheLocalesSeparators) {
    const std::vector<TapeEntry> entries = {Entry(0, 5400.5), Entry(1, 120)};
    for (const std::string separator : {",", "."}) {
        Fixture f(entries, separator);
        f.view->AnswerSavePath("/home/user/week.csv", 1);
        f.presenter->Click("TapeSave");
        EXPECT_EQ(f.file.Saved().at("/home/user/week.csv"),
                  SpreadsheetCsv(entries, separator == "," ? ";" : ",", separator))
            << separator;
    }
}

TEST(TapePresenter, SaveAsWritesTheWholeTapeWhereTheUserChose) {
    Fixture f({Entry(0, 60), Entry(1, 120)});
    f.view->Select("TapeList", {0});
    f.view->AnswerSavePath("");
    f.presenter->Click("TapeSave");
    EXPECT_TRUE(f.file.Saved().empty());
    EXPECT_EQ(f.view->Log().back(),
              "AskSavePath Save Tape As tape.csv [CSV *.csv] [CSV for this computer's spreadsheet "
              "*.csv]");

    f.view->AnswerSavePath("/home/user/week.csv");
    f.presenter->Click("TapeSave");
    EXPECT_EQ(f.file.Saved().at("/home/user/week.csv"),
              TapeCsv(std::vector{Entry(0, 60), Entry(1, 120)}));
    EXPECT_TRUE(f.view->TakeBoxes().empty());

    // A name without an extension gets ".csv"; one with its own keeps it.
    f.view->AnswerSavePath("/home/user/week");
    f.presenter->Click("TapeSave");
    EXPECT_TRUE(f.file.Saved().contains("/home/user/week.csv"));
    f.view->AnswerSavePath("/home/user.d/week.txt");
    f.presenter->Click("TapeSave");
    EXPECT_TRUE(f.file.Saved().contains("/home/user.d/week.txt"));
    f.view->AnswerSavePath("/home/user.d/week");
    f.presenter->Click("TapeSave");
    EXPECT_TRUE(f.file.Saved().contains("/home/user.d/week.csv"));
    f.view->AnswerSavePath("/home/user./week");
    f.presenter->Click("TapeSave");
    EXPECT_TRUE(f.file.Saved().contains("/home/user./week.csv"));
    // A name that begins with its point has it.
    f.view->AnswerSavePath("/home/user/.week");
    f.presenter->Click("TapeSave");
    EXPECT_TRUE(f.file.Saved().contains("/home/user/.week"));

    f.view->AnswerSavePath("/home/user/week.csv");
    f.file.FailWrites(true);
    f.presenter->Click("TapeSave");
    EXPECT_EQ(f.view->TakeBoxes(),
              (std::vector<RecordedBox>{{BoxIcon::Warning, "Tape",
                                         "The Tape could not be saved as:\n/home/user/week.csv"}}));
}

TEST(TapePresenter, TheNoticeSaysWhenTheOldestWentOrNothingWasSaved) {
    Fixture f({Entry(0, 1), Entry(1, 1), Entry(2, 1)}, ".", 3);
    EXPECT_FALSE(f.view->Visible("TapeNotice"));
    f.book->Add(Entry(3, 1));
    EXPECT_TRUE(f.view->Visible("TapeNotice"));
    const std::string archived =
        "The Tape keeps the newest 100000 entries; the oldest were moved to an archive file "
        "beside it.";
    EXPECT_EQ(f.view->Text("TapeNotice"), archived);
    EXPECT_EQ(f.Rows().size(), 2u);

    f.file.HoldLockElsewhere(true);
    f.view->Select("TapeList", {0});
    f.presenter->Click("TapeDelete");
    EXPECT_EQ(f.view->Text("TapeNotice"),
              archived +
                  " The Tape's file is in use by another program; the latest changes are kept "
                  "and saved as soon as it is free.");
    f.file.HoldLockElsewhere(false);
    f.file.FailWrites(true);
    f.book->Add(Entry(4, 1));
    EXPECT_EQ(f.view->Text("TapeNotice"),
              archived +
                  " The latest changes could not be saved yet; they are kept and saved as soon as "
                  "the file can be written.");
    f.file.FailWrites(false);
    f.view->AnswerConfirm(true);
    f.presenter->Click("TapeClear");
    EXPECT_FALSE(f.view->Visible("TapeNotice"));

    MemoryTapeFile nowhere;
    nowhere.SetNoFolder();
    TapeBook inMemory(nowhere);
    RecordingView view(TapeForm());
    TapePresenter presenter(view, inMemory);
    presenter.Load();
    EXPECT_TRUE(view.Visible("TapeNotice"));
    EXPECT_EQ(view.Text("TapeNotice"),
              "The Tape is kept in memory only: nothing is saved while the program runs.");
}

// The box about a file that could not be read comes once, as the window
// that meets it first loads; Main tells it.
TEST(TapePresenter, TellsOfAnUnreadableFileOnce) {
    MemoryTapeFile file;
    file.SetBytes("not a tape");
    TapeBook book(file);
    RecordingView mainView(MainForm());
    NoDesktop desktop;
    WindowSet windows(desktop);
    MemorySettings settings;
    MainPresenter main(mainView, windows, book, settings);
    RecordingView first(TapeForm());
    TapePresenter presenter(first, book);
    presenter.Load();
    const std::vector<RecordedBox> boxes = mainView.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(boxes[0].title, "Tape");
    EXPECT_EQ(boxes[0].text,
              "Some lines of the Tape's file could not be read and were left out:\n"
              "line 1: not the Tape's heading row\n"
              "The file as it was is kept, unchanged, as:\n"
              "/memory/tempovex/tape.csv.damaged-20240501T120000Z");
    EXPECT_TRUE(first.TakeBoxes().empty());
    RecordingView second(TapeForm());
    TapePresenter again(second, book);
    again.Load();
    EXPECT_TRUE(mainView.TakeBoxes().empty());
}

TEST(TapePresenter, TellsTheNoticeItselfOnceMainHasClosed) {
    MemoryTapeFile file;
    TapeBook book(file);
    RecordingView tapeView(TapeForm());
    {
        RecordingView mainView(MainForm());
        NoDesktop desktop;
        WindowSet windows(desktop);
        MemorySettings settings;
        MainPresenter main(mainView, windows, book, settings);
        main.Load();
    }
    TapePresenter presenter(tapeView, book);
    presenter.Load();
    book.Add(Entry(0, 1));
    // The file is damaged under the running program; the next change finds
    // it and keeps it aside.
    file.SetBytes("not a tape");
    book.Add(Entry(1, 2));
    const std::vector<RecordedBox> boxes = tapeView.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Tape");
    EXPECT_NE(boxes[0].text.find("could not be read"), std::string::npos) << boxes[0].text;
    // Told is told: the next change has nothing to tell again.
    book.Add(Entry(2, 3));
    EXPECT_TRUE(tapeView.TakeBoxes().empty());
}

struct RaisingDesktop : Desktop {
    int raised = 0;
    void Build(WindowId) override {}
    void Raise(WindowId) override { ++raised; }
    void Quit() override {}
};

// "Use In Calculator", a double click or Enter on a row: the one selected
// entry's result goes into Main's first set as a paste of it would, and
// Main comes to the front; anything else is a beep and changes nothing.
TEST(TapePresenter, UsesTheSelectedResultInTheCalculator) {
    struct UseCase {
        std::vector<int> selected;
        std::vector<std::string> set;  // Display(0..2) afterwards
        const char* refused = nullptr;
        int beeps = 0;
    };
    const std::vector<std::string> before = {"7", "8", "9"};
    const UseCase cases[] = {
        {{0}, {"2", "15", "30"}},
        // The seconds rounded to what their field holds.
        {{1}, {"0", "0", "12.34568"}},
        {{2}, {"999", "59", "59"}},
        {{3}, before, "In Excess Of 999 Hours"},
        {{4}, before, "In Excess Of 999 Hours"},
        {{}, before, nullptr, 1},
        {{0, 1}, before, nullptr, 1},
    };
    for (const UseCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.selected));
        MemoryTapeFile file;
        TapeBook book(file);
        for (const double result : {8130.0, 12.3456789, 3599999.0, 3600000.0, 1e20})
            book.Add({kStart, "entry", result});
        RecordingView mainView(MainForm());
        RaisingDesktop desktop;
        WindowSet windows(desktop);
        windows.Open(WindowId::Main);
        MemorySettings settings;
        MainPresenter main(mainView, windows, book, settings);
        main.Load();
        for (int i = 0; i < 3; ++i) mainView.Type(kDisplayNames[i], before[i]);
        RecordingView tapeView(TapeForm());
        TapePresenter presenter(tapeView, book);
        presenter.Load();
        tapeView.Select("TapeList", c.selected);

        presenter.Click("TapeUseInCalculator");
        EXPECT_EQ((std::vector{mainView.Text("Display(0)"), mainView.Text("Display(1)"),
                               mainView.Text("Display(2)")}),
                  c.set);
        std::vector<RecordedBox> boxes;
        if (c.refused) boxes.push_back({BoxIcon::Warning, "Reminder", c.refused});
        EXPECT_EQ(mainView.TakeBoxes(), boxes);
        EXPECT_EQ(tapeView.Beeps(), c.beeps);
        EXPECT_EQ(desktop.raised, c.beeps == 0 ? 1 : 0);
        if (c.beeps == 0) {
            EXPECT_EQ(mainView.Focused(), "Display(0)");
        }
    }
}

// With Main gone no calculator takes the result.
TEST(TapePresenter, UsingAResultBeepsOnceMainHasClosed) {
    Fixture f({Entry(0, 5400)});
    f.view->Select("TapeList", {0});
    f.presenter->Click("TapeUseInCalculator");
    EXPECT_EQ(f.view->Beeps(), 1);
}

TEST(TapePresenter, StopsListeningOnceGone) {
    MemoryTapeFile file;
    TapeBook book(file);
    {
        RecordingView view(TapeForm());
        TapePresenter presenter(view, book);
        presenter.Load();
    }
    book.Add(Entry(0, 1));  // no window left to tell
    EXPECT_EQ(book.Entries().size(), 1u);

    // The list lets go of the rows of a presenter that has gone.
    RecordingView view(TapeForm());
    {
        TapePresenter presenter(view, book);
        presenter.Load();
        ASSERT_EQ(view.State("TapeList").entries.size(), 1u);
    }
    EXPECT_TRUE(view.State("TapeList").entries.empty());
}

}  // namespace
}  // namespace tempovex
