/*
 * Holds the entries in order of time, together with their total, an edit counter and the net
 * changes since the last Load or Written. Adding and removing each look first for an equal entry
 * in the opposite change list and cancel it there, so an entry added and then deleted leaves
 * nothing to write. Every insertion relies on the entries already being sorted by time.
 */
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

double SumOf(const std::vector<TapeEntry>& entries) {
    double total = 0;
    for (const TapeEntry& entry : entries) total += entry.result;
    return total;
}

}  // namespace

void Tape::Load(std::vector<TapeEntry> entries) {
    // Compared before the move below replaces the old entries; loading an equal list leaves the
    // counter as it is.
    if (entries != entries_) ++edits_;
    entries_ = std::move(entries);
    changes_ = {};
    total_ = SumOf(entries_);
}

void Tape::Add(TapeEntry entry) {
    if (!TakeOne(changes_.removed, entry)) changes_.added.push_back(entry);
    total_ += entry.result;
    // A new result comes last at once; an entry brought back by Undo
    // searches its place.
    if (entries_.empty() || entries_.back().time <= entry.time) {
        entries_.push_back(std::move(entry));
        return;
    }
    ++edits_;
    // The first entry later than this one: with times 5, 7, 7, 9, a new 7 goes in before the 9.
    const auto place =
        std::upper_bound(entries_.begin(), entries_.end(), entry.time,
                         [](std::int64_t time, const TapeEntry& e) { return time < e.time; });
    entries_.insert(place, std::move(entry));
}

void Tape::Add(std::vector<TapeEntry> entries) {
    if (entries.empty()) return;
    std::vector<TapeEntry> brought;
    brought.reserve(entries.size());
    for (TapeEntry& entry : entries) {
        if (!TakeOne(changes_.removed, entry)) changes_.added.push_back(entry);
        total_ += entry.result;
        brought.push_back(std::move(entry));
    }
    // The merge below needs both halves sorted; a stable sort keeps entries of the same second in
    // the order given.
    std::stable_sort(brought.begin(), brought.end(),
                     [](const TapeEntry& a, const TapeEntry& b) { return a.time < b.time; });
    // Tested before the insertion, while back() is still the last old entry; front() is the
    // earliest new one.
    const bool atEnd = entries_.empty() || entries_.back().time <= brought.front().time;
    if (!atEnd) ++edits_;
    const std::size_t middle = entries_.size();
    entries_.insert(entries_.end(), std::make_move_iterator(brought.begin()),
                    std::make_move_iterator(brought.end()));
    // Each entry after those of its second already there, as Add places it.
    std::inplace_merge(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(middle),
                       entries_.end(),
                       [](const TapeEntry& a, const TapeEntry& b) { return a.time < b.time; });
}

void Tape::Removed(const TapeEntry& entry) {
    // An entry added since the last write is simply not written.
    if (!TakeOne(changes_.added, entry)) changes_.removed.push_back(entry);
}

std::vector<TapeEntry> Tape::Delete(std::span<const std::size_t> positions) {
    std::vector<bool> chosen(entries_.size(), false);
    for (std::size_t p : positions) {
        // A flag for each position makes a repeated one count once, and the entries are then taken
        // in tape order, whatever the order of positions.
        if (p < chosen.size()) chosen[p] = true;
    }
    std::vector<TapeEntry> kept;
    std::vector<TapeEntry> gone;
    kept.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (chosen[i]) {
            // Recorded before the move on the next line empties the entry.
            Removed(entries_[i]);
            gone.push_back(std::move(entries_[i]));
        } else {
            kept.push_back(std::move(entries_[i]));
        }
    }
    if (!gone.empty()) ++edits_;
    entries_ = std::move(kept);
    // Summed again rather than taken off, so no rounding piles up.
    total_ = SumOf(entries_);
    return gone;
}

std::vector<TapeEntry> Tape::Clear() {
    for (const TapeEntry& entry : entries_) Removed(entry);
    if (!entries_.empty()) ++edits_;
    total_ = 0;
    return std::exchange(entries_, {});
}

double Tape::Total() const {
    return total_;
}

std::optional<double> Tape::Average() const {
    // Without entries the division below would be by zero.
    if (entries_.empty()) return std::nullopt;
    return Total() / static_cast<double>(entries_.size());
}

}  // namespace tempovex
