// The tape file on Windows: Tempovex\tape.csv in the user's roaming
// application data folder. The tape is replaced whole by a complete file
// written beside it and renamed over it in one step; added to at its end;
// kept from two running copies' writes at once by a lock file that the
// system deletes when its holder ends; moved aside by a rename when it
// cannot be read.
//
// Only regular files are written. What stands at a place is told from the
// file the system opens there: a folder, a device or a pipe is never
// opened for writing, and a link (a reparse point on Windows, a unix link
// as wine shows it) to a regular file is written in place, so the link
// stays a link. Wine shows a unix link to a regular file as that file
// itself, one to a device or a FIFO as the device or the pipe, and one to
// nothing as a name that the folder holds but nothing can be opened at.
#pragma once

#include <windows.h>

#include <string>

#include "core/platform/tape_file.h"

namespace tempovex {

class Win32TapeFile : public TapeFile {
  public:
    // The data folder as the system names it now; none when it names no
    // roaming application data folder.
    Win32TapeFile();
    // A data folder of the caller's: the tests keep theirs apart. Empty:
    // no data folder.
    explicit Win32TapeFile(std::string folder);
    ~Win32TapeFile() override;
    Win32TapeFile(const Win32TapeFile&) = delete;
    Win32TapeFile& operator=(const Win32TapeFile&) = delete;

    std::string DataFolder() const override;
    std::string Path() const override;
    TapeFileContents Read(std::string_view name) override;
    TapeFileStamp Stamp(std::string_view name) override;
    std::vector<std::string> List(std::string_view prefix) override;
    TapeWrite Replace(std::string_view bytes) override;
    TapeWrite Append(std::string_view bytes) override;
    TapeWrite Create(std::string_view name, std::string_view bytes) override;
    bool Remove(std::string_view name) override;
    bool TakeBack(std::string_view name) override;
    std::string SetAside() override;
    bool Lock(int waitMs) override;
    void Unlock() override;
    bool Save(std::string_view path, std::string_view bytes) override;
    std::int64_t Now() const override;

  private:
    // The data folder exists (made again where it went); false without one.
    bool FolderReady() const;
    // The path of a plain file name of the data folder; empty for any other.
    std::wstring PathOf(std::string_view name) const;

    std::wstring folder_;
    std::wstring path_;
    HANDLE lock_ = INVALID_HANDLE_VALUE;
    // Numbers this copy's temporaries: "tape.csv.new-<process>-<n>".
    unsigned temporaries_ = 0;
};

}  // namespace tempovex
