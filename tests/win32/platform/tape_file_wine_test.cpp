// The Windows tape file against a real file system: cross-built with
// mingw-w64 and run under wine in a prefix of the tests' own, each case in a
// folder of its own below the temporary folder.
// windows.h first: the shell headers build on it.
// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "tests/win32/platform/tape_file_test_support.h"
#include "tests/win32/support/files.h"
#include "win32/common/wide_text.h"
#include "win32/platform/tape_file.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

// A folder of the case's own that does not exist yet: the tape file makes it.
std::string FreshFolder(const char* name) {
    // A name beyond ASCII: the path goes through UTF-8 and back whole.
    const std::wstring folder =
        TemporaryFolder() + L"tempovex tape \u00e9t\u00e9 " + Wide(name) + L"\\Tempovex";
    RemoveTree(folder);
    return Utf8(folder);
}

// The file opened as another program may hold it: sharing nothing, or
// sharing as the program's own reads do.
HANDLE Hold(const std::string& path, DWORD share) {
    return CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The folder the program keeps its tape in by default, as the system
// names the user's roaming data.
TEST(TapeFile, DefaultFolder) {
    Win32TapeFile file;
    wchar_t appData[MAX_PATH] = {};
    GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH);
    EXPECT_NE(appData[0], L'\0');
    EXPECT_EQ(file.DataFolder(), Utf8(appData) + "\\Tempovex");
    EXPECT_EQ(file.Path(), Utf8(appData) + "\\Tempovex\\tape.csv");
}

// No data folder: every call fails and nothing is made where the program
// happens to run.
TEST(TapeFile, NoFolder) {
    Win32TapeFile file("");
    EXPECT_EQ(file.DataFolder(), "");
    EXPECT_EQ(file.Path(), "");
    EXPECT_EQ(file.Read(kTapeFileName), kMissing);
    EXPECT_EQ(file.Stamp(kTapeFileName), TapeFileStamp{});
    EXPECT_TRUE(file.List("").empty());
    EXPECT_EQ(file.Replace(kNew), TapeWrite::Failed);
    EXPECT_EQ(file.Append(kRow), TapeWrite::Failed);
    EXPECT_EQ(file.Create(kTemporary, kNew), TapeWrite::Failed);
    EXPECT_FALSE(file.Remove(kTemporary));
    EXPECT_FALSE(file.TakeBack(kTemporary));
    EXPECT_TRUE(file.SetAside().empty());
    EXPECT_FALSE(file.Lock(0));
    EXPECT_TRUE(!Exists("tape.csv") && !Exists(kTemporary) && !Exists("Tempovex"));
}

// No file and no folder: an empty tape; the first write makes both, and a
// folder deleted while the program runs is made again by the next write.
TEST(TapeFile, MissingThenWritten) {
    const std::string folder = FreshFolder("written");
    Win32TapeFile file(folder);
    EXPECT_EQ(file.Path(), folder + "\\tape.csv");
    EXPECT_EQ(file.Read(kTapeFileName), kMissing);
    EXPECT_EQ(file.Replace(kNew), TapeWrite::Done);
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kNew));
    EXPECT_EQ(ReadRaw(folder + "\\tape.csv"), kNew);
    // An empty tape is a file too.
    EXPECT_EQ(file.Replace(""), TapeWrite::Done);
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(""));

    const std::function<bool()> writes[] = {
        [&] { return file.Replace(kOld) == TapeWrite::Done; },
        [&] { return file.Append(kOld) == TapeWrite::Done; },
        [&] { return file.Create("tape-pending-1.csv", kOld) == TapeWrite::Done; },
    };
    for (const auto& write : writes) {
        RemoveTree(Wide(folder));
        EXPECT_TRUE(write());
        EXPECT_TRUE(IsFolder(folder));
    }
    RemoveTree(Wide(folder));
    EXPECT_TRUE(file.Lock(0));
    file.Unlock();
}

// A replace leaves the new tape whole and nothing of its own beside it; one
// that cannot take the old place leaves the old one as it was.
TEST(TapeFile, ReplacedWhole) {
    const std::string folder = FreshFolder("replaced");
    Win32TapeFile file(folder);
    EXPECT_EQ(file.Replace(kOld), TapeWrite::Done);
    EXPECT_EQ(file.Replace(kNew), TapeWrite::Done);
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kNew));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"tape.csv"}));

    // A reader holding the file open, sharing it as the program's reads do,
    // keeps its old bytes whole; wine renames over no open file, so there
    // the file is in use and the write waits for a later try.
    HANDLE reader = Hold(file.Path(), FILE_SHARE_READ | FILE_SHARE_DELETE);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    const TapeWrite whileRead = file.Replace(kOld);
    char buffer[256] = {};
    DWORD read = 0;
    ReadFile(reader, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(reader);
    EXPECT_EQ(std::string(buffer, read), kNew);
    EXPECT_TRUE(whileRead == TapeWrite::Done || whileRead == TapeWrite::InUse);
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(whileRead == TapeWrite::Done ? kOld : kNew));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"tape.csv"}));
}

