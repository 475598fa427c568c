// The Windows tape file against a real file system: cross-built with
// mingw-w64 and run under wine in a prefix of the tests' own, each case in a
// folder of its own below the temporary folder. A plain driver, as there is
// no test framework for mingw here: "tape_file_wine_test <case>" runs one
// case and exits with 0 when every check of it held.
// windows.h first: the shell headers build on it.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "tests/win32/support/files.h"
#include "win32/common/wide_text.h"
#include "win32/platform/tape_file.h"

using namespace tempovex;
using tempovex::testing::RemoveTree;
using tempovex::testing::TemporaryFolder;

namespace {

int failures = 0;

void Check(bool held, const char* what, int line) {
    if (held) return;
    ++failures;
    std::fprintf(stderr, "line %d: check failed: %s\n", line, what);
}
#define CHECK(condition) Check((condition), #condition, __LINE__)

void CheckText(const std::string& actual, const std::string& expected, const char* what, int line) {
    if (actual == expected) return;
    ++failures;
    std::fprintf(stderr, "line %d: %s differs\n  actual   \"%s\"\n  expected \"%s\"\n", line, what,
                 actual.c_str(), expected.c_str());
}
#define CHECK_TEXT(actual, expected) CheckText((actual), (expected), #actual, __LINE__)

// A folder of the case's own that does not exist yet: the tape file makes it.
std::string FreshFolder(const char* name) {
    // A name beyond ASCII: the path goes through UTF-8 and back whole.
    const std::wstring folder =
        TemporaryFolder() + L"tempovex tape \u00e9t\u00e9 " + Wide(name) + L"\\Tempovex";
    RemoveTree(folder);
    return Utf8(folder);
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((Wide(folder) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(Utf8(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

bool WriteRaw(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    CloseHandle(file);
    return ok;
}

std::string ReadRaw(const std::string& path) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<no file>";
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        bytes.append(buffer, read);
    }
    CloseHandle(file);
    return bytes;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

const std::string kOld = "Result,Time\r\n1:00:00,old\r\n";
const std::string kNew = "Result,Time\r\n2:15:30,new \xc3\xa9t\xc3\xa9\r\n3:00:00,new\r\n";

// The folder the program keeps its tape in by default, as the system
// names the user's roaming data.
void DefaultFolder() {
    Win32TapeFile file;
    wchar_t appData[MAX_PATH] = {};
    GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH);
    CHECK(appData[0] != 0);
    CHECK_TEXT(file.DataFolder(), Utf8(appData) + "\\Tempovex");
    CHECK_TEXT(file.Path(), Utf8(appData) + "\\Tempovex\\tape.csv");
}

// No file and no folder: an empty tape; the first write makes both.
void MissingThenWritten() {
    const std::string folder = FreshFolder("written");
    Win32TapeFile file(folder);
    CHECK_TEXT(file.Path(), folder + "\\tape.csv");
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Missing, {}}));
    CHECK(file.Replace(kNew));
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Read, kNew}));
    CHECK_TEXT(ReadRaw(folder + "\\tape.csv"), kNew);
    // An empty tape is a file too.
    CHECK(file.Replace(""));
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Read, ""}));
}

// A replace leaves the new tape whole and nothing of its own beside it; one
// that cannot take the old place leaves the old one as it was.
void ReplacedWhole() {
    const std::string folder = FreshFolder("replaced");
    Win32TapeFile file(folder);
    CHECK(file.Replace(kOld));
    CHECK(file.Replace(kNew));
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Read, kNew}));
    CHECK(FilesIn(folder) == std::vector<std::string>{"tape.csv"});

    // A reader holding the file open, sharing it as the program's reads do,
    // keeps its old bytes whole while the new file takes the place.
    HANDLE reader =
        CreateFileW(Wide(file.Path()).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    CHECK(reader != INVALID_HANDLE_VALUE);
    const bool replacedWhileRead = file.Replace(kOld);
    char buffer[256] = {};
    DWORD read = 0;
    ReadFile(reader, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(reader);
    const std::string seen(buffer, read);
    CHECK(seen == kNew || seen == kOld);
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Read, replacedWhileRead ? kOld : kNew}));

    // A folder where the file should be: nothing is replaced, nothing left.
    const std::string blocked = FreshFolder("blocked");
    Win32TapeFile blockedFile(blocked);
    CHECK(blockedFile.Replace(kOld));
    DeleteFileW(Wide(blockedFile.Path()).c_str());
    CHECK(CreateDirectoryW(Wide(blockedFile.Path()).c_str(), nullptr));
    CHECK(!blockedFile.Replace(kNew));
    CHECK(FilesIn(blocked) == std::vector<std::string>{"tape.csv"});
    CHECK(GetFileAttributesW(Wide(blockedFile.Path()).c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

// A damaged file goes aside unchanged under the name the Tape gives it; a
// second one in the same second takes the next name.
void DamagedSetAside() {
    const std::string folder = FreshFolder("damaged");
    Win32TapeFile file(folder);
    const std::string damaged = "\x01\x02 not a tape \xff";
    CHECK(file.Replace(damaged));
    const std::int64_t before = file.Now();
    const std::string aside = file.SetAside();
    CHECK(!aside.empty());
    CHECK(StartsWith(aside, folder + "\\tape.csv.damaged-"));
    CHECK(aside == folder + "\\" + DamagedTapeName(before) ||
          aside == folder + "\\" + DamagedTapeName(before + 1));
    CHECK_TEXT(ReadRaw(aside), damaged);
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Missing, {}}));

    // The first name taken already: the next try's name, no file lost.
    CHECK(WriteRaw(file.Path(), "second"));
    const std::int64_t now = file.Now();
    CHECK(WriteRaw(folder + "\\" + DamagedTapeName(now), "taken"));
    const std::string next = file.SetAside();
    CHECK(!next.empty());
    CHECK(next != aside);
    if (next == folder + "\\" + DamagedTapeName(now, 2)) {
        CHECK_TEXT(ReadRaw(folder + "\\" + DamagedTapeName(now)), "taken");
    }
    CHECK_TEXT(ReadRaw(next), "second");

    // Nothing there: nothing to move.
    CHECK(file.SetAside().empty());
}

