// tempovex.exe and tempovexc.exe run from a shell: the command line read
// before any window exists, and what it asks run on the shell's streams.
#pragma once

#include <optional>

namespace tempovex {

enum class ShellProgram {
    // tempovex.exe, a windows program: no options open the windows; its
    // output reaches the shell that started it through that shell's
    // console or through the handles it redirected.
    Windows,
    // tempovexc.exe, a console program: without options it says how it is
    // used.
    Console,
};

// The exit status where the command line asked for a run from the shell;
// nothing where the windows are to open.
std::optional<int> RunFromShell(ShellProgram program);

}  // namespace tempovex
