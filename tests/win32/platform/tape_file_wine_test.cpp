// The Windows tape file against a real file system: cross-built with
// mingw-w64 and run under wine in a prefix of the tests' own, each case in a
// folder of its own below the temporary folder. A plain driver, as there is
// no test framework for mingw here: "tape_file_wine_test <case>" runs one
// case and exits with 0 when every check of it held. The links case takes
// the unix folder in which its links were made before it started.
// windows.h first: the shell headers build on it.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <algorithm>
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

const TapeFileContents kMissing{TapeFileState::Missing, {}};
const TapeFileContents kInUse{TapeFileState::InUse, {}};
const TapeFileContents kNotAFile{TapeFileState::NotAFile, {}};

TapeFileContents Bytes(const std::string& bytes) {
    return {TapeFileState::Read, bytes};
}

// A folder of the case's own that does not exist yet: the tape file makes it.
std::string FreshFolder(const char* name) {
    // A name beyond ASCII: the path goes through UTF-8 and back whole.
    const std::wstring folder =
        TemporaryFolder() + L"tempovex tape \u00e9t\u00e9 " + Wide(name) + L"\\Tempovex";
    RemoveTree(folder);
    return Utf8(folder);
}

// Sorted, as the file's own List gives them.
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
    std::sort(names.begin(), names.end());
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

