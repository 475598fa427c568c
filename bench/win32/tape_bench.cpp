// The Tape benchmark for the Windows build, under wine: what a big Tape
// costs, for the tapes of bench/tape_driver/bench_tape.h, each measured
// beside an empty tape. First tempovex.exe itself, started again and again
// with the tape in %APPDATA%\Tempovex\tape.csv:
//   first_paint   start to the first visible, painted window, its queue idle
//   rss           its working set once settled (KiB)
// then Main built in this process on a tape folder of its own, as the
// program builds it:
//   press_closed  "=" until every window's pending paint has run, the Tape
//                 window closed
//   open_tape     Options > Tape until the Tape window has painted
//   press_open    "=" as above, the Tape window open
//   rss_open      the working set with the Tape window open, settled (KiB)
//   boxes         message boxes that came up and were closed at once
//   win32_tape_bench ROUNDS PRESSES OPENS BUDGET_MS TEMPOVEX.exe
// prints "ENTRIES big|empty FIGURE VALUE" lines (bench/tape_table.awk makes
// the table). Each in-process figure stops after PRESSES (or OPENS)
// samples, or after BUDGET_MS once it has three. A benchmark: it reports,
// never fails on a figure.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <psapi.h>
#include <shlobj.h>
// clang-format on

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/tape_driver/bench_tape.h"
#include "core/common/window_set.h"
#include "tests/win32/support/files.h"
#include "tests/win32/windows/support/box_watcher.h"
#include "tests/win32/windows/support/window_driver.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/app/win32_desktop.h"
#include "win32/common/wide_text.h"
#include "win32/platform/win32_system.h"

namespace {

using namespace tempovex;
using namespace tempovex::testing;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr DWORD kSettleMs = 1000;
constexpr double kStartLimitMs = 60000;

struct Tape {
    std::size_t entries;
    bool big;
};

void Print(const Tape& tape, const char* figure, double value) {
    std::printf("%zu %s %s %.3f\n", tape.entries, tape.big ? "big" : "empty", figure, value);
    std::fflush(stdout);
}

bool WriteFile(const std::wstring& path, const std::string& bytes) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

double WorkingSetKiB(HANDLE process) {
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (!GetProcessMemoryInfo(process, &memory, sizeof memory)) return -1;
    return static_cast<double>(memory.WorkingSetSize) / 1024.0;
}

// The program's own tape folder, %APPDATA%\Tempovex, as it finds it.
std::wstring ProgramTapeFolder() {
    PWSTR known = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known)) && known) {
        folder = known;
    }
    CoTaskMemFree(known);
    return folder.empty() ? folder : folder + L"\\Tempovex";
}

struct Search {
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK Compare(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window) || GetWindow(window, GW_OWNER)) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

struct Start {
    double ms = -1;
    double kib = -1;
};

// One start of the program, as win32_start_watch times it, and its working
// set once settled; then it is closed as a user closes it.
Start StartOnce(const std::wstring& program) {
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const Clock::time_point start = Clock::now();
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "could not start %ls\n", program.c_str());
        return {};
    }
    Start run;
    while (MsSince(start) < kStartLimitMs) {
        Search search{process.dwProcessId};
        EnumWindows(Compare, reinterpret_cast<LPARAM>(&search));
        // Painted: the window has been shown and its queue has gone idle.
        if (search.found && WaitForInputIdle(process.hProcess, 0) == 0) {
            run.ms = MsSince(start);
            Sleep(kSettleMs);
            run.kib = WorkingSetKiB(process.hProcess);
            PostMessageW(search.found, WM_CLOSE, 0, 0);
            break;
        }
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) break;
        Sleep(1);
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

// Handles messages for a while, untimed, so that what one step left
// behind settles before the next.
void Settle(DWORD ms) {
    const Clock::time_point start = Clock::now();
    while (MsSince(start) < ms) {
        Pump();
        Sleep(1);
    }
}

