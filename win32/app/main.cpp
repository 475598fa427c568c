// Tempovex for Windows: Main first; the program ends when its last window
// closes. With the options of the command line (tempovex --eval ...) it
// answers its shell instead and ends, with no window.
// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on

#include <optional>

#include "core/common/language_choice.h"
#include "core/common/window_set.h"
#include "win32/app/shell_run.h"
#include "win32/app/win32_desktop.h"
#include "win32/common/message_loop.h"
#include "win32/platform/registry_settings.h"
#include "win32/platform/system_languages.h"
#include "win32/platform/win32_system.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    // Before any text is made, the command line's too: the Tape's notices
    // are written as it starts.
    tempovex::SetCurrentLanguage(
        tempovex::LanguageOfRun(tempovex::RegistrySettings().Read(tempovex::kLanguageSetting),
                                tempovex::SystemLanguages()));
    if (const std::optional<int> code = tempovex::RunFromShell(tempovex::ShellProgram::Windows)) {
        return *code;
    }
    // The screen reader's names and descriptions are set through COM.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);

    int code = 0;
    {
        tempovex::Win32System system;
        tempovex::Win32Desktop desktop(system);
        desktop.windows().Open(tempovex::WindowId::Main);
        code = tempovex::RunMessageLoop();
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return code;
}
