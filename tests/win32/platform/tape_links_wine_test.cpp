// Unix links at the tape's place and beside it, against the Windows tape
// file under wine: the links are made on the unix side before the case
// starts (wine's CreateSymbolicLinkW reports success and makes nothing),
// and the case is told where in TEMPOVEX_TAPE_LINKS and
// TEMPOVEX_TAPE_OTHER_VOLUME; the test that makes them runs it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/win32/platform/tape_file_test_support.h"
#include "win32/common/wide_text.h"
#include "win32/platform/tape_file.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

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
    SCOPED_TRACE("refused at " + file.Path());
    EXPECT_EQ(file.Read(kTapeFileName), kNotAFile);
    EXPECT_TRUE(file.Stamp(kTapeFileName).exists);
    EXPECT_EQ(file.Replace(kNew), TapeWrite::NotAFile);
    EXPECT_EQ(file.Append(kRow), TapeWrite::NotAFile);
    EXPECT_TRUE(file.SetAside().empty());
    EXPECT_EQ(file.Create(kTemporary, kNew), TapeWrite::Done);
    EXPECT_FALSE(file.TakeBack(kTemporary));
    EXPECT_TRUE(file.Remove(kTemporary));
    EXPECT_TRUE(FilesIn(file.DataFolder()).size() <= 1);
}

// A link to a regular file is followed and the file written in its place;
// the link stays, leading where it led.
void CheckLinkedFile(const std::string& folder, const std::string& target) {
    SCOPED_TRACE("linked at " + folder);
    Win32TapeFile file(folder);
    const std::wstring leadsTo = Resolved(target);
    EXPECT_EQ(Resolved(file.Path()), leadsTo);
    EXPECT_EQ(file.Read(kTapeFileName), Bytes(kOld));
    EXPECT_EQ(file.Stamp(kTapeFileName).size, kOld.size());
    EXPECT_EQ(file.Replace(kNew), TapeWrite::Done);
    EXPECT_EQ(ReadRaw(target), kNew);
    EXPECT_EQ(file.Append(kRow), TapeWrite::Done);
    EXPECT_EQ(ReadRaw(target), kNew + kRow);
    // Moved aside, the file the link leads to would be moved with it.
    EXPECT_TRUE(file.SetAside().empty());
    EXPECT_EQ(file.Create(kTemporary, kOld), TapeWrite::Done);
    EXPECT_TRUE(file.TakeBack(kTemporary));
    EXPECT_EQ(ReadRaw(target), kOld);
    EXPECT_EQ(Resolved(file.Path()), leadsTo);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"tape.csv"}));
}

std::string WindowsPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Unix links, made before the case started (wine makes none of its own:
// its CreateSymbolicLinkW reports success and makes nothing), in the unix
// folder the case is given (TEMPOVEX_TAPE_LINKS):
//   file/tape.csv -> ../target.csv, which holds kOld
//   other-volume/tape.csv -> target.csv, holding kOld, in the second
//     folder the case is given (TEMPOVEX_TAPE_OTHER_VOLUME), on another
//     file system
//   null/tape.csv -> /dev/null
//   nothing/tape.csv -> ../no-such-file
//   folder/tape.csv -> ../a-folder, which holds inside.txt
//   fifo/tape.csv -> ../a-fifo, a FIFO; fifo-itself/tape.csv, a FIFO
//   beside/tape.csv, a file, with tape.csv.new-1-1 and
//     tape-pending-1.csv -> ../beside-target.csv, which holds kRow
//   linked-folder -> real-folder, a data folder reached through a link
TEST(TapeFile, Links) {
    const char* unixFolder = std::getenv("TEMPOVEX_TAPE_LINKS");
    const char* otherVolume = std::getenv("TEMPOVEX_TAPE_OTHER_VOLUME");
    if (!unixFolder || !otherVolume)
        GTEST_SKIP() << "run by the ctest test win32_TapeFile.Links, which makes the links first";
    const std::string base = WindowsPath(unixFolder);
    CheckLinkedFile(base + "\\file", base + "\\target.csv");
    CheckLinkedFile(base + "\\other-volume", WindowsPath(otherVolume) + "\\target.csv");
    {
        // Wine shows a link to the null device as the device.
        Win32TapeFile file(base + "\\null");
        CheckRefused(file);
        HANDLE device = CreateFileW(Wide(file.Path()).c_str(), FILE_READ_ATTRIBUTES, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        EXPECT_TRUE(device != INVALID_HANDLE_VALUE && GetFileType(device) == FILE_TYPE_CHAR);
        CloseHandle(device);
    }
    {
        // A link to nothing looks missing, but is not written through.
        Win32TapeFile file(base + "\\nothing");
        CheckRefused(file);
        EXPECT_TRUE(Taken(file.Path()));
        EXPECT_FALSE(Exists(base + "\\no-such-file"));
    }
    {
        Win32TapeFile file(base + "\\folder");
        CheckRefused(file);
        EXPECT_EQ(ReadRaw(base + "\\a-folder\\inside.txt"), "kept");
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
        EXPECT_EQ(file.Read("tape-pending-1.csv"), Bytes(kRow));
        EXPECT_FALSE(file.Remove("tape-pending-1.csv"));
        EXPECT_FALSE(file.Remove(linked));
        EXPECT_FALSE(file.TakeBack(linked));
        EXPECT_EQ(file.Read(kTapeFileName), Bytes(kOld));
        EXPECT_EQ(ReadRaw(target), kRow);
        EXPECT_EQ(Resolved(file.DataFolder() + "\\" + linked), Resolved(target));
    }
    {
        // A data folder reached through a link is the folder itself.
        Win32TapeFile file(base + "\\linked-folder");
        EXPECT_EQ(file.Replace(kOld), TapeWrite::Done);
        EXPECT_EQ(file.Replace(kNew), TapeWrite::Done);
        EXPECT_EQ(file.Create(kTemporary, kOld), TapeWrite::Done);
        EXPECT_TRUE(file.TakeBack(kTemporary));
        EXPECT_EQ(file.Create(kTemporary, kOld), TapeWrite::Done);
        EXPECT_TRUE(file.Remove(kTemporary));
        EXPECT_TRUE(file.SetAside().size() > 0);
        EXPECT_TRUE(file.Lock(0));
        file.Unlock();
        const std::vector<std::string> kept = FilesIn(base + "\\real-folder");
        EXPECT_TRUE(kept.size() == 1 && StartsWith(kept[0], "tape.csv.damaged-"));
    }
}

}  // namespace