// A folder in the file's place cannot be read, and goes aside whole.
void FolderInItsPlace() {
    const std::string folder = FreshFolder("folder");
    Win32TapeFile file(folder);
    CHECK(file.Lock());
    file.Unlock();
    CHECK(CreateDirectoryW(Wide(file.Path()).c_str(), nullptr));
    CHECK(WriteRaw(file.Path() + "\\inside.txt", "kept"));
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Unreadable, {}}));
    const std::string aside = file.SetAside();
    CHECK(!aside.empty());
    CHECK_TEXT(ReadRaw(aside + "\\inside.txt"), "kept");
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Missing, {}}));
}

// A file another handle holds with no sharing cannot be read.
void FileHeldByAnother() {
    const std::string folder = FreshFolder("held");
    Win32TapeFile file(folder);
    CHECK(file.Replace(kOld));
    HANDLE holder = CreateFileW(Wide(file.Path()).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    CHECK(holder != INVALID_HANDLE_VALUE);
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Unreadable, {}}));
    CloseHandle(holder);
    CHECK(file.Read() == (TapeFileContents{TapeFileState::Read, kOld}));
}

// One holder of the lock at a time; a released lock, or one whose handle
// was closed, is free again and its file gone.
void Lock() {
    const std::string folder = FreshFolder("lock");
    Win32TapeFile first(folder);
    Win32TapeFile second(folder);
    CHECK(first.Lock());
    const std::string lockPath = first.Path() + ".lock";
    CHECK(GetFileAttributesW(Wide(lockPath).c_str()) != INVALID_FILE_ATTRIBUTES);
    const ULONGLONG start = GetTickCount64();
    CHECK(!second.Lock());
    // It waited for the holder before giving up.
    CHECK(GetTickCount64() - start >= 2900);
    first.Unlock();
    CHECK(GetFileAttributesW(Wide(lockPath).c_str()) == INVALID_FILE_ATTRIBUTES);
    CHECK(second.Lock());
    {
        // A holder that ends lets the lock go with it.
        Win32TapeFile ending(folder);
        second.Unlock();
        CHECK(ending.Lock());
    }
    CHECK(first.Lock());
    first.Unlock();
}

// Save As writes the chosen file whole, over an older one too.
void SaveAs() {
    const std::string folder = FreshFolder("save");
    Win32TapeFile file(folder);
    CHECK(SHCreateDirectoryExW(nullptr, Wide(folder).c_str(), nullptr) == ERROR_SUCCESS);
    const std::string chosen = folder + "\\my tape \xc3\xa9t\xc3\xa9.csv";
    CHECK(file.Save(chosen, kOld));
    CHECK_TEXT(ReadRaw(chosen), kOld);
    CHECK(file.Save(chosen, kNew));
    CHECK_TEXT(ReadRaw(chosen), kNew);
    CHECK(FilesIn(folder) == std::vector<std::string>{"my tape \xc3\xa9t\xc3\xa9.csv"});
    // A folder that is not there is not made for a file the user chose.
    CHECK(!file.Save(folder + "\\missing\\tape.csv", kNew));
}

// Seconds since 1970, as the clock of the C library has them.
void Now() {
    Win32TapeFile file(FreshFolder("now"));
    const std::int64_t now = file.Now();
    const std::int64_t library = static_cast<std::int64_t>(std::time(nullptr));
    CHECK(now >= library - 2 && now <= library + 2);
}

struct Case {
    const char* name;
    std::function<void()> run;
};

const Case kCases[] = {
    {"tape_default_folder", DefaultFolder},
    {"tape_missing_then_written", MissingThenWritten},
    {"tape_replaced_whole", ReplacedWhole},
    {"tape_damaged_set_aside", DamagedSetAside},
    {"tape_folder_in_its_place", FolderInItsPlace},
    {"tape_file_held", FileHeldByAnother},
    {"tape_lock", Lock},
    {"tape_save_as", SaveAs},
    {"tape_now", Now},
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tape_file_wine_test <case>; cases:\n");
        for (const Case& c : kCases) std::fprintf(stderr, "  %s\n", c.name);
        return 2;
    }
    for (const Case& c : kCases) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        c.run();
        std::fprintf(stderr, "%s: %s\n", c.name, failures == 0 ? "passed" : "FAILED");
        return failures == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "no case named %s\n", argv[1]);
    return 2;
}