// Rows go at the end of the tape, which is made where it is missing.
TEST(TapeFile, Appended) {
    const std::string folder = FreshFolder("appended");
    Win32TapeFile file(folder);
    EXPECT_EQ(file.Append(kOld), TapeWrite::Done);
    EXPECT_EQ(file.Append(kRow), TapeWrite::Done);
    EXPECT_EQ(file.Append(""), TapeWrite::Done);
    EXPECT_EQ(ReadRaw(file.Path()), kOld + kRow);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"tape.csv"}));
}

// The files beside the tape with which a write a crash cut short is found
// and finished or thrown away: made new only, listed by their start in
// order, read, taken back over the tape in one step, removed.
TEST(TapeFile, FilesBeside) {
    const std::string folder = FreshFolder("beside");
    Win32TapeFile file(folder);
    EXPECT_EQ(file.Replace(kOld), TapeWrite::Done);
    const std::string cut = std::string(kTapeTemporaryPrefix) + "77-10";
    EXPECT_EQ(file.Create(kTemporary, kNew), TapeWrite::Done);
    EXPECT_EQ(file.Create(cut, "Result,Ti"), TapeWrite::Done);
    EXPECT_EQ(file.Create("tape-pending-1.csv", kRow), TapeWrite::Done);
    // Taken: what is there stays.
    EXPECT_EQ(file.Create("tape-pending-1.csv", kOld), TapeWrite::Failed);
    EXPECT_EQ(file.Read("tape-pending-1.csv"), Bytes(kRow));

    EXPECT_EQ(file.List(kTapeTemporaryPrefix), (std::vector<std::string>{cut, kTemporary}));
    EXPECT_EQ(file.List(""),
              (std::vector<std::string>{"tape-pending-1.csv", "tape.csv", cut, kTemporary}));
    EXPECT_TRUE(file.List(kTapeArchivePrefix).empty());
    EXPECT_EQ(file.Read(kTemporary), Bytes(kNew));

    // Only a temporary goes over the tape.
    EXPECT_FALSE(file.TakeBack("tape-pending-1.csv"));
    EXPECT_FALSE(file.TakeBack(kTapeFileName));
    EXPECT_TRUE(file.TakeBack(kTemporary));
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kNew));
    EXPECT_FALSE(file.TakeBack(kTemporary));

    EXPECT_TRUE(file.Remove(cut));
    EXPECT_TRUE(file.Remove("tape-pending-1.csv"));
    EXPECT_FALSE(file.Remove("tape-pending-1.csv"));
    // Never the tape, under any spelling of its name.
    EXPECT_FALSE(file.Remove(kTapeFileName));
    EXPECT_FALSE(file.Remove("TAPE.CSV"));
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kNew));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"tape.csv"}));

    // A folder beside the tape is not a file of its own.
    const std::string inner = folder + "\\tape-pending-2.csv";
    EXPECT_TRUE(CreateDirectoryW(Wide(inner).c_str(), nullptr));
    EXPECT_EQ(file.Read("tape-pending-2.csv"), kNotAFile);
    EXPECT_FALSE(file.Remove("tape-pending-2.csv"));
    EXPECT_EQ(file.Create("tape-pending-2.csv", kRow), TapeWrite::Failed);
    EXPECT_TRUE(IsFolder(inner));
}

// A name is a plain file name of the data folder: anything that could lead
// out of it, to a stream, a device or another file is refused, and nothing
// is read, made, moved or deleted by it.
TEST(TapeFile, Names) {
    const std::string folder = FreshFolder("names");
    Win32TapeFile file(folder);
    EXPECT_EQ(file.Replace(kOld), TapeWrite::Done);
    const std::string outside = folder + "\\..\\outside.txt";
    EXPECT_TRUE(WriteRaw(outside, kRow));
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
        EXPECT_TRUE(held) << "the name " << ::testing::PrintToString(name) << " was taken";
    }
    EXPECT_TRUE(file.List("..\\").empty());
    EXPECT_TRUE(file.List("*").empty());
    EXPECT_TRUE(file.List("tape.csv:").empty());
    EXPECT_EQ(ReadRaw(outside), kRow);
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kOld));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"tape.csv"}));
    DeleteFileW(Wide(outside).c_str());
}

