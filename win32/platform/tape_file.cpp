#include "win32/platform/tape_file.h"

// windows.h comes first through the header: the shell headers build on it.
// clang-format off
#include <shlobj.h>
#include <knownfolders.h>
// clang-format on

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <string_view>
#include <utility>

#include "win32/common/wide_text.h"
#include "win32/platform/file_place.h"

namespace tempovex {

namespace {

constexpr DWORD kLockRetryMs = 20;
// Far beyond the largest tape (kTapeLimit rows of a few hundred bytes):
// whatever is larger is no tape and is not taken into memory.
constexpr LONGLONG kLargestFile = 64LL << 20;
constexpr std::wstring_view kFolderName = L"Tempovex";
constexpr std::wstring_view kLockSuffix = L".lock";

std::wstring DataFolderNow() {
    std::wstring base;
    PWSTR known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known)) && known) {
        base = known;
    }
    CoTaskMemFree(known);
    if (base.empty()) {
        const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
        if (size > 0) {
            base.resize(size);
            const DWORD written = GetEnvironmentVariableW(L"APPDATA", base.data(), size);
            base.resize(written < size ? written : 0);
        }
    }
    // Only a whole path ("C:\...", "\\server\..."): a relative one would put
    // the tape wherever the program happened to start.
    const bool whole = (base.size() >= 3 && base[1] == L':' && base[2] == L'\\') ||
                       (base.size() >= 2 && base[0] == L'\\' && base[1] == L'\\');
    if (!whole) return {};
    if (base.back() != L'\\') base += L'\\';
    return base + std::wstring(kFolderName);
}

// Makes the folder and any missing above it.
bool MakeFolder(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const int status = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    return status == ERROR_SUCCESS || status == ERROR_ALREADY_EXISTS;
}

// Text that can stand in a file name of the data folder: no separator, no
// stream (":"), no wildcard, no control character, and UTF-8 that reads
// back the same (a bad byte would name another file).
bool PlainText(std::string_view text) {
    constexpr std::string_view kRefused = "\\/:*?\"<>|";
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || kRefused.find(c) != std::string_view::npos) {
            return false;
        }
    }
    return Utf8(Wide(text)) == text;
}

// The names Windows keeps for devices, with any extension: "nul.csv" is
// the null device, not a file.
bool DeviceName(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '0' && stem[3] <= '9';
}

bool PlainName(std::string_view name) {
    // Windows drops a trailing dot or space: "tape.csv." would be the tape.
    return !name.empty() && name != "." && name != ".." && name.back() != '.' &&
           name.back() != ' ' && PlainText(name) && !DeviceName(name);
}

TapeFileContents ReadWhole(HANDLE examined) {
    FileHandle file(ReOpenFile(examined, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, 0));
    if (!file.Valid()) {
        const bool inUse = InUseError(GetLastError());
        return {inUse ? TapeFileState::InUse : TapeFileState::Unreadable, {}};
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart > kLargestFile) {
        return {TapeFileState::Unreadable, {}};
    }
    try {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(size.QuadPart));
        std::array<char, 65536> buffer;
        for (;;) {
            DWORD read = 0;
            if (!ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read,
                          nullptr)) {
                const bool inUse = InUseError(GetLastError());
                return {inUse ? TapeFileState::InUse : TapeFileState::Unreadable, {}};
            }
            if (read == 0) break;
            // Grown past the limit since its size was taken.
            if (bytes.size() + read > static_cast<std::size_t>(kLargestFile)) {
                return {TapeFileState::Unreadable, {}};
            }
            bytes.append(buffer.data(), read);
        }
        return {TapeFileState::Read, std::move(bytes)};
    } catch (const std::bad_alloc&) {
        return {TapeFileState::Unreadable, {}};
    }
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

TapeWrite WriteFailure() {
    return InUseError(GetLastError()) ? TapeWrite::InUse : TapeWrite::Failed;
}

// The bytes over a file a link leads to, in the file itself: the link
// stays, at the cost of a write that a crash can cut.
TapeWrite WriteInPlace(HANDLE examined, std::string_view bytes) {
    FileHandle file(ReOpenFile(examined, GENERIC_WRITE, 0, 0));
    if (!file.Valid()) return WriteFailure();
    if (!WriteAll(file.Get(), bytes) || !SetEndOfFile(file.Get()) ||
        !FlushFileBuffers(file.Get())) {
        return WriteFailure();
    }
    return TapeWrite::Done;
}

