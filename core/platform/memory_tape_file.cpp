#include "core/platform/memory_tape_file.h"

namespace tempovex {

std::string MemoryTapeFile::Path() const {
    return std::string(kFolder) + "/" + std::string(kTapeFileName);
}

TapeFileContents MemoryTapeFile::Read() {
    if (unreadable_) return {TapeFileState::Unreadable, {}};
    if (!bytes_) return {TapeFileState::Missing, {}};
    return {TapeFileState::Read, *bytes_};
}

bool MemoryTapeFile::Replace(std::string_view bytes) {
    // A real file system cannot write over a folder either.
    if (failWrites_ || unreadable_) return false;
    bytes_ = std::string(bytes);
    ++replaces_;
    return true;
}

std::string MemoryTapeFile::SetAside() {
    if (failSetAside_ || (!bytes_ && !unreadable_)) return {};
    std::string path;
    for (int attempt = 1; path.empty() || aside_.contains(path); ++attempt) {
        path = std::string(kFolder) + "/" + DamagedTapeName(now_, attempt);
    }
    aside_.emplace(path, bytes_);
    bytes_.reset();
    unreadable_ = false;
    return path;
}

bool MemoryTapeFile::Lock() {
    if (heldElsewhere_ || locked_) return false;
    locked_ = true;
    return true;
}

bool MemoryTapeFile::Save(std::string_view path, std::string_view bytes) {
    if (failWrites_) return false;
    saved_[std::string(path)] = std::string(bytes);
    return true;
}

}  // namespace tempovex
