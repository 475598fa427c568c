// A copy of the program killed at any moment loses no entry it reported as
// saved, and leaves nothing behind that the next start does not clear up.
// "tape_kill_wine_test" starts itself as a child ("child <run>") that adds
// entries to the real Tape on the real file as fast as it can, printing each
// entry's number once Add has returned with nothing unsaved; it kills the
// child after a random short time, a hundred times, and after every kill a
// fresh Tape read from the file must hold every entry reported, each once,
// with no file but the tape in the folder.
#include <windows.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/tape/tape_book.h"
#include "core/tape/tape_csv.h"
#include "tests/win32/support/files.h"
#include "win32/common/wide_text.h"
#include "win32/platform/tape_file.h"

using namespace tempovex;

namespace {

constexpr int kKills = 100;
// A tape of a few thousand entries, so that every write takes a while.
constexpr int kFirstEntries = 3000;
// A child whose parent is gone ends by itself: its next report fails, or
// at the latest after this many entries.
constexpr int kMostEntriesPerChild = 2000;
constexpr UINT kKilled = 77;

std::string Folder() {
    return Utf8(tempovex::testing::TemporaryFolder() + L"tempovex kill loop\\Tempovex");
}

std::string Operation(int run, int entry) {
    return "kill run " + std::to_string(run) + " entry " + std::to_string(entry);
}

bool Report(const std::string& line) {
    DWORD written = 0;
    return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
                     &written, nullptr) &&
           written == line.size();
}

int Child(int run) {
    Win32TapeFile file(Folder());
    TapeBook book(file);
    if (!Report("ready\n")) return 1;
    for (int entry = 1; entry <= kMostEntriesPerChild; ++entry) {
        book.Add(TapeEntry{book.Now(), Operation(run, entry), static_cast<double>(entry)});
        if (book.Stopped()) return 3;
        if (!book.Unsaved() && !Report(std::to_string(entry) + "\n")) return 1;
    }
    return 0;
}

struct Killed {
    bool started = false;
    // The child ended by itself before it was killed.
    bool ended = false;
    std::vector<int> reported;
};

// When to kill a child, as a share of the time its first entry took: a
// write is the last few hundredths of an Add, after the tape is read and
// merged, so every second kill is aimed near the end of the next Add and
// the others fall anywhere in the two after it.
class KillTimes {
  public:
    explicit KillTimes(unsigned seed) : random_(seed) {}
    double Next() {
        const double share = std::uniform_real_distribution<double>(0, 1)(random_);
        aimed_ = !aimed_;
        return aimed_ ? 1 - share * 0.2 : share * 2;
    }

  private:
    std::mt19937 random_;
    bool aimed_ = false;
};

bool HasLine(std::string_view text, std::size_t from) {
    return text.find('\n', from) != std::string_view::npos;
}

// Starts a child for the run, waits for its first entry, kills it a share
// of that entry's time later, and collects the entries it reported, whole
// lines only.
Killed StartAndKill(int run, double share) {
    Killed killed;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    // Room for every report, so the child never waits on the pipe.
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, 1 << 20)) return killed;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) + L"\" child " + std::to_wstring(run);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    killed.started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                    nullptr, &startup, &child) != 0;
    CloseHandle(writeEnd);
    if (!killed.started) {
        CloseHandle(readEnd);
        return killed;
    }
    std::string out;
    char buffer[4096];
    DWORD read = 0;
    while (out.find("ready\n") == std::string::npos &&
           ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        out.append(buffer, read);
    }
    if (const std::size_t ready = out.find("ready\n"); ready != std::string::npos) {
        const ULONGLONG readAt = GetTickCount64();
        while (!HasLine(out, ready + 6) &&
               ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) {
            out.append(buffer, read);
        }
        Sleep(static_cast<DWORD>(static_cast<double>(GetTickCount64() - readAt) * share));
    }
    TerminateProcess(child.hProcess, kKilled);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    killed.ended = code != kKilled;
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        out.append(buffer, read);
    }
    CloseHandle(readEnd);

    std::string_view rest(out);
    const std::size_t start = rest.find("ready\n");
    if (start == std::string_view::npos) return killed;
    rest.remove_prefix(start + 6);
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        int entry = 0;
        const auto [last, error] = std::from_chars(rest.data(), rest.data() + end, entry);
        if (error == std::errc() && last == rest.data() + end) killed.reported.push_back(entry);
        rest.remove_prefix(end + 1);
    }
    return killed;
}