// Every paint still pending in the window and its controls, now.
void PaintNow(HWND window) {
    if (window) RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

class Driver {
  public:
    Driver(Tape tape, const std::string& folder, int presses, int opens, double budgetMs)
        : tape_(tape),
          presses_(presses),
          opens_(opens),
          budgetMs_(budgetMs),
          desktop_(
              system_, [] {}, folder) {}

    void Run() {
        desktop_.windows().Open(WindowId::Main);
        Pump();
        main_ =
            desktop_.Window(WindowId::Main) ? desktop_.Window(WindowId::Main)->Handle() : nullptr;
        if (!main_) {
            std::fprintf(stderr, "Main did not open\n");
            return;
        }
        Settle(300);
        // The first press of each kind loads what it first needs; uncounted.
        Press(false);
        Repeat("press_closed", presses_, [this] { return Press(false); });
        Repeat("open_tape", opens_, [this] {
            const double ms = OpenTape();
            CloseTape();
            return ms;
        });
        if (OpenTape() >= 0) {
            Settle(kSettleMs);
            Print(tape_, "rss_open", WorkingSetKiB(GetCurrentProcess()));
            Press(true);
            Repeat("press_open", presses_, [this] { return Press(true); });
        }
        Print(tape_, "boxes", static_cast<double>(Boxes().Take().size()));
        desktop_.Quit();
        Pump();
    }

  private:
    HWND TapeWindow() const {
        const FormWindow* tape = desktop_.Window(WindowId::Tape);
        return tape ? tape->Handle() : nullptr;
    }

    // One "=" on 1:30:00 + 0:45:30 with empty result fields, from the click
    // until the result fields (and the Tape window, when it is open) have
    // painted; -1 when the result did not come.
    double Press(bool tapeOpen) {
        Do(main_, {"Command6", "Display(0):1", "Display(1):30", "Display(2):0", "Command1",
                   "Display(3):0", "Display(4):45", "Display(5):30"});
        Settle(30);
        HWND equals = Find(main_, "Command5");
        const Clock::time_point start = Clock::now();
        SendMessageW(equals, BM_CLICK, 0, 0);
        Pump();
        PaintNow(main_);
        if (tapeOpen) PaintNow(TapeWindow());
        GdiFlush();
        const double ms = MsSince(start);
        if (Text(Find(main_, "Display(8)")) != "30") {
            std::fprintf(stderr, "the result did not show\n");
            return -1;
        }
        return ms;
    }

    double OpenTape() {
        const UINT command = desktop_.Window(WindowId::Main)->EntryCommand("TapeItem");
        Settle(30);
        const Clock::time_point start = Clock::now();
        Choose(main_, command);
        HWND tape = TapeWindow();
        PaintNow(tape);
        GdiFlush();
        const double ms = MsSince(start);
        if (!tape || !IsWindowVisible(tape)) {
            std::fprintf(stderr, "the Tape window did not open\n");
            return -1;
        }
        return ms;
    }

    void CloseTape() {
        if (HWND tape = TapeWindow()) SendMessageW(tape, WM_CLOSE, 0, 0);
        Settle(100);
    }

    void Repeat(const char* figure, int most, const std::function<double()>& once) {
        const Clock::time_point start = Clock::now();
        for (int n = 0; n < most && (n < 3 || MsSince(start) < budgetMs_); ++n) {
            const double ms = once();
            if (ms >= 0) Print(tape_, figure, ms);
        }
    }

    Tape tape_;
    int presses_;
    int opens_;
    double budgetMs_;
    Win32System system_;
    Win32Desktop desktop_;
    HWND main_ = nullptr;
};

int Bench(int rounds, int presses, int opens, double budgetMs, const std::wstring& program) {
    const std::wstring programFolder = ProgramTapeFolder();
    if (programFolder.empty()) {
        std::fprintf(stderr, "no application data folder\n");
        return 1;
    }
    const std::string empty = bench::BenchTapeFile(0);
    // The program's folder holds nothing but the tape as each start finds it.
    auto placeTape = [&programFolder](const std::string& bytes) {
        RemoveTree(programFolder);
        CreateDirectoryW(programFolder.c_str(), nullptr);
        return WriteFile(programFolder + L"\\tape.csv", bytes);
    };

    std::vector<std::string> files;
    for (std::size_t entries : bench::kBenchTapeSizes) {
        files.push_back(bench::BenchTapeFile(entries));
    }
    // Warm the file cache and the system's own first loads.
    placeTape(empty);
    StartOnce(program);
    placeTape(files.back());
    StartOnce(program);
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (int r = 0; r < rounds; ++r) {
            // Alternate which one goes first, so neither always follows the other.
            for (const bool big : {r % 2 == 0, r % 2 != 0}) {
                const Tape tape{bench::kBenchTapeSizes[i], big};
                if (!placeTape(big ? files[i] : empty)) continue;
                const Start run = StartOnce(program);
                if (run.ms < 0) continue;
                Print(tape, "first_paint", run.ms);
                Print(tape, "rss", run.kib);
            }
        }
    }
    RemoveTree(programFolder);

    for (std::size_t i = 0; i < files.size(); ++i) {
        for (const bool big : {i % 2 == 0, i % 2 != 0}) {
            const Tape tape{bench::kBenchTapeSizes[i], big};
            const FreshFolder folder;
            if (!WriteFile(Wide(folder.Path()) + L"\\tape.csv", big ? files[i] : empty)) {
                std::fprintf(stderr, "could not write the tape in %s\n", folder.Path().c_str());
                continue;
            }
            Driver(tape, folder.Path(), presses, opens, budgetMs).Run();
        }
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: win32_tape_bench ROUNDS PRESSES OPENS BUDGET_MS TEMPOVEX.exe\n");
        return 2;
    }
    // As the program starts itself.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    int code = 0;
    {
        BoxWatcher watcher;
        code = Bench(std::max(1, _wtoi(argv[1])), std::max(1, _wtoi(argv[2])),
                     std::max(1, _wtoi(argv[3])), _wtof(argv[4]), argv[5]);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return code;
}
