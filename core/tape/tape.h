// The Tape: every result the program gives, oldest first; entries deleted
// or cleared; the total and the average of the results. It also keeps what
// changed since it last agreed with the tape file, so a write can merge
// those changes into what another copy of the program has written
// meanwhile (MergeTape).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/tape/tape_entry.h"

namespace tempovex {

// The most entries the tape file keeps; the oldest beyond it are moved to
// an archive file beside it, never deleted.
inline constexpr std::size_t kTapeLimit = 100000;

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
    // Counts every change but a new entry at the end: while it stays the
    // same, the entries seen before are still the first ones, unchanged.
    std::uint64_t Edits() const { return edits_; }

    // The entries the file holds, as read or as just written: the tape
    // agrees with the file again and has no changes.
    void Load(std::vector<TapeEntry> entries);
    // The changes are in the file now, as the entries show them.
    void Written() { changes_ = {}; }

    // Adds an entry in its place by time of entry: after every entry of
    // the same second, so the newest result is last. An entry equal to one
    // removed since the last write takes that removal back.
    void Add(TapeEntry entry);
    // Adds many at once, each as Add would, in one pass over the tape.
    void Add(std::vector<TapeEntry> entries);
    // Deletes the entries at these positions of Entries() (positions out of
    // range and repeated ones count once or not at all); what went, oldest
    // first.
    std::vector<TapeEntry> Delete(std::span<const std::size_t> positions);
    // What went, oldest first.
    std::vector<TapeEntry> Clear();

    // The sum and the mean of the results, in seconds; no mean of no entries.
    double Total() const;
    std::optional<double> Average() const;

  private:
    void Removed(const TapeEntry& entry);

    std::vector<TapeEntry> entries_;
    TapeChanges changes_;
    double total_ = 0;
    std::uint64_t edits_ = 0;
};

}  // namespace tempovex
