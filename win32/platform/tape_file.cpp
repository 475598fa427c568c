#include "win32/platform/tape_file.h"

// windows.h comes first through the header: the shell headers build on it.
// clang-format off
#include <shlobj.h>
#include <knownfolders.h>
// clang-format on

#include <algorithm>
#include <string_view>
#include <utility>

#include "win32/common/wide_text.h"

namespace tempovex {

namespace {

constexpr DWORD kLockRetryMs = 50;

constexpr std::wstring_view kFolderName = L"Tempovex";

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
    if (!base.empty() && base.back() != L'\\') base += L'\\';
    return base + std::wstring(kFolderName);
}

// Makes the folder and any missing above it.
bool MakeFolder(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const int status = SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    return status == ERROR_SUCCESS || status == ERROR_ALREADY_EXISTS;
}

// A new file beside path, made by this call alone; its name, or empty.
std::pair<std::wstring, HANDLE> CreateBeside(const std::wstring& path) {
    const std::wstring stem = path + L".new-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    static_assert(kTapeTemporaryPrefix == "tape.csv.new-");
    for (int attempt = 1; attempt < 100; ++attempt) {
        std::wstring name = stem + std::to_wstring(attempt);
        HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return {std::move(name), file};
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    return {{}, INVALID_HANDLE_VALUE};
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

// Writes the file whole or not at all: the new bytes go to a file beside
// it, reach the disk, and only then take the old file's place in one step.
bool WriteWhole(const std::wstring& path, std::string_view bytes) {
    // A folder in the file's place is never replaced, as on Windows itself;
    // wine's rename would put the file over it.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return false;
    }
    auto [temporary, file] = CreateBeside(path);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
    CloseHandle(file);
    bool replaced = false;
    if (written) {
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            replaced = ReplaceFileW(path.c_str(), temporary.c_str(), nullptr,
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
        }
        // Nothing there yet (or gone since): the rename alone puts it there.
        if (!replaced) {
            replaced = MoveFileExW(temporary.c_str(), path.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        }
    }
    // Not replaced, the new file goes and the old one stays.
    if (!replaced) DeleteFileW(temporary.c_str());
    return replaced;
}

}  // namespace

Win32TapeFile::Win32TapeFile() : Win32TapeFile(Utf8(DataFolderNow())) {}

Win32TapeFile::Win32TapeFile(std::string folder)
    : folder_(Wide(folder)), path_(folder_ + L"\\" + Wide(kTapeFileName)) {}

Win32TapeFile::~Win32TapeFile() {
    Unlock();
}

std::string Win32TapeFile::DataFolder() const {
    return Utf8(folder_);
}

std::string Win32TapeFile::Path() const {
    return Utf8(path_);
}

TapeFileContents Win32TapeFile::Read(std::string_view name) {
    const std::wstring path = folder_ + L"\\" + Wide(name);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {TapeFileState::Missing, {}};
        }
        return {TapeFileState::Unreadable, {}};
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {TapeFileState::NotAFile, {}};
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
            return {TapeFileState::InUse, {}};
        }
        return {TapeFileState::Unreadable, {}};
    }
    std::string bytes;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &read, nullptr)) {
            ok = false;
            break;
        }
        if (read == 0) break;
        bytes.append(buffer, read);
    }
    CloseHandle(file);
    if (!ok) return {TapeFileState::Unreadable, {}};
    return {TapeFileState::Read, std::move(bytes)};
}

TapeFileStamp Win32TapeFile::Stamp(std::string_view name) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    const std::wstring path = folder_ + L"\\" + Wide(name);
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
    const ULONGLONG ticks = (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                            data.ftLastWriteTime.dwLowDateTime;
    return {true, 0, (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
            static_cast<std::int64_t>(ticks) * 100};
}

std::vector<std::string> Win32TapeFile::List(std::string_view prefix) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = folder_ + L"\\" + Wide(prefix) + L"*";
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            names.push_back(Utf8(found.cFileName));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

TapeWrite Win32TapeFile::Replace(std::string_view bytes) {
    if (!MakeFolder(folder_)) return TapeWrite::Failed;
    return WriteWhole(path_, bytes) ? TapeWrite::Done : TapeWrite::Failed;
}

TapeWrite Win32TapeFile::Append(std::string_view bytes) {
    if (!MakeFolder(folder_)) return TapeWrite::Failed;
    HANDLE file = CreateFileW(path_.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return TapeWrite::Failed;
    const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
    CloseHandle(file);
    return written ? TapeWrite::Done : TapeWrite::Failed;
}

TapeWrite Win32TapeFile::Create(std::string_view name, std::string_view bytes) {
    if (!MakeFolder(folder_)) return TapeWrite::Failed;
    const std::wstring path = folder_ + L"\\" + Wide(name);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return TapeWrite::Failed;
    const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
    CloseHandle(file);
    return written ? TapeWrite::Done : TapeWrite::Failed;
}

bool Win32TapeFile::Remove(std::string_view name) {
    if (name == kTapeFileName) return false;
    return DeleteFileW((folder_ + L"\\" + Wide(name)).c_str()) != 0;
}

bool Win32TapeFile::TakeBack(std::string_view name) {
    if (!name.starts_with(kTapeTemporaryPrefix)) return false;
    return MoveFileExW((folder_ + L"\\" + Wide(name)).c_str(), path_.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::string Win32TapeFile::SetAside() {
    const std::int64_t now = Now();
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::wstring aside = folder_ + L"\\" + Wide(DamagedTapeName(now, attempt));
        // No replace: a name already taken goes to the next try, and a
        // rename moves a folder as well as a file, never copying.
        if (MoveFileExW(path_.c_str(), aside.c_str(), 0)) return Utf8(aside);
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return {};
    }
    return {};
}

bool Win32TapeFile::Lock(int waitMs) {
    if (lock_ != INVALID_HANDLE_VALUE) return true;
    if (!MakeFolder(folder_)) return false;
    const std::wstring name = path_ + L".lock";
    // Opened with no sharing, the file is the lock; the system closes and
    // deletes it when its holder ends, however it ends.
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        lock_ = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (lock_ != INVALID_HANDLE_VALUE) return true;
        if (GetTickCount64() - start >= static_cast<ULONGLONG>(waitMs)) return false;
        Sleep(kLockRetryMs);
    }
}

void Win32TapeFile::Unlock() {
    if (lock_ == INVALID_HANDLE_VALUE) return;
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
}

bool Win32TapeFile::Save(std::string_view path, std::string_view bytes) {
    return WriteWhole(Wide(path), bytes);
}

std::int64_t Win32TapeFile::Now() const {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // 100 ns ticks since 1601-01-01; 11644473600 s lie between that and 1970.
    return static_cast<std::int64_t>(ticks / 10000000ULL) - 11644473600LL;
}

}  // namespace tempovex
