// The Tape: every result the program gives, oldest first, up to a limit;
// entries deleted or cleared; the total and the average of the results.
// It also keeps what changed since it last agreed with the tape file, so a
// write can merge those changes into what another copy of the program has
// written meanwhile (MergeTape).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/tape/tape_entry.h"

namespace tempovex {

// The most entries the Tape keeps; beyond it the oldest go first.
inline constexpr std::size_t kTapeLimit = 10000;

// Keeps the newest kTapeLimit entries; returns how many of the oldest went.
std::size_t KeepNewest(std::vector<TapeEntry>& entries);

// What this copy did to its tape since it last agreed with the file:
// entries it added and entries it removed. Entries are known by what they
// hold (time of entry, operation, result); equal entries count as many
// times as they occur.
struct TapeChanges {
    std::vector<TapeEntry> added;
    std::vector<TapeEntry> removed;

    bool Empty() const { return added.empty() && removed.empty(); }
    friend bool operator==(const TapeChanges&, const TapeChanges&) = default;
};

class Tape {
  public:
    // Oldest first.
    const std::vector<TapeEntry>& Entries() const { return entries_; }
    // What changed since the last Load.
    const TapeChanges& Changes() const { return changes_; }

    // The entries the file holds, as read or as just written: the tape
    // agrees with the file again and has no changes. Returns how many of
    // the oldest went to keep the limit.
    std::size_t Load(std::vector<TapeEntry> entries);

    // Adds the newest entry; returns how many of the oldest went (0 or 1).
    std::size_t Add(TapeEntry entry);
    // Deletes the entries at these positions of Entries() (positions out of
    // range and repeated ones count once or not at all); returns how many
    // went.
    std::size_t Delete(std::span<const std::size_t> positions);
    void Clear();

    // The sum and the mean of the results, in seconds; no mean of no entries.
    double Total() const;
    std::optional<double> Average() const;

  private:
    void Removed(const TapeEntry& entry);

    std::vector<TapeEntry> entries_;
    TapeChanges changes_;
};

}  // namespace tempovex
