#include "core/tape/tape_merge.h"

#include <algorithm>
#include <utility>

namespace tempovex {

MergedTape MergeTape(std::vector<TapeEntry> onDisk, const TapeChanges& mine) {
    MergedTape merged;
    merged.entries = std::move(onDisk);
    for (const TapeEntry& gone : mine.removed) {
        const auto found = std::find(merged.entries.begin(), merged.entries.end(), gone);
        if (found != merged.entries.end()) merged.entries.erase(found);
    }
    merged.entries.insert(merged.entries.end(), mine.added.begin(), mine.added.end());
    std::stable_sort(merged.entries.begin(), merged.entries.end(),
                     [](const TapeEntry& a, const TapeEntry& b) { return a.time < b.time; });
    merged.dropped = KeepNewest(merged.entries);
    return merged;
}

}  // namespace tempovex
