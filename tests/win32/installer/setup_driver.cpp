// Clicks through the installer or the uninstaller as a user does, page by
// page with the Next button (Next, I Agree, Install, Finish, Uninstall,
// Close), under wine on the tests' X screen:
//   setup_driver.exe install SETUP.exe LICENCE_OUT.txt
//       writes the licence page's text to LICENCE_OUT.txt; on the last page
//       ticks the desktop shortcut and leaves the program unstarted;
//   setup_driver.exe uninstall UNINSTALL.exe yes|no
//       answers the question about the Tape.
// Each page is printed by its Next button's caption, each box by its text.
// A box other than the Tape question is closed and fails the run, as does a
// licence page or a desktop shortcut box that never shows.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring TextOf(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

bool Contains(const std::wstring& text, const wchar_t* part) {
    return text.find(part) != std::wstring::npos;
}

// The installer's windows are dialogs whose title starts with the program's
// name: the wizard, and any box it shows.
std::vector<HWND> SetupWindows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            if (IsWindowVisible(window) && ClassOf(window) == L"#32770" &&
                TextOf(window).rfind(L"Tempovex", 0) == 0) {
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The wizard holds its page as a child dialog; a box holds none.
HWND PageOf(HWND window) {
    return FindWindowExW(window, nullptr, L"#32770", nullptr);
}

HWND ChildWith(HWND parent, const wchar_t* windowClass, const wchar_t* part) {
    struct Search {
        const wchar_t* windowClass;
        const wchar_t* part;
        HWND found = nullptr;
    } search{windowClass, part};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (Contains(ClassOf(child), s->windowClass) && Contains(TextOf(child), s->part)) {
                s->found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void SetTicked(HWND box, bool ticked) {
    if ((SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != ticked) {
        SendMessageW(box, BM_CLICK, 0, 0);
    }
}

struct Run {
    bool install = true;
    std::wstring licenceOut;
    bool removeTape = false;
    bool sawLicence = false;
    bool sawDesktopBox = false;
    bool sawTapeQuestion = false;
    bool unexpectedBox = false;
};

void AnswerBox(HWND box, Run& run) {
    const HWND text = GetDlgItem(box, 0xFFFF);
    const std::wstring said = text ? TextOf(text) : std::wstring();
    std::printf("box: %s\n", Utf8(said).c_str());
    if (!run.install && Contains(said, L"Tape")) {
        run.sawTapeQuestion = true;
        PostMessageW(box, WM_COMMAND, run.removeTape ? IDYES : IDNO, 0);
        return;
    }
    run.unexpectedBox = true;
    for (int button : {IDNO, IDCANCEL, IDOK}) {
        if (GetDlgItem(box, button)) {
            PostMessageW(box, WM_COMMAND, button, 0);
            return;
        }
    }
}

void ReadPage(HWND page, const std::wstring& next, Run& run) {
    if (HWND licence = ChildWith(page, L"RichEdit", L"")) {
        run.sawLicence = true;
        std::wstring text = TextOf(licence);
        FILE* out = _wfopen(run.licenceOut.c_str(), L"wb");
        if (out) {
            const std::string bytes = Utf8(text);
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
    }
    if (next == L"&Finish") {
        if (HWND desktop = ChildWith(page, L"Button", L"desktop")) {
            run.sawDesktopBox = true;
            SetTicked(desktop, true);
            std::printf("ticked: %s\n", Utf8(TextOf(desktop)).c_str());
        }
        if (HWND start = ChildWith(page, L"Button", L"Start")) SetTicked(start, false);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fputs(
            "usage: setup_driver install SETUP.exe LICENCE_OUT | uninstall UNINSTALL.exe "
            "yes|no\n",
            stderr);
        return 2;
    }
    Run run;
    run.install = std::wstring(argv[1]) == L"install";
    if (run.install) {
        run.licenceOut = argv[3];
    } else {
        run.removeTape = std::wstring(argv[3]) == L"yes";
    }
    std::wstring command = L"\"" + std::wstring(argv[2]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start the program (%lu)\n", GetLastError());
        return 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    // The uninstaller hands over to a copy of itself, so the windows are
    // followed, not the process.
    bool shown = false;
    HWND clicked = nullptr;
    for (int tick = 0; tick < 1200; ++tick, Sleep(100)) {
        HWND wizard = nullptr;
        for (HWND window : SetupWindows()) {
            if (PageOf(window)) {
                wizard = window;
            } else {
                AnswerBox(window, run);
            }
        }
        if (!wizard) {
            if (shown) break;
            continue;
        }
        shown = true;
        HWND page = PageOf(wizard);
        HWND next = GetDlgItem(wizard, IDOK);
        if (page == clicked || !next || !IsWindowVisible(next) || !IsWindowEnabled(next)) continue;
        Sleep(300);  // the page's controls are filled in after it shows
        const std::wstring caption = TextOf(next);
        std::printf("page: %s\n", Utf8(caption).c_str());
        ReadPage(page, caption, run);
        PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(next));
        clicked = page;
    }
    std::fflush(stdout);
    bool ok = shown && !run.unexpectedBox && !SetupWindows().size();
    if (!shown) std::fputs("no window of the program showed\n", stderr);
    if (run.unexpectedBox) std::fputs("a box nobody expected showed\n", stderr);
    if (run.install) {
        if (!run.sawLicence) std::fputs("no licence page\n", stderr);
        if (!run.sawDesktopBox) std::fputs("no desktop shortcut box on the last page\n", stderr);
        ok = ok && run.sawLicence && run.sawDesktopBox;
    } else {
        if (!run.sawTapeQuestion) std::fputs("no question about the Tape\n", stderr);
        ok = ok && run.sawTapeQuestion;
    }
    return ok ? 0 : 1;
}
