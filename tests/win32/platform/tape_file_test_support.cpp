/*
 * Turns the tape file's answers into readable text for failed checks, and gives the tests fixed
 * tapes and direct Win32 access to compare those answers against. The PrintTo overloads stand in
 * tempovex, outside the testing namespace, because GoogleTest finds them by argument-dependent
 * lookup. The file helpers take UTF-8 paths, widen them for each system call, and keep no handle
 * open after they return.
 */
#include "tests/win32/platform/tape_file_test_support.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "win32/common/wide_text.h"

namespace tempovex {

void PrintTo(const TapeFileContents& contents, std::ostream* out) {
    switch (contents.state) {
        case TapeFileState::Missing:
            *out << "Missing";
            break;
        case TapeFileState::Read:
            *out << "Read " << ::testing::PrintToString(contents.bytes);
            break;
        case TapeFileState::Unreadable:
            *out << "Unreadable";
            break;
        case TapeFileState::InUse:
            *out << "InUse";
            break;
        case TapeFileState::NotAFile:
            *out << "NotAFile";
            break;
    }
    // Stray bytes are shown, so that a value differing from kMissing in its bytes alone does not
    // print as plain "Missing".
    if (contents.state != TapeFileState::Read && !contents.bytes.empty()) {
        *out << " with bytes " << ::testing::PrintToString(contents.bytes);
    }
}

void PrintTo(const TapeFileStamp& stamp, std::ostream* out) {
    if (!stamp.exists) {
        *out << "nothing there";
        return;
    }
    *out << "file " << stamp.id << ", " << stamp.size << " bytes, written at " << stamp.modified
         << " ns";
}

void PrintTo(TapeWrite write, std::ostream* out) {
    switch (write) {
        case TapeWrite::Done:
            *out << "Done";
            break;
        case TapeWrite::InUse:
            *out << "InUse";
            break;
        case TapeWrite::Failed:
            *out << "Failed";
            break;
        case TapeWrite::NotAFile:
            *out << "NotAFile";
            break;
    }
}

}  // namespace tempovex

namespace tempovex::testing {

// The header's extern declarations give these constants external linkage; const alone would keep
// them local to this source.
const TapeFileContents kMissing{TapeFileState::Missing, {}};
const TapeFileContents kInUse{TapeFileState::InUse, {}};
const TapeFileContents kNotAFile{TapeFileState::NotAFile, {}};

TapeFileContents Bytes(const std::string& bytes) {
    return {TapeFileState::Read, bytes};
}

const std::string kOld = "Result,Time\r\n1:00:00,old\r\n";
const std::string kNew = "Result,Time\r\n2:15:30,new \xc3\xa9t\xc3\xa9\r\n3:00:00,new\r\n";
const std::string kRow = "4:00:00,added\r\n";
// In byte order "77-10" sorts before "77-2", which the expected listings rely on.
const std::string kTemporary = std::string(kTapeTemporaryPrefix) + "77-2";

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((Wide(folder) + L"\\*").c_str(), &found);
    // A folder that is missing gives the same empty list as one with nothing in it.
    if (search == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already filled in the first entry, so the body runs before the next is
    // asked for.
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(Utf8(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

bool WriteRaw(const std::string& path, const std::string& bytes) {
    // Replaces an existing file's content, but makes no missing folder.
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
    // Any failed open ends here, including a file held without read sharing.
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
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool StartsWith(const std::string& text, const std::string& start) {
    // compare stops at the end of a shorter text, so "tape" does not start with "tape.csv".
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace tempovex::testing
