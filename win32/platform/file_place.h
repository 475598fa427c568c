// What stands at a path of the file system, told from the file the system
// opens there without opening it for its contents: nothing, a regular file
// at its own place or one a link leads to, something in use or unreadable,
// or no file at all (a folder, a device, a pipe, a link to nothing as wine
// shows it).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

namespace tempovex {

inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A file's handle, closed when it goes.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
        }
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Get() const { return handle_; }
    void Close() {
        if (Valid()) CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }

  private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Another program holds the file.
bool InUseError(DWORD error);
// The same text, told apart as the file system tells names apart.
bool SameText(std::wstring_view a, std::wstring_view b);

enum class FileKind {
    Missing,
    File,        // a regular file at its own place
    LinkedFile,  // a regular file a link leads to
    InUse,
    Unreadable,
    NotAFile,
};

struct FilePlace {
    FileKind kind = FileKind::Missing;
    // Open for its attributes only, sharing everything, for File and
    // LinkedFile: reopened for reading or writing, it is surely the same
    // file, whatever is renamed meanwhile.
    FileHandle handle;
};

// What stands at path, found without opening it for its contents: a FIFO
// is never opened for reading, which could wait for a writer forever.
FilePlace Examine(const std::wstring& path);

}  // namespace tempovex
