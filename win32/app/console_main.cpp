// tempovexc.exe: Tempovex's command line as a console program, for the
// shells where a windows program's output does not reach them (it takes
// the same options as tempovex.exe: tempovexc --eval "1:30 + 45m").
#include "win32/app/shell_run.h"

int wmain() {
    return tempovex::RunFromShell(tempovex::ShellProgram::Console).value_or(0);
}