// A new file named stem + "<process>-<n>", made by this call alone.
std::pair<std::wstring, FileHandle> CreateTemporary(const std::wstring& stem, unsigned& count) {
    const std::wstring process = std::to_wstring(GetCurrentProcessId()) + L"-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring name = stem + process + std::to_wstring(++count);
        FileHandle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.Valid()) return {std::move(name), std::move(file)};
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return {};
}

// Why a regular file could not be replaced: another program has it open,
// or it cannot be replaced at all (read-only, no rights, a full disk).
TapeWrite WhyNotReplaced(const std::wstring& path, DWORD error) {
    if (InUseError(error)) return TapeWrite::InUse;
    if (error != ERROR_ACCESS_DENIED) return TapeWrite::Failed;
    const FilePlace place = Examine(path);
    if (place.kind == FileKind::InUse) return TapeWrite::InUse;
    if (place.kind != FileKind::File) return TapeWrite::Failed;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(place.handle.Get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
        return TapeWrite::Failed;
    }
    // Open for deleting, it is not the file's rights that refused: wine,
    // like Windows, does not rename over a file that is open elsewhere.
    FileHandle probe(ReOpenFile(place.handle.Get(), DELETE, kShareAll, 0));
    if (!probe.Valid()) return WriteFailure();
    return TapeWrite::InUse;
}

// Writes the file whole or not at all: the new bytes go to a temporary
// named stem + "<process>-<n>" beside it, reach the disk, and only then
// are renamed over the old file in one step. A crash leaves the old file
// or the new one, and at worst the temporary beside it.
TapeWrite WriteWhole(const std::wstring& path, const std::wstring& stem, std::string_view bytes,
                     unsigned& temporaries) {
    FilePlace place = Examine(path);
    switch (place.kind) {
        case FileKind::NotAFile:
            return TapeWrite::NotAFile;
        case FileKind::InUse:
            return TapeWrite::InUse;
        case FileKind::Unreadable:
            return TapeWrite::Failed;
        case FileKind::LinkedFile:
            return WriteInPlace(place.handle.Get(), bytes);
        case FileKind::File: {
            // Held by another program: nothing written that would only be
            // thrown away.
            FileHandle probe(ReOpenFile(place.handle.Get(), DELETE, kShareAll, 0));
            if (!probe.Valid()) return WriteFailure();
            break;
        }
        case FileKind::Missing:
            break;
    }
    const bool existed = place.kind == FileKind::File;
    // Wine renames over no file that is open, not even this copy's own.
    place.handle.Close();
    auto [temporary, file] = CreateTemporary(stem, temporaries);
    if (!file.Valid()) return TapeWrite::Failed;
    const bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
    file.Close();
    if (!written) {
        DeleteFileW(temporary.c_str());
        return TapeWrite::Failed;
    }
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (existed ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(temporary.c_str(), path.c_str(), flags)) return TapeWrite::Done;
    const DWORD error = GetLastError();
    DeleteFileW(temporary.c_str());
    return WhyNotReplaced(path, error);
}

// Cuts a file back to the length it had before a write that failed
// half-way, so that a failed Append leaves no part of a row behind.
void CutBack(const std::wstring& path, LONGLONG length) {
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = length;
    if (file.Valid()) SetFileInformationByHandle(file.Get(), FileEndOfFileInfo, &end, sizeof end);
}

// FILETIME counts 100 ns from 1601; the stamp counts nanoseconds from 1970,
// as far as 64 bits reach (1677 to 2262), the nearest end beyond.
std::int64_t NanosecondsSince1970(FILETIME time) {
    constexpr std::uint64_t kTicksTo1970 = 116444736000000000ULL;
    constexpr std::uint64_t kMostTicks = std::numeric_limits<std::int64_t>::max() / 100;
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    if (ticks >= kTicksTo1970) {
        const std::uint64_t after = ticks - kTicksTo1970;
        if (after > kMostTicks) return std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(after) * 100;
    }
    const std::uint64_t before = kTicksTo1970 - ticks;
    if (before > kMostTicks) return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(before) * 100;
}

}  // namespace

Win32TapeFile::Win32TapeFile() : Win32TapeFile(Utf8(DataFolderNow())) {}

Win32TapeFile::Win32TapeFile(std::string folder) : folder_(Wide(folder)) {
    if (!folder_.empty()) path_ = folder_ + L"\\" + Wide(kTapeFileName);
}

