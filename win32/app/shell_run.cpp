#include "win32/app/shell_run.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/command_line.h"
#include "core/common/texts.h"
#include "core/tape/tape_book.h"
#include "win32/app/console_streams.h"
#include "win32/common/wide_text.h"
#include "win32/platform/tape_file.h"

namespace tempovex {

namespace {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(Utf8(words[i]));
    LocalFree(words);
    return arguments;
}

}  // namespace

std::optional<int> RunFromShell(ShellProgram program) {
    const std::vector<std::string> words = Arguments();
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    CommandLine command = ReadCommandLine(arguments);
    if (command.action == CommandLine::Action::Windows) {
        if (program == ShellProgram::Windows) return std::nullopt;
        command.action = CommandLine::Action::Usage;
        command.problem = Text(TextId::CommandNoValue);
    }

    const ShellHandles handles = FindShellHandles(program == ShellProgram::Windows);
    HandleInput inputBuffer(handles.input);
    HandleOutput outputBuffer(handles.output);
    HandleOutput errorBuffer(handles.error);
    std::istream in(&inputBuffer);
    std::ostream out(&outputBuffer);
    std::ostream err(&errorBuffer);

    // The Tape the windows keep, in the same file and through the same
    // book, so a running copy sees the entries come in.
    std::unique_ptr<Win32TapeFile> file;
    std::unique_ptr<TapeBook> tape;
    if (command.action == CommandLine::Action::Eval && command.tape) {
        file = std::make_unique<Win32TapeFile>();
        tape = std::make_unique<TapeBook>(*file, kTapeLimit, TapeStart::Now);
    }
    const int code = RunCommandLine(command, in, out, err, tape.get());
    out.flush();
    err.flush();
    return code;
}

}  // namespace tempovex
