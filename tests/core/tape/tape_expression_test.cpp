// The Tape window's expression field through a recording window, on a Tape
// whose file is in memory: Enter puts the value in the result line and on
// the Tape, an error in the result line with the caret where it went wrong,
// and Up and Down walk through what was entered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/common/texts.h"
#include "core/duration/expression.h"
#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_entry.h"
#include "core/tape/tape_form.h"
#include "core/tape/tape_presenter.h"
#include "tests/core/support/recording_view.h"

namespace tempovex {
namespace {

using testing::RecordingView;

constexpr std::int64_t kNow = 1714564800;  // 2024-05-01T12:00:00Z

struct Fixture {
    explicit Fixture(std::string separator = ".") {
        file.SetNow(kNow);
        book = std::make_unique<TapeBook>(file);
        view = std::make_unique<RecordingView>(TapeForm(), std::move(separator));
        presenter = std::make_unique<TapePresenter>(*view, *book);
        presenter->Load();
        view->Focus(kTapeExpression);
    }
    // The user types the expression into the field and presses Enter.
    void Enter(std::string_view expression) {
        view->Type(kTapeExpression, expression);
        presenter->Click(kTapeExpressionEnter);
    }
    std::string Field() const { return view->Text(kTapeExpression); }
    std::string Result() const { return view->Text(kTapeExpressionResult); }