// A stamp tells one version of a file from the next: its number, size and
// time of the last write, in nanoseconds since 1970.
TEST(TapeFile, Stamp) {
    const std::string folder = FreshFolder("stamp");
    Win32TapeFile file(folder);
    EXPECT_EQ(file.Stamp(kTapeFileName), TapeFileStamp{});
    EXPECT_EQ(file.Replace(kOld), TapeWrite::Done);
    const TapeFileStamp first = file.Stamp(kTapeFileName);
    EXPECT_TRUE(first.exists);
    EXPECT_NE(first.id, 0u);
    EXPECT_EQ(first.size, kOld.size());
    const std::int64_t now = file.Now() * 1000000000LL;
    EXPECT_TRUE(first.modified > now - 5000000000LL && first.modified < now + 5000000000LL);
    EXPECT_EQ(file.Stamp(kTapeFileName), first);

    EXPECT_EQ(file.Append(kRow), TapeWrite::Done);
    const TapeFileStamp appended = file.Stamp(kTapeFileName);
    EXPECT_EQ(appended.id, first.id);
    EXPECT_EQ(appended.size, kOld.size() + kRow.size());
    EXPECT_EQ(file.Replace(kNew), TapeWrite::Done);
    EXPECT_NE(file.Stamp(kTapeFileName), appended);
    EXPECT_EQ(file.Stamp(kTemporary), TapeFileStamp{});
}

// A damaged file goes aside unchanged under the name the Tape gives it; a
// second one in the same second takes the next name.
TEST(TapeFile, DamagedSetAside) {
    const std::string folder = FreshFolder("damaged");
    Win32TapeFile file(folder);
    const std::string damaged = "\x01\x02 not a tape \xff";
    EXPECT_EQ(file.Replace(damaged), TapeWrite::Done);
    const std::int64_t before = file.Now();
    const std::string aside = file.SetAside();
    EXPECT_FALSE(aside.empty());
    EXPECT_TRUE(StartsWith(aside, folder + "\\tape.csv.damaged-"));
    EXPECT_TRUE(aside == folder + "\\" + DamagedTapeName(before) ||
                aside == folder + "\\" + DamagedTapeName(before + 1));
    EXPECT_EQ(ReadRaw(aside), damaged);
    EXPECT_EQ(file.Read(kTapeFileName), kMissing);

    // The first name taken already: the next try's name, no file lost.
    EXPECT_TRUE(WriteRaw(file.Path(), "second"));
    const std::int64_t now = file.Now();
    EXPECT_TRUE(WriteRaw(folder + "\\" + DamagedTapeName(now), "taken"));
    const std::string next = file.SetAside();
    EXPECT_FALSE(next.empty());
    EXPECT_NE(next, aside);
    if (next == folder + "\\" + DamagedTapeName(now, 2)) {
        EXPECT_EQ(ReadRaw(folder + "\\" + DamagedTapeName(now)), "taken");
    }
    EXPECT_EQ(ReadRaw(next), "second");

    // Nothing there: nothing to move.
    EXPECT_TRUE(file.SetAside().empty());
}

// A folder at the tape's place is not a file: never written, replaced,
// moved or deleted, and a temporary is not taken back over it.
TEST(TapeFile, FolderInItsPlace) {
    const std::string folder = FreshFolder("folder");
    Win32TapeFile file(folder);
    EXPECT_EQ(file.Create(kTemporary, kNew), TapeWrite::Done);
    EXPECT_TRUE(CreateDirectoryW(Wide(file.Path()).c_str(), nullptr));
    EXPECT_TRUE(WriteRaw(file.Path() + "\\inside.txt", "kept"));
    EXPECT_EQ(file.Read(kTapeFileName), kNotAFile);
    EXPECT_TRUE(file.Stamp(kTapeFileName).exists);
    EXPECT_EQ(file.Replace(kOld), TapeWrite::NotAFile);
    EXPECT_EQ(file.Append(kRow), TapeWrite::NotAFile);
    EXPECT_TRUE(file.SetAside().empty());
    EXPECT_FALSE(file.TakeBack(kTemporary));
    EXPECT_FALSE(file.Remove(kTapeFileName));
    EXPECT_EQ(ReadRaw(file.Path() + "\\inside.txt"), "kept");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"tape.csv", kTemporary}));
}