Win32TapeFile::~Win32TapeFile() {
    Unlock();
}

std::string Win32TapeFile::DataFolder() const {
    return Utf8(folder_);
}

std::string Win32TapeFile::Path() const {
    return Utf8(path_);
}

bool Win32TapeFile::FolderReady() const {
    return !folder_.empty() && MakeFolder(folder_);
}

std::wstring Win32TapeFile::PathOf(std::string_view name) const {
    if (folder_.empty() || !PlainName(name)) return {};
    return folder_ + L"\\" + Wide(name);
}

TapeFileContents Win32TapeFile::Read(std::string_view name) {
    const std::wstring path = PathOf(name);
    if (path.empty()) return {TapeFileState::Missing, {}};
    const FilePlace place = Examine(path);
    switch (place.kind) {
        case FileKind::Missing:
            return {TapeFileState::Missing, {}};
        case FileKind::InUse:
            return {TapeFileState::InUse, {}};
        case FileKind::Unreadable:
            return {TapeFileState::Unreadable, {}};
        case FileKind::NotAFile:
            return {TapeFileState::NotAFile, {}};
        case FileKind::File:
        case FileKind::LinkedFile:
            break;
    }
    return ReadWhole(place.handle.Get());
}

TapeFileStamp Win32TapeFile::Stamp(std::string_view name) {
    const std::wstring path = PathOf(name);
    if (path.empty()) return {};
    const FilePlace place = Examine(path);
    if (place.kind == FileKind::Missing) return {};
    TapeFileStamp stamp;
    stamp.exists = true;
    BY_HANDLE_FILE_INFORMATION info{};
    if (place.handle.Valid() && GetFileInformationByHandle(place.handle.Get(), &info)) {
        stamp.id = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        stamp.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        stamp.modified = NanosecondsSince1970(info.ftLastWriteTime);
    }
    return stamp;
}

