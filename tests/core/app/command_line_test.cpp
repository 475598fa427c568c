// tempovex --eval through string streams: which options mean what, what
// goes to the standard output and error with which exit status, one
// expression or a line each from the input, and --tape on a Tape whose file
// is in memory.
#include "core/app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/common/texts.h"
#include "core/common/version.h"
#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_csv.h"

namespace tempovex {
namespace {

constexpr std::int64_t kNow = 1714564800;  // 2024-05-01T12:00:00Z

// Lets a test write its arguments as a braced list. The program's own name is not among them: the
// first element is already an option.
CommandLine Read(std::vector<std::string_view> arguments) {
    return ReadCommandLine(arguments);
}

// What a run leaves behind, with the two streams kept apart so that a test can tell that a message
// went to one and not to the other.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Reads the arguments and runs them in one go, as a whole call of the program. The tape may stay
// null for runs that put nothing on it; the tests that do hand in a book of their own.
Outcome RunWith(std::vector<std::string_view> arguments, std::string input = {},
                TapeBook* tape = nullptr) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    run.code = RunCommandLine(Read(std::move(arguments)), in, out, err, tape);
    run.out = out.str();
    run.err = err.str();
    return run;
}

TEST(CommandLine, OptionsSayWhatToDo) {
    struct Case {
        const char* name;
        std::vector<std::string_view> arguments;
        CommandLine::Action action;
        std::string expression;
        // Rows that leave out the last two fields expect the defaults: hms when no --format is
        // given, and no Tape.
        ValueForm form = ValueForm::Hms;
        bool tape = false;
    };
    using A = CommandLine::Action;
    const Case cases[] = {
        {"no options", {}, A::Windows, ""},
        // The toolkit's own options stay the toolkit's.
        {"the toolkit's", {"-platform", "offscreen"}, A::Windows, ""},
        {"eval", {"--eval", "1:30 + 45m"}, A::Eval, "1:30 + 45m"},
        {"eval=", {"--eval=1:30"}, A::Eval, "1:30"},
        {"eval= empty", {"--eval="}, A::Eval, ""},
        // The word after --eval is the expression, a leading minus too.
        {"negative", {"--eval", "-1:30 + 2h"}, A::Eval, "-1:30 + 2h"},
        {"an option's name", {"--eval", "--tape"}, A::Eval, "--tape"},
        {"the input", {"--eval", "-"}, A::Eval, "-"},
        {"format", {"--format", "hours", "--eval", "1h"}, A::Eval, "1h", ValueForm::Hours},
        {"format=", {"--eval", "1h", "--format=all"}, A::Eval, "1h", ValueForm::All},
        {"minutes", {"--eval", "1h", "--format", "minutes"}, A::Eval, "1h", ValueForm::Minutes},
        {"seconds", {"--eval", "1h", "--format", "seconds"}, A::Eval, "1h", ValueForm::Seconds},
        {"hms", {"--eval", "1h", "--format", "hms"}, A::Eval, "1h", ValueForm::Hms},
        {"tape", {"--tape", "--eval", "1h"}, A::Eval, "1h", ValueForm::Hms, true},
        {"help", {"--help"}, A::Help, ""},
        {"-h", {"-h"}, A::Help, ""},
        {"help wins", {"--eval", "1h", "--help"}, A::Help, "1h"},
        {"version", {"--version"}, A::Version, ""},
    };
    for (const Case& c : cases) {
        const CommandLine command = Read(c.arguments);
        EXPECT_EQ(command.action, c.action) << c.name;
        // The expression is kept whatever the action turns out to be: with --help after --eval 1h
        // the action is Help and the expression still "1h".
        EXPECT_EQ(command.expression, c.expression) << c.name;
        EXPECT_EQ(command.form, c.form) << c.name;
        EXPECT_EQ(command.tape, c.tape) << c.name;
        // An empty problem is the sign of a good command line, so a row that is refused shows up
        // here too.
        EXPECT_TRUE(command.problem.empty()) << c.name;
    }
}

TEST(CommandLine, OptionsThatMakeNoSenseSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string problem;
    };
    // A repeated option is refused rather than settled by the last one, even when the two are
    // spelled alike. --tape and --format are refused without --eval, since they only say what to
    // do with its value.
    const Case cases[] = {
        {{"--bogus"}, "tempovex: unknown option --bogus"},
        {{"--eval", "1h", "stray"}, "tempovex: unknown option stray"},
        {{"--eval", "1h", "-x"}, "tempovex: unknown option -x"},
        {{"--eval"}, "tempovex: --eval takes an expression: --eval \"1:30 + 45m\""},
        {{"--eval", "1h", "--eval", "2h"}, "tempovex: --eval is given more than once"},
        {{"--eval", "1h", "--format"}, "tempovex: --format needs a value"},
        {{"--eval", "1h", "--format", "weeks"},
         "tempovex: unknown form weeks: hms, hours, minutes, seconds or all"},
        {{"--eval", "1h", "--format=hms", "--format=all"},
         "tempovex: --format is given more than once"},
        {{"--eval", "1h", "--tape", "--tape"}, "tempovex: --tape is given more than once"},
        {{"--tape"}, "tempovex: --tape goes with --eval"},
        {{"--format", "all"}, "tempovex: --format goes with --eval"},
    };
    for (const Case& c : cases) {
        const CommandLine command = Read(c.arguments);
        EXPECT_EQ(command.action, CommandLine::Action::Usage) << c.problem;
        EXPECT_EQ(command.problem, c.problem);
        // The usage follows on the standard error, and nothing is run.
        const Outcome run = RunWith(c.arguments);
        EXPECT_EQ(run.code, kExitUsage) << c.problem;
        EXPECT_EQ(run.out, "") << c.problem;
        // Compared as a whole, so the problem comes first on a line of its own, the usage follows,
        // and nothing else is written.
        EXPECT_EQ(run.err, c.problem + "\n" + std::string(Text(TextId::CommandUsage)));
    }
}

