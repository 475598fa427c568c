// Two running copies of the program share one tape file. Before each write
// a copy reads the file again and merges its own changes since it last
// agreed with the file into what it finds there, so neither copy loses the
// other's entries.
#pragma once

#include <cstddef>
#include <vector>

#include "core/tape/tape.h"

namespace tempovex {

// Entries are known by what they hold: equal entries hash alike.
struct EntryHash {
    std::size_t operator()(const TapeEntry& e) const;
};

// The file's entries without those this copy removed (one for each removal,
// where the file still has one: the other copy may have removed it too),
// with those it added, in order of their time of entry (entries of the same
// second keep the file's order, then this copy's). Entries are known by
// what they hold, as in TapeChanges; an entry this copy added is never
// taken for one in the file, since it had not been written yet.
std::vector<TapeEntry> MergeTape(std::vector<TapeEntry> onDisk, const TapeChanges& mine);

}  // namespace tempovex
