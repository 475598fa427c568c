/*
 * Turns the program's arguments into a CommandLine and carries it out on the given streams.
 * ReadCommandLine comes first and writes nothing: a bad argument becomes a Usage action that holds
 * its message. RunCommandLine then acts on the result, passing each expression to EvaluateOne,
 * which writes a value or an error and may add an entry to the tape. The exit code is settled only
 * after the tape has been flushed.
 */
#include "core/app/command_line.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "core/common/texts.h"
#include "core/common/version.h"
#include "core/tape/expression_entry.h"

namespace tempovex {

namespace {

std::optional<ValueForm> FormNamed(std::string_view name) {
    if (name == "hms") return ValueForm::Hms;
    if (name == "hours") return ValueForm::Hours;
    if (name == "minutes") return ValueForm::Minutes;
    if (name == "seconds") return ValueForm::Seconds;
    if (name == "all") return ValueForm::All;
    return std::nullopt;
}

// Starts from a fresh CommandLine, so nothing read from earlier arguments is left in a usage
// error.
CommandLine Usage(TextId problem, std::string_view what) {
    CommandLine usage;
    usage.action = CommandLine::Action::Usage;
    usage.problem = Format(problem, {what});
    return usage;
}

// "--eval=1:30" or "--eval" "1:30": the value of an option that takes one,
// from the argument itself or the next one; nothing when it has none.
std::optional<std::string_view> OptionValue(std::span<const std::string_view> arguments,
                                            std::size_t& at, std::string_view option) {
    const std::string_view argument = arguments[at];
    // The size check keeps the index inside the argument. For --eval, 6 characters long,
    // "--eval=1:30" has its '=' at index 6 and gives "1:30" from index 7; "--eval=" gives an empty
    // value, which is not the same as none.
    if (argument.size() > option.size() && argument[option.size()] == '=') {
        return argument.substr(option.size() + 1);
    }
    if (at + 1 >= arguments.size()) return std::nullopt;
    // Moves the caller's index on, so that its loop does not read the value as an option. The
    // value is taken even when it starts with dashes: "--eval --tape" makes "--tape" the
    // expression.
    return arguments[++at];
}

// The option an argument names: "--eval=x" names --eval.
std::string_view OptionName(std::string_view argument) {
    // Without an '=' find returns npos, and substr then gives the whole argument.
    return argument.substr(0, argument.find('='));
}

void WriteValue(std::ostream& out, const Evaluation& value, ValueForm form) {
    out << ValueLines(value, form);
    out.flush();
}

// One expression: its value on out and, for --tape, on the Tape; its error
// on err. False for an error.
bool EvaluateOne(std::string_view expression, const CommandLine& command, std::ostream& out,
                 std::ostream& err, TapeBook* tape) {
    const std::variant<Evaluation, ExpressionError> outcome = EvaluateExpression(expression);
    if (const auto* error = std::get_if<ExpressionError>(&outcome)) {
        err << ErrorLine(*error) << '\n';
        err.flush();
        return false;
    }
    const Evaluation& value = std::get<Evaluation>(outcome);
    WriteValue(out, value, command.form);
    if (!command.tape || !tape) return true;
    std::variant<TapeEntry, OffTape> entry = ExpressionEntry(expression, value, tape->Now());
    // An expression that cannot go on the tape is reported on err but still counts as a success,
    // as its value has already been written.
    if (auto* off = std::get_if<OffTape>(&entry)) {
        err << Format(TextId::CommandOffTape, {TrimmedExpression(expression), Text(off->why)})
            << '\n';
        err.flush();
    } else {
        tape->Add(std::move(std::get<TapeEntry>(entry)));
    }
    return true;
}

void TellNotices(TapeBook& tape, std::ostream& err) {
    // Takes notices one by one until there are none. It runs before the first expression and again
    // after the flush, so later notices are told too.
    while (const std::optional<std::string> notice = tape.TakeNotice()) {
        err << *notice << '\n';
    }
    err.flush();
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
    bool ours = false;
    for (std::string_view argument : arguments) {
        // One such argument makes the whole line ours, and a stray word beside it is then an
        // unknown option. With none, the command goes back with its defaults.
        if (argument.starts_with("--") || argument == "-h") ours = true;
    }
    CommandLine command;
    if (!ours) return command;

    bool eval = false;
    bool help = false;
    bool version = false;
    bool format = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        const std::string_view name = OptionName(argument);
        if (name == "--eval") {
            if (eval) return Usage(TextId::CommandTwice, name);
            const std::optional<std::string_view> value = OptionValue(arguments, at, name);
            if (!value) return Usage(TextId::CommandNoValue, name);
            command.expression = std::string(*value);
            eval = true;
        } else if (name == "--format") {
            if (format) return Usage(TextId::CommandTwice, name);
            const std::optional<std::string_view> value = OptionValue(arguments, at, name);
            if (!value) return Usage(TextId::CommandNeedsValue, name);
            const std::optional<ValueForm> form = FormNamed(*value);
            if (!form) return Usage(TextId::CommandUnknownForm, *value);
            command.form = *form;
            format = true;
        } else if (argument == "--tape") {
            if (command.tape) return Usage(TextId::CommandTwice, argument);
            command.tape = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            return Usage(TextId::CommandUnknownOption, argument);
        }
    }
    // Help goes before version and version before eval, in whatever order they were given. A usage
    // error found in the loop has already returned, so it goes before all three.
    if (help) {
        command.action = CommandLine::Action::Help;
    } else if (version) {
        command.action = CommandLine::Action::Version;
    } else if (eval) {
        command.action = CommandLine::Action::Eval;
    } else {
        // Only --format and --tape can lead here, as the other accepted options set a flag tested
        // above. When both were given, --format is named.
        return Usage(TextId::CommandNeedsEval, format ? "--format" : "--tape");
    }
    return command;
}

std::string ValueLines(const Evaluation& value, ValueForm form) {
    // A plain number has just one text, so hms, hours, minutes and seconds all print the same
    // line.
    if (!value.isDuration) {
        if (form != ValueForm::All) return value.text + '\n';
        return Format(TextId::CommandNumberLine, {value.text}) + '\n';
    }
    switch (form) {
        case ValueForm::Hms:
            return value.text + '\n';
        case ValueForm::Hours:
            return value.hours + '\n';
        case ValueForm::Minutes:
            return value.minutes + '\n';
        case ValueForm::Seconds:
            return value.seconds + '\n';
        case ValueForm::All:
            break;
    }
    std::string lines = Format(TextId::CommandHmsLine, {value.text});
    lines += '\n';
    lines += Format(TextId::CommandHoursLine, {value.hours});
    lines += '\n';
    lines += Format(TextId::CommandMinutesLine, {value.minutes});
    lines += '\n';
    lines += Format(TextId::CommandSecondsLine, {value.seconds});
    lines += '\n';
    return lines;
}

int RunCommandLine(const CommandLine& command, std::istream& in, std::ostream& out,
                   std::ostream& err, TapeBook* tape) {
    switch (command.action) {
        case CommandLine::Action::Windows:
            return kExitDone;
        case CommandLine::Action::Help:
            out << Text(TextId::CommandHelp) << '\n' << Text(TextId::CommandUsage);
            out.flush();
            return kExitDone;
        case CommandLine::Action::Version:
            out << Format(TextId::CommandVersion, {kVersion}) << '\n';
            out.flush();
            return kExitDone;
        case CommandLine::Action::Usage:
            err << command.problem << '\n' << Text(TextId::CommandUsage);
            err.flush();
            return kExitUsage;
        case CommandLine::Action::Eval:
            break;
    }

    // Without --tape a tape the caller passed is left alone: no notices taken, no entries added,
    // no flush.
    if (!command.tape) tape = nullptr;
    if (tape) TellNotices(*tape, err);
    bool failed = false;
    if (!command.FromInput()) {
        failed = !EvaluateOne(command.expression, command, out, err, tape);
    } else {
        std::string line;
        bool first = true;
        while (std::getline(in, line)) {
            // A file saved on Windows may start with a byte order mark and
            // end its lines with CR LF.
            if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
            first = false;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank lines give neither a value nor an error. The test follows the removal of the
            // mark and the CR, so a line holding only those is skipped as well.
            if (TrimmedExpression(line).empty()) continue;
            // A bad line does not stop the reading; the later ones are still evaluated, and the
            // failure shows in the exit code.
            if (!EvaluateOne(line, command, out, err, tape)) failed = true;
        }
    }
    if (tape) {
        // Flushed before the last notices are taken, so that any the flush raises are told. The
        // result is kept until they are out.
        const bool kept = tape->Flush();
        TellNotices(*tape, err);
        // A lost tape fails the run even when every expression had a value, while unsaved entries
        // bring only a message and leave the exit code as it was. At most one of the two messages
        // is written.
        if (!kept || tape->Stopped()) {
            err << Text(TextId::CommandTapeLost) << '\n';
            failed = true;
        } else if (tape->Unsaved()) {
            err << Text(TextId::CommandTapeNotSaved) << '\n';
        }
        err.flush();
    }
    return failed ? kExitFailed : kExitDone;
}

}  // namespace tempovex
