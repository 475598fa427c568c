#include "win32/platform/file_place.h"

#include <initializer_list>

namespace tempovex {

namespace {

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t last = path.find_last_of(L"\\/");
    if (last == std::wstring::npos) return L".";
    // "C:\tape.csv" lies in the root "C:\", not in "C:", the current folder.
    if (last == 0 || (last == 2 && path[1] == L':')) return path.substr(0, last + 1);
    return path.substr(0, last);
}

std::wstring LeafOf(const std::wstring& path) {
    const std::size_t last = path.find_last_of(L"\\/");
    return last == std::wstring::npos ? path : path.substr(last + 1);
}

// The path the system resolves an open file or folder to, links followed,
// with its volume named as asked.
std::wstring FinalPath(HANDLE handle, DWORD volume) {
    std::wstring path(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length = GetFinalPathNameByHandleW(
            handle, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED | volume);
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.assign(length + 1, L'\0');
    }
    return {};
}

// Whether a link (of any depth) leads from path to the open file elsewhere.
bool LinkedElsewhere(HANDLE file, const std::wstring& path) {
    FileHandle folder(CreateFileW(FolderOf(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    // Wine names no volume device for a file on another unix mount, and
    // Windows no drive for a volume without a letter: whichever form names
    // the folder must name the file the same way.
    for (const DWORD volume : {VOLUME_NAME_DOS, VOLUME_NAME_NT}) {
        std::wstring expected = folder.Valid() ? FinalPath(folder.Get(), volume) : std::wstring();
        if (expected.empty()) continue;
        const std::wstring resolved = FinalPath(file, volume);
        // Named otherwise than its folder, the file lies on another volume.
        if (resolved.empty()) return true;
        if (expected.back() != L'\\') expected += L'\\';
        return !SameText(resolved, expected + LeafOf(path));
    }
    // Where the system cannot say, the place itself tells a link on Windows.
    FileHandle place(
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return place.Valid() &&
           GetFileInformationByHandleEx(place.Get(), FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
           (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
            tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

// The folder holds an entry by the name, whether or not anything can be
// opened there. Wine leaves a unix link to nothing out of its listings but
// answers a search for its name with "no more files", not "not found".
bool Named(const std::wstring& path) {
    WIN32_FIND_DATAW found{};
    HANDLE search =
        FindFirstFileExW(path.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        return true;
    }
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

}  // namespace

bool InUseError(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool SameText(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

FilePlace Examine(const std::wstring& path) {
    FilePlace place;
    place.handle = FileHandle(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!place.handle.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            place.kind = Named(path) ? FileKind::NotAFile : FileKind::Missing;
        } else {
            place.kind = InUseError(error) ? FileKind::InUse : FileKind::Unreadable;
        }
        return place;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(place.handle.Get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(place.handle.Get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) {
        place.handle.Close();
        place.kind = FileKind::NotAFile;
        return place;
    }
    place.kind = LinkedElsewhere(place.handle.Get(), path) ? FileKind::LinkedFile : FileKind::File;
    return place;
}

}  // namespace tempovex
