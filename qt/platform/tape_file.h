// The tape file on a Linux desktop: tempovex/tape.csv in the user's data
// folder ($XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share), with its own files beside it. Written through POSIX
// calls, since Qt's file classes neither refuse a FIFO without blocking nor
// say what stands at a place: replaced whole by a temporary renamed over
// it, added to with O_APPEND, kept from two running copies' writes at once
// by a QLockFile beside it.
#pragma once

#include <QLockFile>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/tape_file.h"

namespace tempovex {

class QtTapeFile : public TapeFile {
  public:
    // The data folder as the environment names it now.
    QtTapeFile();
    ~QtTapeFile() override;
    QtTapeFile(const QtTapeFile&) = delete;
    QtTapeFile& operator=(const QtTapeFile&) = delete;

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
    // The path of a plain name in the data folder; empty when there is no
    // folder or the name would reach outside it.
    std::string At(std::string_view name) const;
    // A name for a new temporary of the tape; n counts up through the
    // program's run so that two writes never pick the same one.
    std::string TemporaryName();

    std::string folder_;
    std::string path_;
    std::optional<QLockFile> lock_;
    unsigned temporaries_ = 0;
};

}  // namespace tempovex
