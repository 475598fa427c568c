// A tape file, its folder and its lock held in memory: what the tests hand
// the Tape in place of the user's data folder. Every way the real file can
// fail can be set up here: an unreadable file, one another program holds,
// something that is not a file, a disk that takes no write, a folder where
// nothing can be moved, a lock another copy holds, no data folder at all.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/tape_file.h"

namespace tempovex {

class MemoryTapeFile : public TapeFile {
  public:
    static constexpr std::string_view kFolder = "/memory/tempovex";

    // What can stand at a name of the folder.
    enum class Kind { Regular, Unreadable, InUse, NotAFile };
    struct Entry {
        Kind kind = Kind::Regular;
        std::string bytes;
        std::uint64_t version = 0;
    };

    // The tape file's bytes; nothing: no file.
    std::optional<std::string> Bytes() const { return BytesOf(kTapeFileName); }
    void SetBytes(std::optional<std::string> bytes) { SetFile(kTapeFileName, std::move(bytes)); }
    // Any file of the folder by its name.
    std::optional<std::string> BytesOf(std::string_view name) const;
    void SetFile(std::string_view name, std::optional<std::string> bytes);
    // Something of another kind at the tape's place.
    void SetKind(Kind kind);
    // Something stands at the file's place that cannot be read (a file
    // without permission).
    void SetUnreadable() { SetKind(Kind::Unreadable); }
    // Every name in the folder and what it holds.
    const std::map<std::string, Entry, std::less<>>& Files() const { return files_; }
    // What was moved aside, by its path: the bytes.
    std::map<std::string, std::string> Aside() const;
    // Files written by Save, by their paths.
    const std::map<std::string, std::string>& Saved() const { return saved_; }
    int Replaces() const { return replaces_; }
    int Appends() const { return appends_; }

    void FailWrites(bool fail) { failWrites_ = fail; }
    void FailSetAside(bool fail) { failSetAside_ = fail; }
    // Another copy of the program holds the lock.
    void HoldLockElsewhere(bool held) { heldElsewhere_ = held; }
    bool Locked() const { return locked_; }
    // The longest wait the lock was last asked for.
    int LastLockWait() const { return lastLockWait_; }
    void SetNow(std::int64_t now) { now_ = now; }
    // No data folder: the system names none.
    void SetNoFolder() { noFolder_ = true; }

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
    void Unlock() override { locked_ = false; }
    bool Save(std::string_view path, std::string_view bytes) override;
    std::int64_t Now() const override { return now_; }

  private:
    // Whether a write may go to the name now; Done when it may.
    TapeWrite Writable(std::string_view name) const;
    void Put(std::string_view name, std::string bytes);

    std::map<std::string, Entry, std::less<>> files_;
    std::map<std::string, std::string> saved_;
    std::uint64_t versions_ = 0;
    int replaces_ = 0;
    int appends_ = 0;
    int lastLockWait_ = 0;
    bool failWrites_ = false;
    bool failSetAside_ = false;
    bool heldElsewhere_ = false;
    bool locked_ = false;
    bool noFolder_ = false;
    // 2024-05-01T12:00:00Z.
    std::int64_t now_ = 1714564800;
};

}  // namespace tempovex