    MemoryTapeFile file;
    std::unique_ptr<TapeBook> book;
    std::unique_ptr<RecordingView> view;
    std::unique_ptr<TapePresenter> presenter;
};

TEST(TapeExpression, ADurationGoesOnTheTapeInEveryForm) {
    Fixture f;
    EXPECT_EQ(f.Result(), "");
    f.Enter("  1:30 + 45m ");
    EXPECT_EQ(f.Result(), "= 2:15:00; 2.25 Hrs; 135 Min; 8100 Sec");
    const std::vector<TapeEntry> expected = {{kNow, "1:30 + 45m = 2:15:00", 8100}};
    EXPECT_EQ(f.book->Entries(), expected);
    ASSERT_TRUE(f.file.Bytes());
    EXPECT_EQ(ReadTapeCsv(*f.file.Bytes()).entries, expected);
    // The list and the figures show it as any other result.
    EXPECT_EQ(f.view->State(kTapeList).entries,
              (std::vector<std::string>{EntryLine(expected[0], ".")}));
    EXPECT_EQ(f.view->Text(kTapeTotal), "Total: 2:15:00; 2.25 Hrs; 135 Min; 8100 Sec");
    EXPECT_EQ(f.view->TakeAnnouncements(),
              (std::vector<std::string>{"Result 2 hours 15 minutes 0 seconds"}));
    // And a screen reader that comes back to the line hears the same.
    EXPECT_EQ(f.view->State(kTapeExpressionResult).spoken, "Result 2 hours 15 minutes 0 seconds");
    // Ready for the next one.
    EXPECT_EQ(f.Field(), "");
    EXPECT_TRUE(f.view->TakeBoxes().empty());
    EXPECT_EQ(f.view->Beeps(), 0);

    // Beyond a day, and with a fraction of a second, as the rows show them.
    f.Enter("(22:00 to 6:30) * 5");
    EXPECT_EQ(f.Result(), "= 42:30:00; 1 day 18:30:00; 42.5 Hrs; 2550 Min; 153000 Sec");
    f.Enter("1s / 3");
    EXPECT_EQ(f.Result(),
              "= 0:00:00.3333333; 9.2593E-05 Hrs; 0.005555556 Min; 0.3333333 Sec (0 whole)");
    ASSERT_EQ(f.book->Entries().size(), 3u);
    EXPECT_EQ(f.book->Entries()[2].operation, "1s / 3 = 0:00:00.333333");
    EXPECT_DOUBLE_EQ(f.book->Entries()[2].result, 1.0 / 3);
}

TEST(TapeExpression, ANumberOrADurationBelowZeroIsShownButNotAdded) {
    struct Case {
        std::string_view expression;
        std::string separator;
        std::string result;
        std::string spoken;
    };
    const Case cases[] = {
        {"1:30 / 4:00", ".", "= 0.375 (a number, not a duration: not added to the Tape)",
         "Result 0.375, a number, not a duration: not added to the Tape"},
        {"1:30 / 4:00", ",", "= 0,375 (a number, not a duration: not added to the Tape)",
         "Result 0,375, a number, not a duration: not added to the Tape"},
        {"1:00 - 2:30", ".",
         "= -1:30:00; -1.5 Hrs; -90 Min; -5400 Sec (below zero: not added to the Tape)",
         "Result minus 1 hour 30 minutes 0 seconds, below zero: not added to the Tape"},
        {"1s - 2.5s", ",",
         "= -0:00:01,5; -0,000417 Hrs; -0,025 Min; -1,5 Sec (below zero: not added to the "
         "Tape)",
         "Result minus 0 hours 0 minutes 1,5 seconds, below zero: not added to the Tape"},
    };
    for (const Case& c : cases) {
        Fixture f(c.separator);
        f.Enter(c.expression);
        EXPECT_EQ(f.Result(), c.result) << c.expression;
        EXPECT_EQ(f.view->TakeAnnouncements(), (std::vector<std::string>{c.spoken}))
            << c.expression;
        EXPECT_EQ(f.view->State(kTapeExpressionResult).spoken, c.spoken) << c.expression;
        EXPECT_TRUE(f.book->Entries().empty()) << c.expression;
        EXPECT_FALSE(f.file.Bytes()) << c.expression;
        EXPECT_TRUE(f.view->TakeBoxes().empty()) << c.expression;
    }
}

TEST(TapeExpression, AnErrorShowsInTheResultLineWithTheCaretWhereItWentWrong) {
    struct Case {
        std::string_view expression;
        int caret;  // before the character at fault, from 0
    };
    const Case cases[] = {
        {"1:30 + 5", 5},
        // Ended too early: the caret at the end.
        {"1:30 +", 6},
        {"1:30 + 45q", 9},
        // Characters, not bytes: "−" is three bytes of UTF-8.
        {"1h \xE2\x88\x92 2h + 5", 8},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.book->Add({kNow, "before", 60});
        f.Enter("1h");
        f.view->TakeAnnouncements();
        f.Enter(c.expression);
        const auto outcome = EvaluateExpression(c.expression);
        ASSERT_TRUE(std::holds_alternative<ExpressionError>(outcome)) << c.expression;
        const std::string line = ErrorLine(std::get<ExpressionError>(outcome));
        EXPECT_EQ(f.Result(), line) << c.expression;
        EXPECT_EQ(f.Field(), c.expression);
        EXPECT_EQ(f.view->State(kTapeExpression).caret, c.caret) << line;
        EXPECT_EQ(f.view->Focused(), kTapeExpression);
        EXPECT_EQ(f.view->TakeAnnouncements(), (std::vector<std::string>{line}));
        EXPECT_EQ(f.view->State(kTapeExpressionResult).spoken, line);
        // No box, and the Tape as it was.
        EXPECT_TRUE(f.view->TakeBoxes().empty()) << c.expression;
        EXPECT_EQ(f.book->Entries().size(), 2u) << c.expression;
    }
}

TEST(TapeExpression, EnterOnABlankFieldBeeps) {
    Fixture f;
    f.Enter("1h");
    f.Enter("   ");
    EXPECT_EQ(f.view->Beeps(), 1);
    EXPECT_EQ(f.Result(), "");
    EXPECT_EQ(f.book->Entries().size(), 1u);
    // Nothing to walk back to but "1h".
    f.presenter->Click(kTapeExpressionUp);
    EXPECT_EQ(f.Field(), "1h");
    f.presenter->Click(kTapeExpressionUp);
    EXPECT_EQ(f.Field(), "1h");
}

TEST(TapeExpression, UpAndDownWalkThroughWhatWasEnteredAsAShellDoes) {
    Fixture f;
    // Up and Down with nothing entered yet leave the field alone.
    f.view->Type(kTapeExpression, "1:");
    f.presenter->Click(kTapeExpressionUp);
    f.presenter->Click(kTapeExpressionDown);
    EXPECT_EQ(f.Field(), "1:");

    f.Enter("1h");
    f.Enter("1:30 + 5");  // an error is kept too
    f.Enter("2h");
    f.Enter("2h");  // the same twice in a row, once
    f.view->Type(kTapeExpression, "3h +");
    const auto up = [&] {
        f.presenter->Click(kTapeExpressionUp);
        return f.Field();
    };
    const auto down = [&] {
        f.presenter->Click(kTapeExpressionDown);
        return f.Field();
    };
    EXPECT_EQ(up(), "2h");
    EXPECT_EQ(f.view->State(kTapeExpression).caret, 2);  // at the end
    EXPECT_EQ(up(), "1:30 + 5");
    EXPECT_EQ(up(), "1h");
    EXPECT_EQ(up(), "1h");
    EXPECT_EQ(down(), "1:30 + 5");
    EXPECT_EQ(down(), "2h");
    // Past the newest: what was being typed.
    EXPECT_EQ(down(), "3h +");
    EXPECT_EQ(down(), "3h +");

    // Entering one from the history makes it the newest, and the walk
    // starts from there again.
    up();
    up();
    EXPECT_EQ(up(), "1h");
    f.presenter->Click(kTapeExpressionEnter);
    EXPECT_EQ(f.Result(), "= 1:00:00; 1 Hrs; 60 Min; 3600 Sec");
    EXPECT_EQ(f.Field(), "");
    EXPECT_EQ(up(), "1h");
    EXPECT_EQ(up(), "2h");
    EXPECT_EQ(down(), "1h");
    EXPECT_EQ(down(), "");
}

}  // namespace
}  // namespace tempovex
