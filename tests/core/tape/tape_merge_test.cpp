// Merging one copy's changes into the file another copy wrote.
#include "core/tape/tape_merge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tape/tape.h"
#include "core/tape/tape_csv.h"

namespace tempovex {
namespace {

// The result is fixed at 3600, so two entries differ only in time and operation, and two calls
// with the same arguments give equal entries.
TapeEntry Entry(std::int64_t time, const char* operation = "1:00:00 + 0:00:00 = 1:00:00") {
    return {time, operation, 3600};
}

TEST(MergeTape, KeepsTheEntriesOfBothCopies) {
    const TapeEntry a = Entry(1, "a");
    const TapeEntry b = Entry(2, "b");
    const TapeEntry c = Entry(3, "c");
    const TapeEntry d = Entry(4, "d");
    struct MergeCase {
        const char* name;
        std::vector<TapeEntry> onDisk;
        // In each initializer the entries this copy added come first, then those it removed.
        TapeChanges mine;
        std::vector<TapeEntry> merged;
    };
    const MergeCase cases[] = {
        {"nothing changed", {a, b}, {}, {a, b}},
        {"both added, in time order", {a, c}, {{b, d}, {}}, {a, b, c, d}},
        {"same second: the file's first",
         {Entry(5, "x")},
         {{Entry(5, "y")}, {}},
         {Entry(5, "x"), Entry(5, "y")}},
        {"mine removed", {a, b, c}, {{}, {b}}, {a, c}},
        {"removed by both", {a, c}, {{}, {b}}, {a, c}},
        {"added and removed", {a, b}, {{d}, {a}}, {b, d}},
        // Equal entries count as often as they occur.
        {"one of two equal entries removed", {a, a}, {{}, {a}}, {a}},
        {"an equal entry added", {a}, {{a}, {}}, {a, a}},
        {"cleared here, added there", {a, b, c}, {{}, {a, b}}, {c}},
        {"an empty file", {}, {{a}, {b}}, {a}},
    };
    for (const MergeCase& c : cases) {
        EXPECT_EQ(MergeTape(c.onDisk, c.mine), c.merged) << c.name;
    }
}

// Two copies of the program sharing one file: each adds and deletes, then
// writes by reading the file, merging its changes and writing the whole.
TEST(MergeTape, TwoCopiesLoseNoneOfEachOthersEntries) {
    std::string file;
    const auto read = [&file] { return ReadTapeCsv(file).entries; };
    // Loading the merged entries back gives the tape the other copy's entries and starts its
    // changes afresh. Were an entry already written still counted as added, the next write would
    // add it a second time, or bring it back after the other copy deleted it.
    const auto write = [&](Tape& tape) {
        const std::vector<TapeEntry> merged = MergeTape(read(), tape.Changes());
        file = TapeCsv(merged);
        tape.Load(merged);
    };
    Tape first;
    Tape second;
    first.Add(Entry(1, "first 1"));
    write(first);
    second.Load(read());

    first.Add(Entry(2, "first 2"));
    second.Add(Entry(3, "second 3"));
    // Index 0 is "first 1", which came from the file; "first 2" is not written yet, so this copy
    // knows nothing of it.
    const std::vector<std::size_t> oldest = {0};
    second.Delete(oldest);
    second.Add(Entry(4, "second 4"));
    write(second);
    // The file now holds "second 3" and "second 4". This write adds "first 2" and "first 5" around
    // them by time, and "first 1" stays deleted although this copy still listed it.
    first.Add(Entry(5, "first 5"));
    write(first);

    const std::vector<TapeEntry> expected = {Entry(2, "first 2"), Entry(3, "second 3"),
                                             Entry(4, "second 4"), Entry(5, "first 5")};
    EXPECT_EQ(read(), expected);
    EXPECT_EQ(first.Entries(), expected);
    // The last write loaded all four entries into this copy, so clearing removes the other copy's
    // entries too and the file ends up empty.
    first.Clear();
    write(first);
    EXPECT_TRUE(read().empty());
}

}  // namespace
}  // namespace tempovex
