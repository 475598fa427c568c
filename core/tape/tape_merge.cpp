/*
 * Merges by counting removals in a hash map, filtering the file's entries through it in one pass,
 * then appending this copy's additions and sorting by time.
 */
#include "core/tape/tape_merge.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace tempovex {

std::size_t EntryHash::operator()(const TapeEntry& e) const {
    const std::size_t a = std::hash<std::int64_t>{}(e.time);
    const std::size_t b = std::hash<std::string>{}(e.operation);
    const std::size_t c = std::hash<double>{}(e.result);
    return a ^ (b * 31) ^ (c * 131);
}

std::vector<TapeEntry> MergeTape(std::vector<TapeEntry> onDisk, const TapeChanges& mine) {
    // Counted, so a Clear of a long tape costs one pass and not one search
    // of the file for each entry.
    std::unordered_map<TapeEntry, std::size_t, EntryHash> removals;
    for (const TapeEntry& gone : mine.removed) ++removals[gone];
    std::vector<TapeEntry> merged;
    merged.reserve(onDisk.size() + mine.added.size());
    for (TapeEntry& entry : onDisk) {
        if (!removals.empty()) {
            const auto found = removals.find(entry);
            if (found != removals.end()) {
                // Each match uses up one removal: with three equal entries in the file and two
                // removals, the first two go and the third stays. Erasing at zero is what lets it
                // through.
                if (--found->second == 0) removals.erase(found);
                continue;
            }
        }
        merged.push_back(std::move(entry));
    }
    merged.insert(merged.end(), mine.added.begin(), mine.added.end());
    // The sort must be stable: entries of the same second keep the order built above, file first,
    // then additions.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const TapeEntry& a, const TapeEntry& b) { return a.time < b.time; });
    return merged;
}

}  // namespace tempovex
