// The tape file on Windows: Tempovex\tape.csv in the user's roaming
// application data folder, replaced whole by a complete file written beside
// it, kept from two running copies' writes at once by a lock file that the
// system deletes when its holder ends, and moved aside by a rename when it
// cannot be read.
#pragma once

#include <windows.h>

#include <string>

#include "core/platform/tape_file.h"

namespace tempovex {

class Win32TapeFile : public TapeFile {
  public:
    // The data folder as the system names it now.
    Win32TapeFile();
    // A data folder of the caller's: the tests keep theirs apart.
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
    std::wstring folder_;
    std::wstring path_;
    HANDLE lock_ = INVALID_HANDLE_VALUE;
};

}  // namespace tempovex
