// The tape file on a Linux desktop: tempovex/tape.csv in the user's data
// folder ($XDG_DATA_HOME, else ~/.local/share), replaced whole through
// QSaveFile, kept from two running copies' writes at once by a QLockFile
// beside it, and moved aside by a rename when it cannot be read.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "core/platform/tape_file.h"

namespace tempovex {

class QtTapeFile : public TapeFile {
  public:
    // The data folder as the environment names it now.
    QtTapeFile();
    ~QtTapeFile() override;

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
    QString folder_;
    QString path_;
    QLockFile lock_;
};

}  // namespace tempovex
