// Starts a Windows program under wine again and again and reports, per
// run, the milliseconds from its start to its first visible, painted
// top-level window and its peak working set; then closes it.
//   win32_start_watch ROUNDS PROGRAM.exe [PROGRAM.exe ...]
// Runs the programs interleaved, each in turn, and prints the medians.
// A benchmark: it reports and never fails on a figure.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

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

struct Run {
    double ms = -1;
    double kib = 0;
};

Run StartOnce(const std::wstring& program) {
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return {};
    }
    Run run;
    for (int i = 0; i < 20000; ++i) {
        Search search{process.dwProcessId};
        EnumWindows(Compare, reinterpret_cast<LPARAM>(&search));
        // Painted: the window has been shown and its queue has gone idle.
        if (search.found && WaitForInputIdle(process.hProcess, 0) == 0) {
            LARGE_INTEGER now;
            QueryPerformanceCounter(&now);
            run.ms = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                     static_cast<double>(frequency.QuadPart);
            Sleep(300);
            PROCESS_MEMORY_COUNTERS memory{};
            memory.cb = sizeof memory;
            GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
            run.kib = static_cast<double>(memory.PeakWorkingSetSize) / 1024.0;
            PostMessageW(search.found, WM_CLOSE, 0, 0);
            break;
        }
        Sleep(1);
    }
    if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: win32_start_watch ROUNDS PROGRAM.exe...\n");
        return 2;
    }
    const int rounds = std::max(1, _wtoi(argv[1]));
    const std::vector<std::wstring> programs(argv + 2, argv + argc);
    std::vector<std::vector<double>> ms(programs.size());
    std::vector<std::vector<double>> kib(programs.size());
    // A first run of each warms the caches and is not counted.
    for (const std::wstring& p : programs) StartOnce(p);
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            // Alternate the order, so that neither always follows the other.
            const std::size_t k = r % 2 ? programs.size() - 1 - i : i;
            const Run run = StartOnce(programs[k]);
            if (run.ms >= 0) {
                ms[k].push_back(run.ms);
                kib[k].push_back(run.kib);
            }
        }
    }
    std::printf("%d interleaved rounds under wine, medians:\n", rounds);
    std::printf("%-40s %10s %14s\n", "program", "start ms", "peak WS KiB");
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const std::wstring& p = programs[k];
        const std::wstring name = p.substr(p.find_last_of(L"\\/") + 1);
        std::printf("%-40ls %10.1f %14.0f\n", name.c_str(), Median(ms[k]), Median(kib[k]));
    }
    return 0;
}