std::vector<std::string> Win32TapeFile::List(std::string_view prefix) {
    std::vector<std::string> names;
    if (folder_.empty() || !PlainText(prefix)) return names;
    const std::wstring pattern = folder_ + L"\\" + Wide(prefix) + L"*";
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = Utf8(found.cFileName);
        // The search ignores case and may match a short name too; the
        // program's names are matched as they are written.
        if (name != "." && name != ".." && name.starts_with(prefix)) {
            names.push_back(std::move(name));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

TapeWrite Win32TapeFile::Replace(std::string_view bytes) {
    if (!FolderReady()) return TapeWrite::Failed;
    return WriteWhole(path_, folder_ + L"\\" + Wide(kTapeTemporaryPrefix), bytes, temporaries_);
}

TapeWrite Win32TapeFile::Append(std::string_view bytes) {
    if (!FolderReady()) return TapeWrite::Failed;
    const FilePlace place = Examine(path_);
    constexpr DWORD kAccess = FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
    FileHandle file;
    switch (place.kind) {
        case FileKind::NotAFile:
            return TapeWrite::NotAFile;
        case FileKind::InUse:
            return TapeWrite::InUse;
        case FileKind::Unreadable:
            return TapeWrite::Failed;
        case FileKind::File:
        case FileKind::LinkedFile:
            file = FileHandle(ReOpenFile(place.handle.Get(), kAccess, FILE_SHARE_READ, 0));
            break;
        case FileKind::Missing:
            // CREATE_NEW, as a unix link to nothing refuses it where an
            // open that creates would make the file the link leads to.
            file = FileHandle(CreateFileW(path_.c_str(), kAccess, FILE_SHARE_READ, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            if (!file.Valid() && GetLastError() == ERROR_FILE_EXISTS) {
                return Examine(path_).kind == FileKind::NotAFile ? TapeWrite::NotAFile
                                                                 : TapeWrite::Failed;
            }
            break;
    }
    if (!file.Valid()) return WriteFailure();
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(file.Get(), &length)) return TapeWrite::Failed;
    if (WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get())) return TapeWrite::Done;
    const TapeWrite failure = WriteFailure();
    file.Close();
    CutBack(path_, length.QuadPart);
    return failure;
}

TapeWrite Win32TapeFile::Create(std::string_view name, std::string_view bytes) {
    const std::wstring path = PathOf(name);
    if (path.empty() || !FolderReady()) return TapeWrite::Failed;
    // CREATE_NEW takes nothing that stands there, a link to nothing included.
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return WriteFailure();
    if (WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get())) return TapeWrite::Done;
    const TapeWrite failure = WriteFailure();
    file.Close();
    DeleteFileW(path.c_str());
    return failure;
}

bool Win32TapeFile::Remove(std::string_view name) {
    const std::wstring path = PathOf(name);
    if (path.empty() || SameText(path, path_) ||
        SameText(path, path_ + std::wstring(kLockSuffix))) {
        return false;
    }
    // Only a regular file at its own place: wine deletes what a link leads
    // to, not the link.
    FilePlace place = Examine(path);
    if (place.kind != FileKind::File) return false;
    place.handle.Close();
    return DeleteFileW(path.c_str()) != 0;
}

bool Win32TapeFile::TakeBack(std::string_view name) {
    const std::wstring path = PathOf(name);
    if (path.empty() || !name.starts_with(kTapeTemporaryPrefix)) return false;
    // Renamed, a link would take along the file it leads to.
    FilePlace from = Examine(path);
    if (from.kind != FileKind::File) return false;
    FilePlace to = Examine(path_);
    switch (to.kind) {
        case FileKind::NotAFile:
        case FileKind::InUse:
        case FileKind::Unreadable:
            return false;
        case FileKind::LinkedFile: {
            // The link stays: the temporary's bytes go into the file it
            // leads to, as a Replace writes them.
            const TapeFileContents taken = ReadWhole(from.handle.Get());
            if (taken.state != TapeFileState::Read ||
                WriteInPlace(to.handle.Get(), taken.bytes) != TapeWrite::Done) {
                return false;
            }
            from.handle.Close();
            DeleteFileW(path.c_str());
            return true;
        }
        case FileKind::File:
        case FileKind::Missing:
            break;
    }
    from.handle.Close();
    to.handle.Close();
    return MoveFileExW(path.c_str(), path_.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::string Win32TapeFile::SetAside() {
    if (folder_.empty()) return {};
    // A regular file only: a folder or a device is never moved, and wine
    // would move the file a link leads to, leaving the link to nothing.
    FilePlace place = Examine(path_);
    if (place.kind != FileKind::File) return {};
    place.handle.Close();
    const std::int64_t now = Now();
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::wstring aside = folder_ + L"\\" + Wide(DamagedTapeName(now, attempt));
        // A rename that replaces nothing; wine's would replace a link to
        // nothing, so the name must be free of that too.
        if (Examine(aside).kind != FileKind::Missing) continue;
        if (MoveFileExW(path_.c_str(), aside.c_str(), 0)) return Utf8(aside);
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return {};
    }
    return {};
}

bool Win32TapeFile::Lock(int waitMs) {
    if (lock_ != INVALID_HANDLE_VALUE || !FolderReady()) return false;
    const std::wstring name = path_ + std::wstring(kLockSuffix);
    const ULONGLONG start = GetTickCount64();
    const ULONGLONG wait = waitMs > 0 ? static_cast<ULONGLONG>(waitMs) : 0;
    for (;;) {
        // The lock file is deleted when it closes: whatever else stands at
        // its name (a link, a folder) is left alone and the lock not had.
        const FileKind kind = Examine(name).kind;
        if (kind == FileKind::NotAFile || kind == FileKind::LinkedFile) return false;
        // Opened with no sharing, the file is the lock; the system closes
        // and deletes it when its holder ends, however it ends.
        lock_ = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (lock_ != INVALID_HANDLE_VALUE) return true;
        // Held, or being deleted by a holder that just let it go.
        const DWORD error = GetLastError();
        if (!InUseError(error) && error != ERROR_ACCESS_DENIED) return false;
        const ULONGLONG waited = GetTickCount64() - start;
        if (waited >= wait) return false;
        Sleep(static_cast<DWORD>(std::min<ULONGLONG>(kLockRetryMs, wait - waited)));
    }
}

void Win32TapeFile::Unlock() {
    if (lock_ == INVALID_HANDLE_VALUE) return;
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
}

bool Win32TapeFile::Save(std::string_view path, std::string_view bytes) {
    if (path.empty()) return false;
    const std::wstring wide = Wide(path);
    return WriteWhole(wide, wide + L".new-", bytes, temporaries_) == TapeWrite::Done;
}

std::int64_t Win32TapeFile::Now() const {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // 100 ns ticks since 1601-01-01; 11644473600 s lie between that and 1970.
    return static_cast<std::int64_t>(ticks / 10000000ULL) - 11644473600LL;
}

}  // namespace tempovex