int Parent() {
    const ULONGLONG start = GetTickCount64();
    const std::string folder = Folder();
    tempovex::testing::RemoveTree(Wide(folder));
    Win32TapeFile file(folder);
    {
        std::vector<TapeEntry> first;
        for (int entry = 1; entry <= kFirstEntries; ++entry) {
            first.push_back({file.Now(), Operation(0, entry), static_cast<double>(entry)});
        }
        if (file.Replace(TapeCsv(first)) != TapeWrite::Done) {
            std::fprintf(stderr, "the first tape could not be written\n");
            return 1;
        }
    }
    const unsigned seed = std::random_device{}();
    KillTimes killTimes(seed);

    std::set<std::string> reported;
    std::set<std::string> temporariesSeen;
    int midWrite = 0;
    int unreported = 0;
    std::set<std::string> lost;
    int twice = 0;
    int notices = 0;
    int ended = 0;
    int leftBehind = 0;
    for (int run = 1; run <= kKills; ++run) {
        // A loaded machine may refuse a new process for a moment: that is
        // not what the loop checks, so a start is tried a few times.
        const double share = killTimes.Next();
        Killed killed = StartAndKill(run, share);
        for (int attempt = 1; !killed.started && attempt < 5; ++attempt) {
            Sleep(250);
            killed = StartAndKill(run, share);
        }
        if (!killed.started) {
            std::fprintf(stderr, "run %d: the child did not start (error %lu)\n", run,
                         GetLastError());
            return 1;
        }
        ended += killed.ended ? 1 : 0;
        for (const int entry : killed.reported) reported.insert(Operation(run, entry));

        // A temporary new since the last run: the kill came during a write.
        bool cut = false;
        for (const std::string& name : file.List(kTapeTemporaryPrefix)) {
            cut = temporariesSeen.insert(name).second || cut;
        }
        midWrite += cut ? 1 : 0;

        TapeBook book(file);
        if (const auto notice = book.TakeNotice()) {
            ++notices;
            std::fprintf(stderr, "run %d: the Tape told: %s\n", run, notice->c_str());
        }
        std::map<std::string, int> held;
        for (const TapeEntry& entry : book.Entries()) ++held[entry.operation];
        for (const std::string& operation : reported) {
            if (held.contains(operation) || !lost.insert(operation).second) continue;
            if (lost.size() <= 10)
                std::fprintf(stderr, "run %d: lost %s\n", run, operation.c_str());
        }
        for (const auto& [operation, count] : held) {
            if (count > 1 && ++twice <= 10) {
                std::fprintf(stderr, "run %d: %d times %s\n", run, count, operation.c_str());
            }
            if (operation.starts_with("kill run " + std::to_string(run) + " ") &&
                !reported.contains(operation)) {
                ++unreported;
            }
        }
        bool stray = false;
        for (const std::string& name : file.List("")) {
            if (name == kTapeFileName || name == std::string(kTapeFileName) + ".lock") continue;
            if (!stray && leftBehind < 10) {
                std::fprintf(stderr, "run %d: left behind: %s\n", run, name.c_str());
            }
            stray = true;
        }
        leftBehind += stray ? 1 : 0;
    }
    const int temporariesLeft = static_cast<int>(file.List(kTapeTemporaryPrefix).size());
    const double seconds = static_cast<double>(GetTickCount64() - start) / 1000;
    std::fprintf(stderr,
                 "%d kills in %.1f s (seed %u), %d during a write; %zu entries reported saved, "
                 "%d saved but not reported; lost %zu, held twice %d, notices %d, children "
                 "that ended by themselves %d; after %d kills a file was left behind, %d "
                 "temporaries at the end\n",
                 kKills, seconds, seed, midWrite, reported.size(), unreported, lost.size(), twice,
                 notices, ended, leftBehind, temporariesLeft);
    const bool held = !reported.empty() && lost.empty() && twice == 0 && notices == 0 &&
                      ended == 0 && leftBehind == 0;
    std::fprintf(stderr, "tape_kill_loop: %s\n", held ? "passed" : "FAILED");
    return held ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "child") == 0) {
        int run = 0;
        const std::string_view text(argv[2]);
        const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), run);
        return error == std::errc() && last == text.data() + text.size() ? Child(run) : 2;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: tape_kill_wine_test\n");
        return 2;
    }
    return Parent();
}
