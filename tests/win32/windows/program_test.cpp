// tempovex.exe itself: started as a user starts it, its main window found by
// name from outside, driven through its messages, ended by closing its last
// window; and what it carries: its version, icon and manifest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/main_form.h"
#include "core/common/version.h"
#include "win32/common/control_names.h"
#include "win32/common/form_window.h"
#include "win32/common/resources.h"
#include "win32/common/wide_text.h"

namespace tempovex {
namespace {

// The program beside this test, or the one TEMPOVEX_PROGRAM names (an
// installed copy).
std::wstring ProgramPath() {
    wchar_t named[MAX_PATH]{};
    if (GetEnvironmentVariableW(L"TEMPOVEX_PROGRAM", named, MAX_PATH)) return named;
    wchar_t own[MAX_PATH]{};
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    std::wstring path(own);
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + L"tempovex.exe";
}

struct Search {
    DWORD process;
    std::string name;
    HWND found = nullptr;
};

BOOL CALLBACK Compare(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || WindowName(window) != search->name) return TRUE;
    search->found = window;
    return FALSE;
}

HWND WaitForWindow(DWORD process, const std::string& name) {
    for (int i = 0; i < 400; ++i) {
        Search search{process, name};
        EnumWindows(Compare, reinterpret_cast<LPARAM>(&search));
        if (search.found && IsWindowVisible(search.found)) return search.found;
        Sleep(25);
    }
    return nullptr;
}

std::string TextOf(HWND window) {
    wchar_t text[256]{};
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return Utf8(text);
}

// Ends the program if a test stops before it has ended it.
struct Started {
    PROCESS_INFORMATION process{};
    ~Started() {
        if (!process.hProcess) return;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process.hProcess, 99);
        }
        CloseHandle(process.hProcess);
    }
};

TEST(Program, StartsWithMainAndEndsWithItsLastWindow) {
    std::wstring command = L"\"" + ProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    Started started;
    PROCESS_INFORMATION& process = started.process;
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    CloseHandle(process.hThread);
    HWND main = WaitForWindow(process.dwProcessId, "Main");
    ASSERT_TRUE(main);
    EXPECT_EQ(TextOf(main), kApplicationTitle);

    // Driven from outside by the controls' names.
    HWND hours = FindNamedChild(main, "Display(0)");
    ASSERT_TRUE(hours);
    SendMessageW(hours, WM_CHAR, L'4', 1);
    SendMessageW(FindNamedChild(main, "Command1"), BM_CLICK, 0, 0);
    SendMessageW(FindNamedChild(main, "Command5"), BM_CLICK, 0, 0);
    EXPECT_EQ(TextOf(FindNamedChild(main, "Display(6)")), "4");

    // Wine keeps a program's menus to itself, so File, Exit is tested in
    // the window tests; here the close box ends the last window.
    PostMessageW(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
}

// The list's pixels as the screen shows them, row by row.
std::vector<COLORREF> Pixels(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    MapWindowPoints(control, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    std::vector<COLORREF> pixels(static_cast<std::size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ was = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    SelectObject(copy, was);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    GetDIBits(copy, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The command of the menu entry of that name in Main's menus.
UINT MainCommand(std::string_view name) {
    UINT command = FormWindow::kFirstEntryCommand;
    for (const Menu& menu : MainForm().menus) {
        for (const MenuEntry& entry : menu.entries) {
            if (entry.name == name) return command;
            ++command;
        }
    }
    return 0;
}

// The Tape's list at its end, made taller from outside as the system's
// sizing does it: it scrolls back to fill its new rows, and what it shows
// is what it shows when drawn afresh, no row left as it was drawn before.
TEST(Program, TheTapeGrownFromOutsideShowsItsRowsAfresh) {
    std::wstring command = L"\"" + ProgramPath() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    Started started;
    PROCESS_INFORMATION& process = started.process;
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    CloseHandle(process.hThread);
    HWND main = WaitForWindow(process.dwProcessId, "Main");
    ASSERT_TRUE(main);
    HWND hours = FindNamedChild(main, "Display(0)");
    for (int i = 1; i <= 60; ++i) {
        const std::wstring text = std::to_wstring(i);
        SendMessageW(hours, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageW(FindNamedChild(main, "Command1"), BM_CLICK, 0, 0);
        SendMessageW(FindNamedChild(main, "Command5"), BM_CLICK, 0, 0);
    }
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(MainCommand("TapeItem"), 0), 0);
    HWND tape = WaitForWindow(process.dwProcessId, "Tape");
    ASSERT_TRUE(tape);
    HWND list = FindNamedChild(tape, "TapeList");
    ASSERT_TRUE(list);
    Sleep(500);
    SetWindowPos(tape, nullptr, 40, 40, 700, 900, SWP_NOZORDER);
    Sleep(500);
    const std::vector<COLORREF> grown = Pixels(list);
    InvalidateRect(list, nullptr, TRUE);
    Sleep(500);
    EXPECT_TRUE(grown == Pixels(list)) << "rows drawn before the list scrolled still show";

    PostMessageW(main, WM_CLOSE, 0, 0);
    PostMessageW(tape, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
}

TEST(Program, CarriesItsVersionIconAndManifest) {
    const std::wstring path = ProgramPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
    auto value = [&](const wchar_t* name) {
        wchar_t* text = nullptr;
        UINT length = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length)) {
            return std::string();
        }
        return Utf8(std::wstring_view(text, length ? length - 1 : 0));
    };
    EXPECT_EQ(value(L"ProductName"), "Tempovex");
    EXPECT_EQ(value(L"FileVersion"), kVersion);
    EXPECT_EQ(value(L"OriginalFilename"), "tempovex.exe");

    HMODULE program = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(program);
    EXPECT_TRUE(FindResourceW(program, MAKEINTRESOURCEW(kProgramIcon), RT_GROUP_ICON));
    HRSRC manifest = FindResourceW(program, MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_TRUE(manifest);
    const auto* text = static_cast<const char*>(LockResource(LoadResource(program, manifest)));
    const std::string xml(text, SizeofResource(program, manifest));
    EXPECT_NE(xml.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(xml.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    FreeLibrary(program);
}

}  // namespace
}  // namespace tempovex
