/*
 * Looks up the temporary folder and deletes trees depth first, passing over deletions that fail.
 */
#include "tests/win32/support/files.h"

#include <windows.h>

namespace tempovex::testing {

std::wstring TemporaryFolder() {
    wchar_t temporary[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    // A result above MAX_PATH is the size needed, not a length, and gives an empty string, as
    // failure's 0 does.
    return std::wstring(temporary, length <= MAX_PATH ? length : 0);
}

void RemoveTree(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Following these two would recurse without end or climb into the parent.
            if (name != L"." && name != L"..") RemoveTree(path + L"\\" + name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // Succeeds only on an empty folder, so the contents go first.
    RemoveDirectoryW(path.c_str());
}

}  // namespace tempovex::testing