// A file another program holds with no sharing is in use, not unreadable:
// it is read and written again once it is let go, and nothing is lost or
// left behind meanwhile.
TEST(TapeFile, HeldByAnother) {
    const std::string folder = FreshFolder("held");
    Win32TapeFile file(folder);
    EXPECT_EQ(file.Replace(kOld), TapeWrite::Done);
    EXPECT_EQ(file.Create(kTemporary, kNew), TapeWrite::Done);
    HANDLE holder = Hold(file.Path(), 0);
    EXPECT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(file.Read(kTapeFileName), kInUse);
    EXPECT_EQ(file.Stamp(kTapeFileName).size, kOld.size());
    EXPECT_EQ(file.Replace(kNew), TapeWrite::InUse);
    EXPECT_EQ(file.Append(kRow), TapeWrite::InUse);
    EXPECT_TRUE(file.SetAside().empty());
    EXPECT_FALSE(file.TakeBack(kTemporary));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"tape.csv", kTemporary}));
    CloseHandle(holder);

    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kOld));
    EXPECT_EQ(file.Append(kRow), TapeWrite::Done);
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kOld + kRow));
    EXPECT_EQ(file.Replace(kNew), TapeWrite::Done);
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kNew));

    // A file beside the tape held so cannot be read either, nor removed.
    HANDLE besideHolder = Hold(folder + "\\" + kTemporary, 0);
    EXPECT_EQ(file.Read(kTemporary), kInUse);
    EXPECT_FALSE(file.Remove(kTemporary));
    CloseHandle(besideHolder);
    EXPECT_TRUE(file.Remove(kTemporary));
}

DWORD WINAPI UnlockLater(void* file) {
    Sleep(300);
    static_cast<Win32TapeFile*>(file)->Unlock();
    return 0;
}

// One holder of the lock at a time; a wait ends when the holder lets go;
// a released lock, or one whose holder ended, is free again and its file
// gone.
TEST(TapeFile, Lock) {
    const std::string folder = FreshFolder("lock");
    Win32TapeFile first(folder);
    Win32TapeFile second(folder);
    EXPECT_TRUE(first.Lock(0));
    const std::string lockPath = first.Path() + ".lock";
    EXPECT_TRUE(Exists(lockPath));
    EXPECT_FALSE(second.Lock(0));
    // It waits for the holder before it gives up.
    const ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(second.Lock(200));
    EXPECT_GE(GetTickCount64() - start, 150u);

    HANDLE unlocker = CreateThread(nullptr, 0, UnlockLater, &first, 0, nullptr);
    EXPECT_NE(unlocker, nullptr);
    EXPECT_TRUE(second.Lock(10000));
    WaitForSingleObject(unlocker, INFINITE);
    CloseHandle(unlocker);
    second.Unlock();
    EXPECT_FALSE(Exists(lockPath));
    {
        // A holder that ends lets the lock go with it.
        Win32TapeFile ending(folder);
        EXPECT_TRUE(ending.Lock(0));
    }
    EXPECT_TRUE(first.Lock(0));
    first.Unlock();

    // Something else at the lock's name is left alone, and no lock had.
    EXPECT_TRUE(CreateDirectoryW(Wide(lockPath).c_str(), nullptr));
    EXPECT_FALSE(first.Lock(100));
    EXPECT_TRUE(IsFolder(lockPath));
}

// Save As writes the chosen file whole, over an older one too.
TEST(TapeFile, SaveAs) {
    const std::string folder = FreshFolder("save");
    Win32TapeFile file(folder);
    EXPECT_EQ(SHCreateDirectoryExW(nullptr, Wide(folder).c_str(), nullptr), ERROR_SUCCESS);
    const std::string chosen = folder + "\\my tape \xc3\xa9t\xc3\xa9.csv";
    EXPECT_TRUE(file.Save(chosen, kOld));
    EXPECT_EQ(ReadRaw(chosen), kOld);
    EXPECT_TRUE(file.Save(chosen, kNew));
    EXPECT_EQ(ReadRaw(chosen), kNew);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"my tape \xc3\xa9t\xc3\xa9.csv"}));
    // A folder that is not there is not made for a file the user chose.
    EXPECT_FALSE(file.Save(folder + "\\missing\\tape.csv", kNew));
    // Nor is a folder the user chose written over.
    EXPECT_TRUE(CreateDirectoryW(Wide(folder + "\\chosen").c_str(), nullptr));
    EXPECT_FALSE(file.Save(folder + "\\chosen", kNew));
    EXPECT_TRUE(IsFolder(folder + "\\chosen"));
}

// Seconds since 1970, as the clock of the C library has them.
TEST(TapeFile, Now) {
    Win32TapeFile file(FreshFolder("now"));
    const std::int64_t now = file.Now();
    const std::int64_t library = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_TRUE(now >= library - 2 && now <= library + 2);
}

}  // namespace
