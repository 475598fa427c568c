// A tape file, its folder and its lock held in memory: what the tests hand
// the Tape in place of the user's data folder, and the Tape of a front end
// that has no file of its own yet. Every way the real file can fail can be
// set up here: an unreadable file, a disk that takes no write, a folder
// where nothing can be moved, a lock another copy holds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/platform/tape_file.h"

namespace tempovex {

class MemoryTapeFile : public TapeFile {
  public:
    static constexpr std::string_view kFolder = "/memory/tempovex";

    // The tape file's bytes; nothing: no file.
    const std::optional<std::string>& Bytes() const { return bytes_; }
    void SetBytes(std::optional<std::string> bytes) {
        bytes_ = std::move(bytes);
        unreadable_ = false;
    }
    // Something stands at the file's place that cannot be read (a folder,
    // a file without permission).
    void SetUnreadable() {
        bytes_.reset();
        unreadable_ = true;
    }
    // What was moved aside, by its path: the bytes, or nothing for the
    // unreadable thing.
    const std::map<std::string, std::optional<std::string>>& Aside() const { return aside_; }
    // Files written by Save, by their paths.
    const std::map<std::string, std::string>& Saved() const { return saved_; }
    int Replaces() const { return replaces_; }

    void FailWrites(bool fail) { failWrites_ = fail; }
    void FailSetAside(bool fail) { failSetAside_ = fail; }
    // Another copy of the program holds the lock.
    void HoldLockElsewhere(bool held) { heldElsewhere_ = held; }
    bool Locked() const { return locked_; }
    void SetNow(std::int64_t now) { now_ = now; }

    std::string DataFolder() const override { return std::string(kFolder); }
    std::string Path() const override;
    TapeFileContents Read() override;
    bool Replace(std::string_view bytes) override;
    std::string SetAside() override;
    bool Lock() override;
    void Unlock() override { locked_ = false; }
    bool Save(std::string_view path, std::string_view bytes) override;
    std::int64_t Now() const override { return now_; }

  private:
    std::optional<std::string> bytes_;
    bool unreadable_ = false;
    std::map<std::string, std::optional<std::string>> aside_;
    std::map<std::string, std::string> saved_;
    int replaces_ = 0;
    bool failWrites_ = false;
    bool failSetAside_ = false;
    bool heldElsewhere_ = false;
    bool locked_ = false;
    // 2024-05-01T12:00:00Z.
    std::int64_t now_ = 1714564800;
};

}  // namespace tempovex
