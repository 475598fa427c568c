// The program run from a shell: `tempovex --eval "1:30 + 45m"` prints the
// value of an expression and ends, with no window and no display. The
// front ends read their arguments with ReadCommandLine before anything of a
// window exists, and run what it asks with RunCommandLine on their own
// standard streams and, for --tape, the program's lasting Tape.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "core/duration/expression.h"
#include "core/tape/tape_book.h"

namespace tempovex {

// How --format writes a value.
enum class ValueForm { Hms, Hours, Minutes, Seconds, All };

struct CommandLine {
    enum class Action {
        Windows,  // no option of the command line: the windows open as usual
        Eval,     // --eval
        Help,     // --help
        Version,  // --version
        Usage,    // options that make no sense: the usage, and status 2
    };
    Action action = Action::Windows;
    // --eval's expression; read from the standard input, one a line, where
    // it is "-".
    std::string expression;
    ValueForm form = ValueForm::Hms;
    // --tape: each result goes on the Tape too.
    bool tape = false;
    // For Usage: what was wrong, a line for the standard error.
    std::string problem;

    bool FromInput() const { return expression == "-"; }
    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// The exit statuses of a run from a shell.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // an expression had an error, or the Tape could not be kept
inline constexpr int kExitUsage = 2;

// The arguments after the program's name. Nothing that begins with "--"
// leaves the windows to open as usual (and the toolkit its own options);
// with one, every argument is one of the command line's: "--eval EXPR"
// (or "--eval=EXPR"; the word after --eval is the expression whatever it
// begins with), "--format FORM", "--tape", "--help" (or "-h"), "--version".
CommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// Runs what the command line asks and gives the exit status: the help or
// the version on out; the usage on err for Usage; for Eval each value on
// out, one line each (four labelled ones for --format all), each error on
// err (ErrorLine). From the standard input, each line is one expression
// (blank lines are passed over) and the run goes on after an error. tape
// is the Tape for --tape, opened by the caller; what it has to tell goes
// to err.
int RunCommandLine(const CommandLine& command, std::istream& in, std::ostream& out,
                   std::ostream& err, TapeBook* tape = nullptr);

// The lines a value is written as, each ending in a line feed.
std::string ValueLines(const Evaluation& value, ValueForm form);

}  // namespace tempovex
