#include "core/tape/tape.h"

#include <algorithm>
#include <utility>

namespace tempovex {

namespace {

// Takes out one entry equal to entry; whether there was one.
bool TakeOne(std::vector<TapeEntry>& entries, const TapeEntry& entry) {
    const auto found = std::find(entries.begin(), entries.end(), entry);
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
}

}  // namespace

std::size_t KeepNewest(std::vector<TapeEntry>& entries) {
    if (entries.size() <= kTapeLimit) return 0;
    const std::size_t dropped = entries.size() - kTapeLimit;
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(dropped));
    return dropped;
}

std::size_t Tape::Load(std::vector<TapeEntry> entries) {
    entries_ = std::move(entries);
    changes_ = {};
    return KeepNewest(entries_);
}

std::size_t Tape::Add(TapeEntry entry) {
    changes_.added.push_back(entry);
    entries_.push_back(std::move(entry));
    if (entries_.size() <= kTapeLimit) return 0;
    // An entry that goes before it was ever written need not be written;
    // one the file holds goes from there too when the next write merges
    // and keeps the limit.
    TakeOne(changes_.added, entries_.front());
    entries_.erase(entries_.begin());
    return 1;
}

void Tape::Removed(const TapeEntry& entry) {
    // An entry added since the last write is simply not written.
    if (!TakeOne(changes_.added, entry)) changes_.removed.push_back(entry);
}

std::size_t Tape::Delete(std::span<const std::size_t> positions) {
    std::vector<bool> chosen(entries_.size(), false);
    for (std::size_t p : positions) {
        if (p < chosen.size()) chosen[p] = true;
    }
    std::vector<TapeEntry> kept;
    kept.reserve(entries_.size());
    std::size_t gone = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (chosen[i]) {
            Removed(entries_[i]);
            ++gone;
        } else {
            kept.push_back(std::move(entries_[i]));
        }
    }
    entries_ = std::move(kept);
    return gone;
}

void Tape::Clear() {
    for (const TapeEntry& entry : entries_) Removed(entry);
    entries_.clear();
}

double Tape::Total() const {
    double total = 0;
    for (const TapeEntry& entry : entries_) total += entry.result;
    return total;
}

std::optional<double> Tape::Average() const {
    if (entries_.empty()) return std::nullopt;
    return Total() / static_cast<double>(entries_.size());
}

}  // namespace tempovex
