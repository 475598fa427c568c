// tempovexc.exe: Tempovex's command line as a console program, for the
// shells where a windows program's output does not reach them (it takes
// the same options as tempovex.exe: tempovexc --eval "1:30 + 45m").
#include "core/common/language_choice.h"
#include "win32/app/shell_run.h"
#include "win32/platform/registry_settings.h"
#include "win32/platform/system_languages.h"

int wmain() {
    // The language tempovex.exe would speak: --help and the messages in it.
    tempovex::SetCurrentLanguage(
        tempovex::LanguageOfRun(tempovex::RegistrySettings().Read(tempovex::kLanguageSetting),
                                tempovex::SystemLanguages()));
    return tempovex::RunFromShell(tempovex::ShellProgram::Console).value_or(0);
}