bool Exists(const std::string& path) {
    return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The file opened as another program may hold it: sharing nothing, or
// sharing as the program's own reads do.
HANDLE Hold(const std::string& path, DWORD share) {
    return CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

const std::string kOld = "Result,Time\r\n1:00:00,old\r\n";
const std::string kNew = "Result,Time\r\n2:15:30,new \xc3\xa9t\xc3\xa9\r\n3:00:00,new\r\n";
const std::string kRow = "4:00:00,added\r\n";
const std::string kTemporary = std::string(kTapeTemporaryPrefix) + "77-2";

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

// No data folder: every call fails and nothing is made where the program
// happens to run.
void NoFolder() {
    Win32TapeFile file("");
    CHECK_TEXT(file.DataFolder(), "");
    CHECK_TEXT(file.Path(), "");
    CHECK(file.Read(kTapeFileName) == kMissing);
    CHECK(file.Stamp(kTapeFileName) == TapeFileStamp{});
    CHECK(file.List("").empty());
    CHECK(file.Replace(kNew) == TapeWrite::Failed);
    CHECK(file.Append(kRow) == TapeWrite::Failed);
    CHECK(file.Create(kTemporary, kNew) == TapeWrite::Failed);
    CHECK(!file.Remove(kTemporary));
    CHECK(!file.TakeBack(kTemporary));
    CHECK(file.SetAside().empty());
    CHECK(!file.Lock(0));
    CHECK(!Exists("tape.csv") && !Exists(kTemporary) && !Exists("Tempovex"));
}

// No file and no folder: an empty tape; the first write makes both, and a
// folder deleted while the program runs is made again by the next write.
void MissingThenWritten() {
    const std::string folder = FreshFolder("written");
    Win32TapeFile file(folder);
    CHECK_TEXT(file.Path(), folder + "\\tape.csv");
    CHECK(file.Read(kTapeFileName) == kMissing);
    CHECK(file.Replace(kNew) == TapeWrite::Done);
    CHECK(file.Read(kTapeFileName) == Bytes(kNew));
    CHECK_TEXT(ReadRaw(folder + "\\tape.csv"), kNew);
    // An empty tape is a file too.
    CHECK(file.Replace("") == TapeWrite::Done);
    CHECK(file.Read(kTapeFileName) == Bytes(""));

    const std::function<bool()> writes[] = {
        [&] { return file.Replace(kOld) == TapeWrite::Done; },
        [&] { return file.Append(kOld) == TapeWrite::Done; },
        [&] { return file.Create("tape-pending-1.csv", kOld) == TapeWrite::Done; },
    };
    for (const auto& write : writes) {
        RemoveTree(Wide(folder));
        CHECK(write());
        CHECK(IsFolder(folder));
    }
    RemoveTree(Wide(folder));
    CHECK(file.Lock(0));
    file.Unlock();
}

// A replace leaves the new tape whole and nothing of its own beside it; one
// that cannot take the old place leaves the old one as it was.
void ReplacedWhole() {
    const std::string folder = FreshFolder("replaced");
    Win32TapeFile file(folder);
    CHECK(file.Replace(kOld) == TapeWrite::Done);
    CHECK(file.Replace(kNew) == TapeWrite::Done);
    CHECK(file.Read(kTapeFileName) == Bytes(kNew));
    CHECK(FilesIn(folder) == std::vector<std::string>{"tape.csv"});

    // A reader holding the file open, sharing it as the program's reads do,
    // keeps its old bytes whole; wine renames over no open file, so there
    // the file is in use and the write waits for a later try.
    HANDLE reader = Hold(file.Path(), FILE_SHARE_READ | FILE_SHARE_DELETE);
    CHECK(reader != INVALID_HANDLE_VALUE);
    const TapeWrite whileRead = file.Replace(kOld);
    char buffer[256] = {};
    DWORD read = 0;
    ReadFile(reader, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(reader);
    CHECK_TEXT(std::string(buffer, read), kNew);
    CHECK(whileRead == TapeWrite::Done || whileRead == TapeWrite::InUse);
    CHECK(file.Read(kTapeFileName) == Bytes(whileRead == TapeWrite::Done ? kOld : kNew));
    CHECK(FilesIn(folder) == std::vector<std::string>{"tape.csv"});
}

// Rows go at the end of the tape, which is made where it is missing.
void Appended() {
    const std::string folder = FreshFolder("appended");
    Win32TapeFile file(folder);
    CHECK(file.Append(kOld) == TapeWrite::Done);
    CHECK(file.Append(kRow) == TapeWrite::Done);
    CHECK(file.Append("") == TapeWrite::Done);
    CHECK_TEXT(ReadRaw(file.Path()), kOld + kRow);
    CHECK(FilesIn(folder) == std::vector<std::string>{"tape.csv"});
}

// The files beside the tape with which a write a crash cut short is found
// and finished or thrown away: made new only, listed by their start in
// order, read, taken back over the tape in one step, removed.
void FilesBeside() {
    const std::string folder = FreshFolder("beside");
    Win32TapeFile file(folder);
    CHECK(file.Replace(kOld) == TapeWrite::Done);
    const std::string cut = std::string(kTapeTemporaryPrefix) + "77-10";
    CHECK(file.Create(kTemporary, kNew) == TapeWrite::Done);
    CHECK(file.Create(cut, "Result,Ti") == TapeWrite::Done);
    CHECK(file.Create("tape-pending-1.csv", kRow) == TapeWrite::Done);
    // Taken: what is there stays.
    CHECK(file.Create("tape-pending-1.csv", kOld) == TapeWrite::Failed);
    CHECK(file.Read("tape-pending-1.csv") == Bytes(kRow));

    CHECK(file.List(kTapeTemporaryPrefix) == (std::vector<std::string>{cut, kTemporary}));
    CHECK(file.List("") ==
          (std::vector<std::string>{"tape-pending-1.csv", "tape.csv", cut, kTemporary}));
    CHECK(file.List(kTapeArchivePrefix).empty());
    CHECK(file.Read(kTemporary) == Bytes(kNew));

    // Only a temporary goes over the tape.
    CHECK(!file.TakeBack("tape-pending-1.csv"));
    CHECK(!file.TakeBack(kTapeFileName));
    CHECK(file.TakeBack(kTemporary));
    CHECK(file.Read(kTapeFileName) == Bytes(kNew));
    CHECK(!file.TakeBack(kTemporary));

    CHECK(file.Remove(cut));
    CHECK(file.Remove("tape-pending-1.csv"));
    CHECK(!file.Remove("tape-pending-1.csv"));
    // Never the tape, under any spelling of its name.
    CHECK(!file.Remove(kTapeFileName));
    CHECK(!file.Remove("TAPE.CSV"));
    CHECK(file.Read(kTapeFileName) == Bytes(kNew));
    CHECK(FilesIn(folder) == std::vector<std::string>{"tape.csv"});

    // A folder beside the tape is not a file of its own.
    const std::string inner = folder + "\\tape-pending-2.csv";
    CHECK(CreateDirectoryW(Wide(inner).c_str(), nullptr));
    CHECK(file.Read("tape-pending-2.csv") == kNotAFile);
    CHECK(!file.Remove("tape-pending-2.csv"));
    CHECK(file.Create("tape-pending-2.csv", kRow) == TapeWrite::Failed);
    CHECK(IsFolder(inner));
}

// A name is a plain file name of the data folder: anything that could lead
// out of it, to a stream, a device or another file is refused, and nothing
// is read, made, moved or deleted by it.
void Names() {
    const std::string folder = FreshFolder("names");
    Win32TapeFile file(folder);
    CHECK(file.Replace(kOld) == TapeWrite::Done);
    const std::string outside = folder + "\\..\\outside.txt";
    CHECK(WriteRaw(outside, kRow));
    const std::string temporary(kTapeTemporaryPrefix);
    const std::string refused[] = {
        "",
        ".",
        "..",
        "..\\outside.txt",
        "../outside.txt",
        temporary + "..\\..\\outside.txt",
        "C:\\outside.txt",
        "Z:outside.txt",
        "tape.csv:stream",
        temporary + "1:stream",
        // Windows drops these ends, leaving the tape's own name.
        "tape.csv.",
        "tape.csv ",
        "nul",
        "CON.csv",
        "com1",
        "lpt9.txt",
        "tape*",
        temporary + "?",
        std::string("tape.csv\0x", 10),
        "tape\x01.csv",
        // Not UTF-8.
        "tape\xff.csv",
    };
    for (const std::string& name : refused) {
        const bool held = file.Read(name) == kMissing && file.Stamp(name) == TapeFileStamp{} &&
                          file.Create(name, kNew) == TapeWrite::Failed && !file.Remove(name) &&
                          !file.TakeBack(name);
        if (!held) std::fprintf(stderr, "the name \"%s\" was taken\n", name.c_str());
        CHECK(held);
    }
    CHECK(file.List("..\\").empty());
    CHECK(file.List("*").empty());
    CHECK(file.List("tape.csv:").empty());
    CHECK_TEXT(ReadRaw(outside), kRow);
    CHECK(file.Read(kTapeFileName) == Bytes(kOld));
    CHECK(FilesIn(folder) == std::vector<std::string>{"tape.csv"});
    DeleteFileW(Wide(outside).c_str());
}

// A stamp tells one version of a file from the next: its number, size and
// time of the last write, in nanoseconds since 1970.
void Stamped() {
    const std::string folder = FreshFolder("stamp");
    Win32TapeFile file(folder);
    CHECK(file.Stamp(kTapeFileName) == TapeFileStamp{});
    CHECK(file.Replace(kOld) == TapeWrite::Done);
    const TapeFileStamp first = file.Stamp(kTapeFileName);
    CHECK(first.exists);
    CHECK(first.id != 0);
    CHECK(first.size == kOld.size());
    const std::int64_t now = file.Now() * 1000000000LL;
    CHECK(first.modified > now - 5000000000LL && first.modified < now + 5000000000LL);
    CHECK(file.Stamp(kTapeFileName) == first);

    CHECK(file.Append(kRow) == TapeWrite::Done);
    const TapeFileStamp appended = file.Stamp(kTapeFileName);
    CHECK(appended.id == first.id);
    CHECK(appended.size == kOld.size() + kRow.size());
    CHECK(file.Replace(kNew) == TapeWrite::Done);
    CHECK(file.Stamp(kTapeFileName) != appended);
    CHECK(file.Stamp(kTemporary) == TapeFileStamp{});
}

// A damaged file goes aside unchanged under the name the Tape gives it; a
// second one in the same second takes the next name.
void DamagedSetAside() {
    const std::string folder = FreshFolder("damaged");
    Win32TapeFile file(folder);
    const std::string damaged = "\x01\x02 not a tape \xff";
    CHECK(file.Replace(damaged) == TapeWrite::Done);
    const std::int64_t before = file.Now();
    const std::string aside = file.SetAside();
    CHECK(!aside.empty());
    CHECK(StartsWith(aside, folder + "\\tape.csv.damaged-"));
    CHECK(aside == folder + "\\" + DamagedTapeName(before) ||
          aside == folder + "\\" + DamagedTapeName(before + 1));
    CHECK_TEXT(ReadRaw(aside), damaged);
    CHECK(file.Read(kTapeFileName) == kMissing);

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

// A folder at the tape's place is not a file: never written, replaced,
// moved or deleted, and a temporary is not taken back over it.
void FolderInItsPlace() {
    const std::string folder = FreshFolder("folder");
    Win32TapeFile file(folder);
    CHECK(file.Create(kTemporary, kNew) == TapeWrite::Done);
    CHECK(CreateDirectoryW(Wide(file.Path()).c_str(), nullptr));
    CHECK(WriteRaw(file.Path() + "\\inside.txt", "kept"));
    CHECK(file.Read(kTapeFileName) == kNotAFile);
    CHECK(file.Stamp(kTapeFileName).exists);
    CHECK(file.Replace(kOld) == TapeWrite::NotAFile);
    CHECK(file.Append(kRow) == TapeWrite::NotAFile);
    CHECK(file.SetAside().empty());
    CHECK(!file.TakeBack(kTemporary));
    CHECK(!file.Remove(kTapeFileName));
    CHECK_TEXT(ReadRaw(file.Path() + "\\inside.txt"), "kept");
    CHECK(FilesIn(folder) == (std::vector<std::string>{"tape.csv", kTemporary}));
}

// A file another program holds with no sharing is in use, not unreadable:
// it is read and written again once it is let go, and nothing is lost or
// left behind meanwhile.
void FileHeldByAnother() {
    const std::string folder = FreshFolder("held");
    Win32TapeFile file(folder);
    CHECK(file.Replace(kOld) == TapeWrite::Done);
    CHECK(file.Create(kTemporary, kNew) == TapeWrite::Done);
    HANDLE holder = Hold(file.Path(), 0);
    CHECK(holder != INVALID_HANDLE_VALUE);
    CHECK(file.Read(kTapeFileName) == kInUse);
    CHECK(file.Stamp(kTapeFileName).size == kOld.size());
    CHECK(file.Replace(kNew) == TapeWrite::InUse);
    CHECK(file.Append(kRow) == TapeWrite::InUse);
    CHECK(file.SetAside().empty());
    CHECK(!file.TakeBack(kTemporary));
    CHECK(FilesIn(folder) == (std::vector<std::string>{"tape.csv", kTemporary}));
    CloseHandle(holder);

    CHECK(file.Read(kTapeFileName) == Bytes(kOld));
    CHECK(file.Append(kRow) == TapeWrite::Done);
    CHECK(file.Read(kTapeFileName) == Bytes(kOld + kRow));
    CHECK(file.Replace(kNew) == TapeWrite::Done);
    CHECK(file.Read(kTapeFileName) == Bytes(kNew));

    // A file beside the tape held so cannot be read either, nor removed.
    HANDLE besideHolder = Hold(folder + "\\" + kTemporary, 0);
    CHECK(file.Read(kTemporary) == kInUse);
    CHECK(!file.Remove(kTemporary));
    CloseHandle(besideHolder);
    CHECK(file.Remove(kTemporary));
}

DWORD WINAPI UnlockLater(void* file) {
    Sleep(300);
    static_cast<Win32TapeFile*>(file)->Unlock();
    return 0;
}

// One holder of the lock at a time; a wait ends when the holder lets go;
// a released lock, or one whose holder ended, is free again and its file
// gone.
void Lock() {
    const std::string folder = FreshFolder("lock");
    Win32TapeFile first(folder);
    Win32TapeFile second(folder);
    CHECK(first.Lock(0));
    const std::string lockPath = first.Path() + ".lock";
    CHECK(Exists(lockPath));
    CHECK(!second.Lock(0));
    // It waits for the holder before it gives up.
    const ULONGLONG start = GetTickCount64();
    CHECK(!second.Lock(200));
    CHECK(GetTickCount64() - start >= 150);

    HANDLE unlocker = CreateThread(nullptr, 0, UnlockLater, &first, 0, nullptr);
    CHECK(unlocker != nullptr);
    CHECK(second.Lock(10000));
    WaitForSingleObject(unlocker, INFINITE);
    CloseHandle(unlocker);
    second.Unlock();
    CHECK(!Exists(lockPath));
    {
        // A holder that ends lets the lock go with it.
        Win32TapeFile ending(folder);
        CHECK(ending.Lock(0));
    }
    CHECK(first.Lock(0));
    first.Unlock();

    // Something else at the lock's name is left alone, and no lock had.
    CHECK(CreateDirectoryW(Wide(lockPath).c_str(), nullptr));
    CHECK(!first.Lock(100));
    CHECK(IsFolder(lockPath));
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
    // Nor is a folder the user chose written over.
    CHECK(CreateDirectoryW(Wide(folder + "\\chosen").c_str(), nullptr));
    CHECK(!file.Save(folder + "\\chosen", kNew));
    CHECK(IsFolder(folder + "\\chosen"));
}

// Seconds since 1970, as the clock of the C library has them.
void Now() {
    Win32TapeFile file(FreshFolder("now"));
    const std::int64_t now = file.Now();
    const std::int64_t library = static_cast<std::int64_t>(std::time(nullptr));
    CHECK(now >= library - 2 && now <= library + 2);
}

// Where an open file truly lies, links followed.
std::wstring Resolved(const std::string& path) {
    HANDLE file = CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return L"<nothing>";
    wchar_t resolved[1024] = {};
    const DWORD length = GetFinalPathNameByHandleW(file, resolved, 1024, FILE_NAME_NORMALIZED);
    CloseHandle(file);
    return std::wstring(resolved, length < 1024 ? length : 0);
}

// Something stands at the name: a new file cannot be made there. Wine
// shows a unix link to nothing only so.
bool Taken(const std::string& path) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(file);
    return false;
}

// Every write to a place that is not a regular file is refused, and
// nothing is made, moved or deleted there.
void CheckRefused(Win32TapeFile& file) {
    CHECK(file.Read(kTapeFileName) == kNotAFile);
    CHECK(file.Stamp(kTapeFileName).exists);
    CHECK(file.Replace(kNew) == TapeWrite::NotAFile);
    CHECK(file.Append(kRow) == TapeWrite::NotAFile);
    CHECK(file.SetAside().empty());
    CHECK(file.Create(kTemporary, kNew) == TapeWrite::Done);
    CHECK(!file.TakeBack(kTemporary));
    CHECK(file.Remove(kTemporary));
    CHECK(FilesIn(file.DataFolder()).size() <= 1);
}

// A link to a regular file is followed and the file written in its place;
// the link stays, leading where it led.
void CheckLinkedFile(const std::string& folder, const std::string& target) {
    Win32TapeFile file(folder);
    const std::wstring leadsTo = Resolved(target);
    CHECK(Resolved(file.Path()) == leadsTo);
    CHECK(file.Read(kTapeFileName) == Bytes(kOld));
    CHECK(file.Stamp(kTapeFileName).size == kOld.size());
    CHECK(file.Replace(kNew) == TapeWrite::Done);
    CHECK_TEXT(ReadRaw(target), kNew);
    CHECK(file.Append(kRow) == TapeWrite::Done);
    CHECK_TEXT(ReadRaw(target), kNew + kRow);
    // Moved aside, the file the link leads to would be moved with it.
    CHECK(file.SetAside().empty());
    CHECK(file.Create(kTemporary, kOld) == TapeWrite::Done);
    CHECK(file.TakeBack(kTemporary));
    CHECK_TEXT(ReadRaw(target), kOld);
    CHECK(Resolved(file.Path()) == leadsTo);
    CHECK(FilesIn(folder) == std::vector<std::string>{"tape.csv"});
}

std::string WindowsPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Unix links, made before the case started (wine makes none of its own:
// its CreateSymbolicLinkW reports success and makes nothing), in the unix
// folder the case is given:
//   file/tape.csv -> ../target.csv, which holds kOld
//   other-volume/tape.csv -> target.csv, holding kOld, in the second
//     folder the case is given, on another file system
//   null/tape.csv -> /dev/null
//   nothing/tape.csv -> ../no-such-file
//   folder/tape.csv -> ../a-folder, which holds inside.txt
//   fifo/tape.csv -> ../a-fifo, a FIFO; fifo-itself/tape.csv, a FIFO
//   beside/tape.csv, a file, with tape.csv.new-1-1 and
//     tape-pending-1.csv -> ../beside-target.csv, which holds kRow
//   linked-folder -> real-folder, a data folder reached through a link
void Links(const std::string& unixFolder, const std::string& otherVolume) {
    const std::string base = WindowsPath(unixFolder);
    CheckLinkedFile(base + "\\file", base + "\\target.csv");
    CheckLinkedFile(base + "\\other-volume", WindowsPath(otherVolume) + "\\target.csv");
    {
        // Wine shows a link to the null device as the device.
        Win32TapeFile file(base + "\\null");
        CheckRefused(file);
        HANDLE device = CreateFileW(Wide(file.Path()).c_str(), FILE_READ_ATTRIBUTES, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        CHECK(device != INVALID_HANDLE_VALUE && GetFileType(device) == FILE_TYPE_CHAR);
        CloseHandle(device);
    }
    {
        // A link to nothing looks missing, but is not written through.
        Win32TapeFile file(base + "\\nothing");
        CheckRefused(file);
        CHECK(Taken(file.Path()));
        CHECK(!Exists(base + "\\no-such-file"));
    }
    {
        Win32TapeFile file(base + "\\folder");
        CheckRefused(file);
        CHECK_TEXT(ReadRaw(base + "\\a-folder\\inside.txt"), "kept");
    }
    // Neither is waited on: a FIFO is never opened for its contents.
    for (const char* fifo : {"\\fifo", "\\fifo-itself"}) {
        Win32TapeFile file(base + fifo);
        CheckRefused(file);
    }
    {
        // A link beside the tape is not one of its files: wine would
        // delete or move the file it leads to.
        Win32TapeFile file(base + "\\beside");
        const std::string target = base + "\\beside-target.csv";
        const std::string linked = std::string(kTapeTemporaryPrefix) + "1-1";
        CHECK(file.Read("tape-pending-1.csv") == Bytes(kRow));
        CHECK(!file.Remove("tape-pending-1.csv"));
        CHECK(!file.Remove(linked));
        CHECK(!file.TakeBack(linked));
        CHECK(file.Read(kTapeFileName) == Bytes(kOld));
        CHECK_TEXT(ReadRaw(target), kRow);
        CHECK(Resolved(file.DataFolder() + "\\" + linked) == Resolved(target));
    }
    {
        // A data folder reached through a link is the folder itself.
        Win32TapeFile file(base + "\\linked-folder");
        CHECK(file.Replace(kOld) == TapeWrite::Done);
        CHECK(file.Replace(kNew) == TapeWrite::Done);
        CHECK(file.Create(kTemporary, kOld) == TapeWrite::Done);
        CHECK(file.TakeBack(kTemporary));
        CHECK(file.Create(kTemporary, kOld) == TapeWrite::Done);
        CHECK(file.Remove(kTemporary));
        CHECK(file.SetAside().size() > 0);
        CHECK(file.Lock(0));
        file.Unlock();
        const std::vector<std::string> kept = FilesIn(base + "\\real-folder");
        CHECK(kept.size() == 1 && StartsWith(kept[0], "tape.csv.damaged-"));
    }
}

struct Case {
    const char* name;
    std::function<void()> run;
};

const Case kCases[] = {
    {"tape_default_folder", DefaultFolder},
    {"tape_no_folder", NoFolder},
    {"tape_missing_then_written", MissingThenWritten},
    {"tape_replaced_whole", ReplacedWhole},
    {"tape_appended", Appended},
    {"tape_files_beside", FilesBeside},
    {"tape_names", Names},
    {"tape_stamp", Stamped},
    {"tape_damaged_set_aside", DamagedSetAside},
    {"tape_folder_in_its_place", FolderInItsPlace},
    {"tape_file_held", FileHeldByAnother},
    {"tape_lock", Lock},
    {"tape_save_as", SaveAs},
    {"tape_now", Now},
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "tape_links") == 0) {
        Links(argv[2], argv[3]);
        std::fprintf(stderr, "tape_links: %s\n", failures == 0 ? "passed" : "FAILED");
        return failures == 0 ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: tape_file_wine_test <case>; cases:\n");
        for (const Case& c : kCases) std::fprintf(stderr, "  %s\n", c.name);
        std::fprintf(
            stderr,
            "  tape_links <unix folder holding the links> <folder on another file system>\n");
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