TEST(CommandLine, HelpAndVersionGoToTheStandardOutput) {
    const Outcome help = RunWith({"--help"});
    EXPECT_EQ(help.code, kExitDone);
    EXPECT_NE(help.out.find("--eval EXPRESSION"), std::string::npos);
    // The same usage text that a refused command line puts on the standard error, here on the
    // standard output because it was asked for.
    EXPECT_NE(help.out.find(Text(TextId::CommandUsage)), std::string::npos);
    EXPECT_EQ(help.err, "");

    const Outcome version = RunWith({"--version"});
    EXPECT_EQ(version.code, kExitDone);
    EXPECT_EQ(version.out, "Tempovex " + std::string(kVersion) + "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLine, PrintsTheValueInTheFormAskedFor) {
    struct Case {
        std::string_view expression;
        std::string_view form;
        std::string out;
    };
    // 1:30 + 45m is 90 + 45 = 135 minutes, which is 2.25 hours or 8100 seconds. 1:00 - 2:30 is 60
    // - 150 = -90 minutes, so a value below zero is printed with a single minus in front. A
    // duration divided by a duration has no unit: 90 / 240 = 0.375.
    const Case cases[] = {
        {"1:30 + 45m", "hms", "2:15:00\n"},
        {"1:30 + 45m", "hours", "2.25\n"},
        {"1:30 + 45m", "minutes", "135\n"},
        {"1:30 + 45m", "seconds", "8100\n"},
        {"1:30 + 45m", "all", "hms: 2:15:00\nhours: 2.25\nminutes: 135\nseconds: 8100\n"},
        {"1:00 - 2:30", "all", "hms: -1:30:00\nhours: -1.5\nminutes: -90\nseconds: -5400\n"},
        // A plain number is itself in every form; all labels it once.
        {"1:30 / 4:00", "hms", "0.375\n"},
        {"1:30 / 4:00", "hours", "0.375\n"},
        {"1:30 / 4:00", "all", "number: 0.375\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunWith({"--eval", c.expression, "--format", c.form});
        EXPECT_EQ(run.code, kExitDone) << c.expression << " " << c.form;
        EXPECT_EQ(run.out, c.out) << c.expression << " " << c.form;
        EXPECT_EQ(run.err, "") << c.expression << " " << c.form;
    }
}

TEST(CommandLine, AnErrorGoesToTheStandardErrorWithStatusOne) {
    const Outcome run = RunWith({"--eval", "1:30 + 5"});
    EXPECT_EQ(run.code, kExitFailed);
    EXPECT_EQ(run.out, "");
    // The expected message comes from evaluating the same expression directly, so the test ties
    // the command to the evaluator's words without repeating them.
    const auto outcome = EvaluateExpression("1:30 + 5");
    // Stops the test here if the evaluation succeeded, because std::get on the wrong alternative
    // would throw.
    ASSERT_TRUE(std::holds_alternative<ExpressionError>(outcome));
    EXPECT_EQ(run.err, ErrorLine(std::get<ExpressionError>(outcome)) + "\n");
    // Counted from one, character 6 of "1:30 + 5" is the plus sign.
    EXPECT_TRUE(run.err.starts_with("error at 6: ")) << run.err;

    // An empty expression given as an argument is an error, unlike a blank line from the input,
    // which is passed over.
    EXPECT_EQ(RunWith({"--eval", ""}).code, kExitFailed);
}

TEST(CommandLine, FromTheInputEachLineIsOneExpressionAndAnErrorDoesNotStopTheRest) {
    // A byte order mark, CR LF line ends, a blank line, an error, and a
    // last line without its line end.
    const Outcome run = RunWith({"--eval", "-"},
                                "\xEF\xBB\xBF"
                                "1:30 + 45m\r\n\r\n  \n1:30 + 5\n2h / 4\n8h / 2h");
    // One bad line is enough for the failing status, although three other lines gave a value.
    EXPECT_EQ(run.code, kExitFailed);
    // The values are 1:30 + 45m, then 2h / 4 as a duration of half an hour, then 8h / 2h as the
    // plain number 4. Neither the blank line nor the one of spaces leaves an empty line here.
    EXPECT_EQ(run.out, "2:15:00\n0:30:00\n4\n");
    // The position is counted within the line at fault, not from the start of the whole input.
    EXPECT_TRUE(run.err.starts_with("error at 6: ")) << run.err;
    // One line end means one message, so the blank lines are not reported as errors.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);

    const Outcome good = RunWith({"--eval", "-", "--format", "minutes"}, "1h\n2h\n");
    EXPECT_EQ(good.code, kExitDone);
    EXPECT_EQ(good.out, "60\n120\n");
    EXPECT_EQ(good.err, "");

    // No input at all is no error: there is nothing to print and nothing failed.
    const Outcome none = RunWith({"--eval", "-"}, "");
    EXPECT_EQ(none.code, kExitDone);
    EXPECT_EQ(none.out, "");
}

TEST(CommandLine, TapeAddsEachDurationAsTheWindowWould) {
    MemoryTapeFile file;
    // Fixes the clock, so that the time stamped on the new entries can be compared exactly.
    file.SetNow(kNow);
    TapeBook book(file);
    const Outcome run = RunWith({"--eval", "-", "--tape"},
                                "1:30 + 45m\n1:30 / 4:00\n1:00 - 2:30\n1:30 +\n 8h / 3 \n", &book);
    EXPECT_EQ(run.code, kExitFailed);
    // Four values for five lines: "1:30 +" lacks its right side and prints nothing here, and that
    // error alone makes the run fail.
    EXPECT_EQ(run.out, "2:15:00\n0.375\n-1:30:00\n2:40:00\n");
    // What is not a duration of zero or more is printed but kept off the
    // Tape, and the standard error says so.
    EXPECT_NE(run.err.find("tempovex: 1:30 / 4:00: a number, not a duration: not added to the "
                           "Tape\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("tempovex: 1:00 - 2:30: below zero: not added to the Tape\n"),
              std::string::npos)
        << run.err;
    // Two of the four values go on the Tape, each as expression, equals sign and result, with its
    // length in seconds: 8h / 3 is 28800 / 3 = 9600. The spaces around that last line of the input
    // are gone from the entry.
    const std::vector<TapeEntry> expected = {{kNow, "1:30 + 45m = 2:15:00", 8100},
                                             {kNow, "8h / 3 = 2:40:00", 9600}};
    EXPECT_EQ(book.Entries(), expected);
    // Guards the dereference on the next line, and requires that the file has been written at all.
    ASSERT_TRUE(file.Bytes());
    // Reads the file back, so the entries are known to be kept there and not only held by the
    // book.
    EXPECT_EQ(ReadTapeCsv(*file.Bytes()).entries, expected);

    // Without --tape nothing goes on it.
    EXPECT_EQ(RunWith({"--eval", "1h"}, {}, &book).code, kExitDone);
    // The book was handed in all the same, so it is the missing option that leaves the count at
    // two.
    EXPECT_EQ(book.Entries().size(), 2u);
}

TEST(CommandLine, ATapeThatCannotBeKeptFailsTheRun) {
    MemoryTapeFile file;
    file.SetNoFolder();
    TapeBook book(file);
    const Outcome run = RunWith({"--eval", "1h", "--tape"}, {}, &book);
    // The evaluation itself succeeds and its value is still printed; the failing status comes from
    // the Tape alone.
    EXPECT_EQ(run.code, kExitFailed);
    EXPECT_EQ(run.out, "1:00:00\n");
    // The book's own notice says why, then the run says it failed.
    EXPECT_NE(run.err.find(Text(TextId::TapeNoFolder)), std::string::npos) << run.err;
    // The run's own line has to be the last one, after the notice of the book.
    EXPECT_TRUE(run.err.ends_with(std::string(Text(TextId::CommandTapeLost)) + "\n")) << run.err;
}

}  // namespace
}  // namespace tempovex
