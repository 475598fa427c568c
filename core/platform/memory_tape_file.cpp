/*
 * Keeps the folder as a map from file name to an entry of kind, bytes and version. The operations
 * that change the tape ask Writable or test the failure switches first and touch the map only
 * afterwards, so a refused call leaves the files as they were. One counter supplies the versions,
 * which lets a stamp tell apart two contents of the same length. Files written by Save live in a
 * separate map that Read and List do not look at.
 */
#include "core/platform/memory_tape_file.h"

namespace tempovex {

std::optional<std::string> MemoryTapeFile::BytesOf(std::string_view name) const {
    const auto found = files_.find(name);
    // An entry of another kind gives nothing, just like a missing one, whatever bytes it holds.
    if (found == files_.end() || found->second.kind != Kind::Regular) return std::nullopt;
    return found->second.bytes;
}

void MemoryTapeFile::SetFile(std::string_view name, std::optional<std::string> bytes) {
    if (!bytes) {
        if (const auto found = files_.find(name); found != files_.end()) files_.erase(found);
        return;
    }
    Put(name, std::move(*bytes));
}

void MemoryTapeFile::SetKind(Kind kind) {
    // Creates the entry if there is none; bytes already there stay and show again once the kind is
    // Regular.
    Entry& entry = files_[std::string(kTapeFileName)];
    entry.kind = kind;
    entry.version = ++versions_;
}

std::map<std::string, std::string> MemoryTapeFile::Aside() const {
    std::map<std::string, std::string> aside;
    const std::string prefix = std::string(kTapeFileName) + ".damaged-";
    for (const auto& [name, entry] : files_) {
        if (name.starts_with(prefix)) aside.emplace(std::string(kFolder) + "/" + name, entry.bytes);
    }
    return aside;
}

void MemoryTapeFile::Put(std::string_view name, std::string bytes) {
    Entry& entry = files_[std::string(name)];
    entry.kind = Kind::Regular;
    entry.bytes = std::move(bytes);
    entry.version = ++versions_;
}

std::string MemoryTapeFile::DataFolder() const {
    return noFolder_ ? std::string() : std::string(kFolder);
}

std::string MemoryTapeFile::Path() const {
    return noFolder_ ? std::string() : std::string(kFolder) + "/" + std::string(kTapeFileName);
}

TapeFileContents MemoryTapeFile::Read(std::string_view name) {
    const auto found = files_.find(name);
    // Without a folder every name reads as missing, though the entries stay in the map.
    if (noFolder_ || found == files_.end()) return {TapeFileState::Missing, {}};
    switch (found->second.kind) {
        case Kind::Regular:
            return {TapeFileState::Read, found->second.bytes};
        case Kind::Unreadable:
            return {TapeFileState::Unreadable, {}};
        case Kind::InUse:
            return {TapeFileState::InUse, {}};
        case Kind::NotAFile:
            return {TapeFileState::NotAFile, {}};
    }
    return {TapeFileState::Unreadable, {}};
}

TapeFileStamp MemoryTapeFile::Stamp(std::string_view name) {
    const auto found = files_.find(name);
    if (noFolder_ || found == files_.end()) return {};
    // The version takes the last place, so rewriting the same bytes still changes the stamp.
    return {true, 1, found->second.bytes.size(), static_cast<std::int64_t>(found->second.version)};
}

std::vector<std::string> MemoryTapeFile::List(std::string_view prefix) {
    std::vector<std::string> names;
    if (noFolder_) return names;
    for (const auto& [name, entry] : files_) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

TapeWrite MemoryTapeFile::Writable(std::string_view name) const {
    // Tested before the name is looked up, so these switches outweigh the kind of entry: a tape in
    // use then gives Failed, not InUse.
    if (noFolder_ || failWrites_) return TapeWrite::Failed;
    const auto found = files_.find(name);
    // A missing file can be written, which lets Replace and Append create the tape.
    if (found == files_.end()) return TapeWrite::Done;
    switch (found->second.kind) {
        case Kind::Regular:
            return TapeWrite::Done;
        case Kind::Unreadable:
            return TapeWrite::Failed;
        case Kind::InUse:
            return TapeWrite::InUse;
        case Kind::NotAFile:
            return TapeWrite::NotAFile;
    }
    return TapeWrite::Failed;
}

TapeWrite MemoryTapeFile::Replace(std::string_view bytes) {
    const TapeWrite writable = Writable(kTapeFileName);
    if (writable != TapeWrite::Done) return writable;
    Put(kTapeFileName, std::string(bytes));
    ++replaces_;
    return TapeWrite::Done;
}

TapeWrite MemoryTapeFile::Append(std::string_view bytes) {
    const TapeWrite writable = Writable(kTapeFileName);
    if (writable != TapeWrite::Done) return writable;
    // Writable has ruled out every other kind, so BytesOf gives nothing only when there is no tape
    // yet, and the append then starts from empty.
    Put(kTapeFileName, BytesOf(kTapeFileName).value_or("") + std::string(bytes));
    ++appends_;
    return TapeWrite::Done;
}

TapeWrite MemoryTapeFile::Create(std::string_view name, std::string_view bytes) {
    // An existing name of any kind is refused, so Create never overwrites.
    if (files_.contains(name)) return TapeWrite::Failed;
    const TapeWrite writable = Writable(name);
    if (writable != TapeWrite::Done) return writable;
    Put(name, std::string(bytes));
    return TapeWrite::Done;
}

bool MemoryTapeFile::Remove(std::string_view name) {
    const auto found = files_.find(name);
    // The tape itself cannot be removed here; it leaves its place only through SetAside or
    // SetFile.
    if (noFolder_ || name == kTapeFileName || found == files_.end() ||
        found->second.kind != Kind::Regular) {
        return false;
    }
    files_.erase(found);
    return true;
}

bool MemoryTapeFile::TakeBack(std::string_view name) {
    const auto found = files_.find(name);
    if (noFolder_ || failWrites_ || !name.starts_with(kTapeTemporaryPrefix) ||
        found == files_.end() || Writable(kTapeFileName) != TapeWrite::Done) {
        return false;
    }
    // Moved out before the erase, which ends the life of the entry that found points to.
    Entry taken = std::move(found->second);
    files_.erase(found);
    // A fresh version makes the tape's stamp differ from the one it had before, even if the bytes
    // are equal.
    taken.version = ++versions_;
    files_[std::string(kTapeFileName)] = std::move(taken);
    return true;
}

std::string MemoryTapeFile::SetAside() {
    const auto found = files_.find(kTapeFileName);
    // A tape that cannot be read can still be moved aside, but one in use or not a file stays.
    if (noFolder_ || failSetAside_ || found == files_.end() ||
        (found->second.kind != Kind::Regular && found->second.kind != Kind::Unreadable)) {
        return {};
    }
    std::string name;
    // The empty name forces the first pass; after that the attempt number rises until the name is
    // not taken, so no earlier damaged file is overwritten.
    for (int attempt = 1; name.empty() || files_.contains(name); ++attempt) {
        name = DamagedTapeName(now_, attempt);
    }
    Entry moved = std::move(found->second);
    files_.erase(found);
    files_[name] = std::move(moved);
    return std::string(kFolder) + "/" + name;
}

bool MemoryTapeFile::Lock(int waitMs) {
    // Recorded even when the lock is refused. Nothing waits here; the answer comes at once.
    lastLockWait_ = waitMs;
    // The lock does not nest: a second Lock fails until Unlock has been called.
    if (noFolder_ || heldElsewhere_ || locked_) return false;
    locked_ = true;
    return true;
}

bool MemoryTapeFile::Save(std::string_view path, std::string_view bytes) {
    // Only failing writes stop a Save; having no data folder does not, since the path is the
    // caller's.
    if (failWrites_) return false;
    saved_[std::string(path)] = std::string(bytes);
    return true;
}

}  // namespace tempovex
