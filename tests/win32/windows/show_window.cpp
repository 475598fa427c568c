// Shows one window for real and saves its picture: the screenshots of the
// Win32 build, and a developer's way to look at a window under wine.
//   win32_show_window Main|Date|Information|frmAbout|StdMil|Tape|Help [actions...] --grab out.png
// Actions, applied in order once the window is shown:
//   --type Name=text   type text into the field Name
//   --click Name       click the button, option or check box Name
//   --enter Name       press Enter in the field Name
//   --choose Name      choose the menu entry Name
//   --select Name=i    make entry i current in the list Name
//   --dpi N            lay the window out as on a screen of N DPI
// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/common/language_choice.h"
#include "core/common/window_set.h"
#include "core/platform/memory_system.h"
#include "tests/win32/windows/support/screenshot.h"
#include "tests/win32/windows/support/window_driver.h"
#include "win32/app/win32_desktop.h"
#include "win32/common/wide_text.h"
#include "win32/platform/system_languages.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

bool IdOf(std::string_view name, WindowId& id) {
    const std::pair<std::string_view, WindowId> ids[] = {{"Main", WindowId::Main},
                                                         {"Date", WindowId::Date},
                                                         {"Information", WindowId::Information},
                                                         {"frmAbout", WindowId::About},
                                                         {"StdMil", WindowId::StdMil},
                                                         {"Tape", WindowId::Tape},
                                                         {"Help", WindowId::Help}};
    for (const auto& [n, i] : ids) {
        if (n == name) {
            id = i;
            return true;
        }
    }
    return false;
}

void Settle() {
    for (int i = 0; i < 20; ++i) {
        Pump();
        Sleep(25);
    }
}

}  // namespace

int main(int argc, char** argv) {
    WindowId id{};
    if (argc < 2 || !IdOf(argv[1], id)) {
        std::fprintf(stderr, "usage: win32_show_window WindowName [actions] --grab file.png\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    // In the user's UI language, as the program would speak it.
    SetCurrentLanguage(ChooseLanguage(SystemLanguages()));
    int status = 0;
    {
        MemorySystem system;
        FreshFolder data;
        Win32Desktop desktop(
            system, [] {}, data.Path());
        desktop.windows().Open(id);
        FormWindow* window = desktop.Window(id);
        HWND shown = window->Handle();
        Settle();
        std::string grab;
        for (int i = 2; i + 1 < argc; i += 2) {
            const std::string action = argv[i];
            const std::string value = argv[i + 1];
            const std::size_t equals = value.find('=');
            const std::string target = value.substr(0, equals);
            const std::string rest = equals == std::string::npos ? "" : value.substr(equals + 1);
            if (action == "--grab") {
                grab = value;
            } else if (action == "--type") {
                Type(Find(shown, target), rest);
            } else if (action == "--click") {
                Click(Find(shown, target));
            } else if (action == "--enter") {
                SetFocus(Find(shown, target));
                Press(Find(shown, target), VK_RETURN);
            } else if (action == "--choose") {
                Choose(shown, window->EntryCommand(value));
            } else if (action == "--select") {
                SendMessageW(Find(shown, target), CB_SETCURSEL, std::stoul(rest), 0);
            } else if (action == "--dpi") {
                RECT r{};
                GetWindowRect(shown, &r);
                SendMessageW(shown, WM_DPICHANGED, MAKEWPARAM(std::stoi(value), std::stoi(value)),
                             reinterpret_cast<LPARAM>(&r));
            } else {
                std::fprintf(stderr, "unknown action %s\n", action.c_str());
                return 2;
            }
            Pump();
        }
        // No focus rectangle, caret or hovered button in the picture.
        SetFocus(nullptr);
        SetCursorPos(0, 0);
        Settle();
        if (!grab.empty()) {
            int colours = 0;
            if (!SaveScreenshot(shown, Wide(grab), &colours)) {
                std::fprintf(stderr, "could not save %s\n", grab.c_str());
                status = 1;
            } else if (colours < 8) {
                std::fprintf(stderr, "%s is blank: %d colours\n", grab.c_str(), colours);
                status = 1;
            }
        }
    }
    CoUninitialize();
    return status;
}
