// The lasting Tape on a file in memory: what it reads at start, what every
// change writes, how two copies on one file keep each other's entries, and
// that a file it cannot read is moved aside whole and never written over.
#include "core/tape/tape_book.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_csv.h"

namespace tempovex {

// Readable failures.
void PrintTo(const TapeEntry& entry, std::ostream* out) {
    *out << "{" << entry.TimeText() << ", \"" << entry.operation << "\", " << entry.result << "}";
}

namespace {

constexpr std::int64_t kStart = 1714564800;  // 2024-05-01T12:00:00Z

TapeEntry Entry(std::int64_t second, double result) {
    return {kStart + second, "entry " + std::to_string(second), result};
}

std::vector<TapeEntry> OnFile(const MemoryTapeFile& file) {
    if (!file.Bytes()) return {};
    TapeReading reading = ReadTapeCsv(*file.Bytes());
    EXPECT_TRUE(reading.damage.empty()) << *file.Bytes();
    return reading.entries;
}

std::vector<TapeEntry> Entries(int from, int count, double result = 1) {
    std::vector<TapeEntry> entries;
    for (int i = from; i < from + count; ++i) entries.push_back(Entry(i, result));
    return entries;
}

struct CountingListener : TapeListener {
    int told = 0;
    void TapeChanged() override { ++told; }
};

TEST(TapeBook, StartsFromTheFileAndWritesEveryChange) {
    MemoryTapeFile file;
    file.SetBytes(TapeCsv(std::vector{Entry(0, 60), Entry(1, 120)}));
    TapeBook book(file);
    EXPECT_EQ(book.Entries(), (std::vector{Entry(0, 60), Entry(1, 120)}));
    EXPECT_EQ(file.Replaces(), 0);  // reading writes nothing
    EXPECT_EQ(book.TakeNotice(), std::nullopt);

    book.Add(Entry(2, 30));
    EXPECT_EQ(OnFile(file), (std::vector{Entry(0, 60), Entry(1, 120), Entry(2, 30)}));
    EXPECT_DOUBLE_EQ(book.Total(), 210);
    EXPECT_DOUBLE_EQ(*book.Average(), 70);
    const std::size_t first[] = {0};
    book.Delete(first);
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 120), Entry(2, 30)}));
    book.Clear();
    EXPECT_TRUE(OnFile(file).empty());
    EXPECT_EQ(file.Replaces() + file.Appends(), 3);
    EXPECT_FALSE(file.Locked());
    EXPECT_FALSE(book.Unsaved());
}

// Every kind of damage is moved aside byte for byte and the user is told
// where and which line, once; the Tape starts with the good rows (none
// here) and its first write makes a new file without touching the one
// kept aside.
TEST(TapeBook, AnUnreadableFileIsKeptAsideAndNeverWrittenOver) {
    struct Damaged {
        const char* name;
        std::optional<std::string> bytes;  // nothing: a folder, or no permission
        const char* said;                  // in the box
    };
    const std::string header = TapeCsv({});
    // A good file of one entry, with one piece of it replaced.
    const auto spoilt = [](std::string_view piece, std::string_view by) {
        std::string good = TapeCsv(std::vector{Entry(0, 1)});
        good.replace(good.find(piece), piece.size(), by);
        return good;
    };
    const Damaged cases[] = {
        {"unreadable", std::nullopt, "could not be read,"},
        {"bad CSV", header + "\"open quote\r\n", "line 2"},
        {"wrong header", "Time,Operation\r\n", "line 1"},
        {"wrong field count", header + "a,b\r\n", "line 2"},
        {"bad time", spoilt("2024-05-01T12:00:00Z", "yesterday"), "line 2"},
        {"bad number", spoilt(",1\r\n", ",-1\r\n"), "line 2"},
        {"bad encoding", header + "\xff\xfe", "line 2"},
        {"disagreement", spoilt("0:00:01", "0:00:02"), "line 2"},
        {"NUL byte", header + std::string("2024\0", 5), "line 2"},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTapeFile file;
        if (c.bytes) {
            file.SetBytes(*c.bytes);
        } else {
            file.SetUnreadable();
        }
        TapeBook book(file);
        EXPECT_TRUE(book.Entries().empty());
        ASSERT_EQ(file.Aside().size(), 1u);
        const auto [aside, kept] = *file.Aside().begin();
        EXPECT_EQ(aside, "/memory/tempovex/tape.csv.damaged-20240501T120000Z");
        EXPECT_EQ(kept, c.bytes.value_or(""));

        const std::optional<std::string> notice = book.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find(c.said), std::string::npos) << *notice;
        EXPECT_NE(notice->find(aside), std::string::npos) << *notice;
        EXPECT_EQ(book.TakeNotice(), std::nullopt);

        book.Add(Entry(5, 1));
        EXPECT_EQ(OnFile(file), std::vector{Entry(5, 1)});
        EXPECT_EQ(file.Aside().begin()->second, c.bytes.value_or(""));
        EXPECT_EQ(book.TakeNotice(), std::nullopt);
    }
}

// A file that can no longer be read while the program runs goes aside, and
// this copy's whole tape starts the new one.
TEST(TapeBook, AFileThatTurnsUnreadableIsKeptAsideAndWrittenAfresh) {
    MemoryTapeFile file;
    TapeBook book(file);
    book.Add(Entry(1, 10));
    file.SetUnreadable();
    book.Add(Entry(2, 20));
    EXPECT_EQ(file.Aside().size(), 1u);
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 10), Entry(2, 20)}));
    EXPECT_FALSE(book.Unsaved());
    EXPECT_TRUE(book.TakeNotice());
}

// Two damaged files found in one second each keep a name of their own.
TEST(TapeBook, DamageFoundWhileRunningIsKeptAsideToo) {
    MemoryTapeFile file;
    file.SetBytes("damaged");
    TapeBook book(file);
    ASSERT_TRUE(book.TakeNotice());
    book.Add(Entry(1, 10));
    // Another program spoils the file while this copy runs.
    file.SetBytes("spoilt");
    book.Add(Entry(2, 20));
    ASSERT_EQ(file.Aside().size(), 2u);
    EXPECT_EQ(file.Aside().at("/memory/tempovex/tape.csv.damaged-20240501T120000Z"), "damaged");
    EXPECT_EQ(file.Aside().at("/memory/tempovex/tape.csv.damaged-20240501T120000Z-2"), "spoilt");
    // What the spoilt file held is unknown: this copy's whole tape is kept.
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 10), Entry(2, 20)}));
    const std::optional<std::string> notice = book.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("damaged-20240501T120000Z-2"), std::string::npos);

    // The good rows of a spoilt file join this copy's entries in order of
    // time, results of one second in the order they came.
    const TapeEntry first{kStart + 3, "first of second 3", 1};
    const TapeEntry second{kStart + 3, "second of second 3", 1};
    std::string good = TapeCsv(std::vector{Entry(1, 10), first, second});
    good += "not,a,row\r\n";
    file.SetBytes(good);
    book.Add(Entry(4, 4));
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 10), Entry(2, 20), first, second, Entry(4, 4)}));
}

TEST(TapeBook, AFileThatCannotBeMovedAsideIsLeftAsItIsAndNothingIsWritten) {
    MemoryTapeFile file;
    file.SetBytes("damaged");
    file.FailSetAside(true);
    TapeBook book(file);
    EXPECT_TRUE(book.Stopped());
    const std::optional<std::string> notice = book.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("/memory/tempovex/tape.csv"), std::string::npos);
    EXPECT_NE(notice->find("not saved"), std::string::npos);
    book.Add(Entry(1, 10));
    book.Clear();
    EXPECT_EQ(file.Bytes(), "damaged");
    EXPECT_EQ(file.Replaces(), 0);
    EXPECT_FALSE(file.Locked());
    EXPECT_EQ(book.TakeNotice(), std::nullopt);
}

// Without the lock at start, a damaged file is not moved: another copy may
// be about to write a good one. The first write, under the lock, moves it.
TEST(TapeBook, DamageIsMovedOnlyUnderTheLock) {
    MemoryTapeFile file;
    file.SetBytes("damaged");
    file.HoldLockElsewhere(true);
    TapeBook book(file);
    EXPECT_TRUE(file.Aside().empty());
    EXPECT_EQ(book.TakeNotice(), std::nullopt);
    file.HoldLockElsewhere(false);
    book.Add(Entry(1, 10));
    EXPECT_EQ(file.Aside().size(), 1u);
    EXPECT_TRUE(book.TakeNotice());
    EXPECT_EQ(OnFile(file), std::vector{Entry(1, 10)});

    // With no change to write, the poll moves it once the lock is free, and
    // the file is not read again and again meanwhile.
    MemoryTapeFile idle;
    std::string spoilt = TapeCsv(Entries(0, 2));
    spoilt += "not,a,row\r\n";
    idle.SetBytes(spoilt);
    idle.HoldLockElsewhere(true);
    TapeBook waiting(idle);
    EXPECT_EQ(waiting.Entries(), Entries(0, 2));
    idle.HoldLockElsewhere(false);
    for (int i = 0; i < kTapeMostPolls && idle.Aside().empty(); ++i) waiting.Poll();
    ASSERT_EQ(idle.Aside().size(), 1u);
    EXPECT_EQ(idle.Aside().begin()->second, spoilt);
    EXPECT_EQ(OnFile(idle), Entries(0, 2));

    // So too a file without one good row.
    MemoryTapeFile bare;
    bare.SetBytes(TapeCsv({}) + "not,a,row\r\n");
    bare.HoldLockElsewhere(true);
    TapeBook empty(bare);
    bare.HoldLockElsewhere(false);
    for (int i = 0; i < kTapeMostPolls && bare.Aside().empty(); ++i) empty.Poll();
    EXPECT_EQ(bare.Aside().size(), 1u);
    EXPECT_TRUE(empty.TakeNotice());

    // A file spoilt while the program runs waits for the lock too, when
    // the Tape window reads it again.
    MemoryTapeFile running;
    TapeBook reader(running);
    reader.Add(Entry(1, 1));
    std::string later = TapeCsv(std::vector{Entry(1, 1)});
    later += "not,a,row\r\n";
    running.SetBytes(later);
    running.HoldLockElsewhere(true);
    reader.Reload();
    EXPECT_TRUE(running.Aside().empty());
    EXPECT_EQ(reader.Entries(), std::vector{Entry(1, 1)});
}

TEST(TapeBook, TwoCopiesOnOneFileKeepEachOthersEntries) {
    MemoryTapeFile file;
    TapeBook a(file);
    TapeBook b(file);
    a.Add(Entry(1, 1));
    b.Add(Entry(2, 2));
    a.Add(Entry(3, 3));
    // Each write takes in what the other wrote before it.
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 1), Entry(2, 2), Entry(3, 3)}));
    EXPECT_EQ(a.Entries(), OnFile(file));
    EXPECT_EQ(b.Entries(), (std::vector{Entry(1, 1), Entry(2, 2)}));

    // A deletion in one copy stays deleted when the other writes.
    const std::size_t first[] = {0};
    a.Delete(first);
    b.Add(Entry(4, 4));
    EXPECT_EQ(OnFile(file), (std::vector{Entry(2, 2), Entry(3, 3), Entry(4, 4)}));
    // Clearing takes only what the copy showed: the other's new entry stays.
    a.Add(Entry(5, 5));
    b.Clear();
    EXPECT_EQ(OnFile(file), std::vector{Entry(5, 5)});
    // A Clear that empties the file stays: the other copy's next result
    // starts the new tape alone.
    b.Reload();
    b.Clear();
    a.Add(Entry(6, 6));
    EXPECT_EQ(OnFile(file), std::vector{Entry(6, 6)});
}

TEST(TapeBook, AChangeThatCannotBeWrittenWaitsForTheNext) {
    MemoryTapeFile file;
    TapeBook book(file);
    file.HoldLockElsewhere(true);
    book.Add(Entry(1, 1));
    EXPECT_TRUE(book.Unsaved());
    EXPECT_FALSE(file.Bytes());
    file.HoldLockElsewhere(false);
    file.FailWrites(true);
    book.Add(Entry(2, 2));
    EXPECT_TRUE(book.Unsaved());
    EXPECT_FALSE(file.Bytes());
    EXPECT_FALSE(file.Locked());
    file.FailWrites(false);
    book.Add(Entry(3, 3));
    EXPECT_FALSE(book.Unsaved());
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 1), Entry(2, 2), Entry(3, 3)}));
}

// Beyond the limit the oldest go to an archive beside the tape, whole and
// unchanged, a tenth of the limit more than must, so that the next results
// go at the file's end again; the box comes once. Nothing is deleted, not
// even while the archive cannot be made.
TEST(TapeBook, TheOldestGoToAnArchiveToKeepTheLimit) {
    MemoryTapeFile file;
    file.SetBytes(TapeCsv(Entries(0, 3)));
    TapeBook book(file, 3);
    EXPECT_FALSE(book.LimitReached());
    // A file just at the limit is read, not written.
    EXPECT_EQ(file.Replaces() + file.Appends(), 0);
    book.Add(Entry(3, 1));
    EXPECT_TRUE(book.LimitReached());
    EXPECT_EQ(OnFile(file), Entries(2, 2));
    EXPECT_EQ(book.Entries(), Entries(2, 2));
    const std::string archive = "tape-archive-20240501T120000Z.csv";
    ASSERT_TRUE(file.BytesOf(archive));
    EXPECT_EQ(*file.BytesOf(archive), TapeCsv(Entries(0, 2)));
    const std::optional<std::string> notice = book.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("/memory/tempovex/" + archive), std::string::npos) << *notice;

    // A tenth of the limit more goes, so that an archive is not made at
    // every result.
    MemoryTapeFile hundred;
    hundred.SetBytes(TapeCsv(Entries(0, 100)));
    TapeBook tenth(hundred, 100);
    tenth.Add(Entry(100, 1));
    EXPECT_EQ(tenth.Entries(), Entries(11, 90));

    // Two copies that fill the file just to the limit make no archive.
    MemoryTapeFile shared;
    shared.SetBytes(TapeCsv(Entries(0, 1)));
    TapeBook one(shared, 3);
    TapeBook two(shared, 3);
    two.Add(Entry(1, 1));
    one.Add(Entry(2, 1));
    EXPECT_EQ(OnFile(shared), Entries(0, 3));
    EXPECT_FALSE(one.LimitReached());
    EXPECT_EQ(shared.Files().size(), 1u);

    // Up to the limit again, results go at the end.
    const int appends = file.Appends();
    book.Add(Entry(4, 1));
    EXPECT_EQ(file.Appends(), appends + 1);
    // A second archive in the same second takes a name of its own, and
    // the user is not told again.
    book.Add(Entry(5, 1));
    EXPECT_EQ(*file.BytesOf("tape-archive-20240501T120000Z-2.csv"), TapeCsv(Entries(2, 2)));
    EXPECT_EQ(book.Entries(), Entries(4, 2));
    EXPECT_EQ(book.TakeNotice(), std::nullopt);
    book.Clear();
    EXPECT_FALSE(book.LimitReached());

    // A file holding more than the limit (written by hand) is archived at
    // the start.
    MemoryTapeFile big;
    big.SetBytes(TapeCsv(Entries(0, 5)));
    TapeBook again(big, 3);
    EXPECT_TRUE(again.LimitReached());
    EXPECT_EQ(again.Entries(), Entries(3, 2));
    EXPECT_EQ(*big.BytesOf(archive), TapeCsv(Entries(0, 3)));

    // While nothing can be written nothing goes; a name already taken (by
    // a file of the user's) is passed by.
    MemoryTapeFile full;
    full.SetBytes(TapeCsv(Entries(0, 3)));
    full.SetFile(archive, "taken");
    TapeBook kept(full, 3);
    full.FailWrites(true);
    kept.Add(Entry(3, 1));
    full.FailWrites(false);
    EXPECT_EQ(kept.Entries(), Entries(0, 4));
    kept.Poll();
    EXPECT_EQ(*full.BytesOf(archive), "taken");
    EXPECT_EQ(OnFile(full), Entries(2, 2));
    EXPECT_EQ(*full.BytesOf("tape-archive-20240501T120000Z-2.csv"), TapeCsv(Entries(0, 2)));
}

TEST(TapeBook, TheLimitIsAHundredThousand) {
    EXPECT_EQ(kTapeLimit, 100000u);
}

// A new result goes at the end of the file as this copy last saw it; a
// change of another kind, or a file another copy wrote, takes a whole write.
TEST(TapeBook, ANewResultIsAddedAtTheFilesEnd) {
    MemoryTapeFile file;
    TapeBook book(file);
    book.Add(Entry(1, 1));
    book.Add(Entry(2, 2));
    EXPECT_EQ(file.Appends(), 2);
    EXPECT_EQ(file.Replaces(), 0);
    EXPECT_EQ(*file.Bytes(), TapeCsv(std::vector{Entry(1, 1), Entry(2, 2)}));

    TapeBook other(file);
    other.Add(Entry(3, 3));
    book.Add(Entry(4, 4));
    EXPECT_EQ(file.Replaces(), 1);  // the file was not as this copy saw it
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 1), Entry(2, 2), Entry(3, 3), Entry(4, 4)}));
    const std::size_t first[] = {0};
    book.Delete(first);
    EXPECT_EQ(file.Replaces(), 2);
    book.Add(Entry(5, 5));
    EXPECT_EQ(file.Replaces(), 2);
    EXPECT_EQ(OnFile(file), (std::vector{Entry(2, 2), Entry(3, 3), Entry(4, 4), Entry(5, 5)}));

    // A result that cannot go at the end waits, and is written later.
    file.FailWrites(true);
    book.Add(Entry(6, 6));
    EXPECT_TRUE(book.Unsaved());
    file.FailWrites(false);
    for (int i = 0; i < kTapeMostPolls && book.Unsaved(); ++i) book.Poll();
    EXPECT_EQ(OnFile(file).back(), Entry(6, 6));
}

// What cannot be written at exit goes to a file of its own beside the tape,
// additions and removals both, and comes in at the next start.
TEST(TapeBook, ChangesThatCannotBeWrittenAtExitWaitBesideTheTape) {
    MemoryTapeFile file;
    file.SetBytes(TapeCsv(Entries(0, 3)));
    {
        TapeBook book(file);
        file.HoldLockElsewhere(true);
        book.Add(Entry(5, 5));
        const std::size_t first[] = {0};
        book.Delete(first);
        EXPECT_TRUE(book.Unsaved());
        EXPECT_TRUE(book.InUse());
        EXPECT_TRUE(book.Flush());
        EXPECT_EQ(file.LastLockWait(), kTapeExitLockWaitMs);
    }
    EXPECT_EQ(OnFile(file), Entries(0, 3));
    EXPECT_EQ(file.List(kTapePendingPrefix),
              (std::vector<std::string>{"tape-pending-20240501T120000Z.csv",
                                        "tape-pending-20240501T120000Z.removed.csv"}));
    file.HoldLockElsewhere(false);
    TapeBook next(file);
    const std::vector<TapeEntry> expected = {Entry(1, 1), Entry(2, 1), Entry(5, 5)};
    EXPECT_EQ(next.Entries(), expected);
    EXPECT_EQ(OnFile(file), expected);
    EXPECT_TRUE(file.List(kTapePendingPrefix).empty());

    // Nothing waits: nothing is written at exit.
    EXPECT_TRUE(next.Flush());
    EXPECT_TRUE(file.List(kTapePendingPrefix).empty());

    // Flush says whether what waits was kept: a deletion alone is, a
    // deletion that cannot be written is not, nor anything when every
    // name of the second is taken.
    struct Case {
        const char* name;
        bool failWrites;
        bool namesTaken;
        bool kept;
    };
    const Case cases[] = {
        {"a deletion", false, false, true},
        {"a deletion that cannot be written", true, false, false},
        {"every name taken", false, true, false},
        {"the last name free", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTapeFile exiting;
        exiting.SetBytes(TapeCsv(Entries(0, 2)));
        TapeBook book(exiting);
        const bool lastFree = std::string_view(c.name) == "the last name free";
        if (c.namesTaken || lastFree) {
            for (int attempt = 1; attempt < (lastFree ? 99 : 100); ++attempt) {
                exiting.SetFile(PendingTapeName(kStart, attempt), "taken");
            }
        }
        exiting.HoldLockElsewhere(true);
        const std::size_t first[] = {0};
        book.Delete(first);
        exiting.FailWrites(c.failWrites);
        EXPECT_EQ(book.Flush(), c.kept);
        EXPECT_EQ(
            exiting.List(PendingRemovalsName(PendingTapeName(kStart, lastFree ? 99 : 1))).size(),
            c.kept ? 1u : 0u);
    }
}

// A change that cannot be written is tried again at growing pauses while
// the program runs, and written once the file can be had.
TEST(TapeBook, AChangeThatWaitsIsTriedAgainByPoll) {
    MemoryTapeFile file;
    TapeBook book(file);
    file.HoldLockElsewhere(true);
    book.Add(Entry(1, 1));
    ASSERT_TRUE(book.Unsaved());
    EXPECT_EQ(file.LastLockWait(), kTapeLockWaitMs);
    for (int i = 0; i < 20; ++i) book.Poll();
    EXPECT_TRUE(book.Unsaved());
    file.HoldLockElsewhere(false);
    int polls = 0;
    while (book.Unsaved() && polls < 100) {
        book.Poll();
        ++polls;
    }
    EXPECT_LE(polls, kTapeMostPolls);
    EXPECT_EQ(OnFile(file), std::vector{Entry(1, 1)});
    EXPECT_FALSE(book.InUse());

    // The pause doubles at each try that fails: after the first try the
    // next is one poll away, after the second two.
    MemoryTapeFile paused;
    TapeBook waiting(paused);
    paused.HoldLockElsewhere(true);
    waiting.Add(Entry(1, 1));  // the first try
    waiting.Poll();            // the second
    paused.HoldLockElsewhere(false);
    waiting.Poll();
    EXPECT_TRUE(waiting.Unsaved());
    waiting.Poll();
    EXPECT_FALSE(waiting.Unsaved());
    // A deletion and its undo while the file is held leave nothing to
    // change, and nothing waits once the file is free.
    paused.HoldLockElsewhere(true);
    const std::size_t first[] = {0};
    waiting.Delete(first);
    waiting.Undo();
    EXPECT_TRUE(waiting.Unsaved());
    paused.HoldLockElsewhere(false);
    for (int i = 0; i < kTapeMostPolls && waiting.Unsaved(); ++i) waiting.Poll();
    EXPECT_FALSE(waiting.Unsaved());
    EXPECT_EQ(OnFile(paused), std::vector{Entry(1, 1)});
    // A write that goes through starts the pauses again from one poll.
    paused.HoldLockElsewhere(true);
    waiting.Add(Entry(2, 2));
    waiting.Poll();
    paused.HoldLockElsewhere(false);
    waiting.Poll();
    EXPECT_TRUE(waiting.Unsaved());
    waiting.Poll();
    EXPECT_FALSE(waiting.Unsaved());
}

TEST(TapeBook, PollTakesInWhatAnotherCopyWrote) {
    MemoryTapeFile file;
    TapeBook a(file);
    TapeBook b(file);
    CountingListener listener;
    a.Listen(listener);
    a.Poll();
    EXPECT_EQ(listener.told, 0);
    b.Add(Entry(1, 1));
    a.Poll();
    EXPECT_EQ(a.Entries(), std::vector{Entry(1, 1)});
    EXPECT_EQ(listener.told, 1);
    const std::size_t first[] = {0};
    b.Delete(first);
    a.Poll();
    EXPECT_TRUE(a.Entries().empty());
    EXPECT_EQ(listener.told, 2);
}

// The folder deleted while the program runs: the file is made again with
// every entry this copy holds.
TEST(TapeBook, AFileThatVanishesIsWrittenAgainWhole) {
    MemoryTapeFile file;
    TapeBook book(file);
    book.Add(Entry(1, 1));
    book.Add(Entry(2, 2));
    file.SetBytes(std::nullopt);
    book.Poll();
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 1), Entry(2, 2)}));
    file.SetBytes(std::nullopt);
    book.Add(Entry(3, 3));
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 1), Entry(2, 2), Entry(3, 3)}));

    // One entry is written again as well; a tape of none makes no file.
    MemoryTapeFile one;
    TapeBook single(one);
    single.Add(Entry(1, 1));
    one.SetBytes(std::nullopt);
    single.Reload();
    EXPECT_EQ(OnFile(one), std::vector{Entry(1, 1)});
    MemoryTapeFile none;
    none.SetBytes(TapeCsv({}));
    TapeBook empty(none);
    none.SetBytes(std::nullopt);
    empty.Reload();
    EXPECT_FALSE(none.Bytes());
}

// A write that a crash cut short leaves its temporary beside the tape:
// what it holds that the tape lacks comes in, and nothing is left behind.
TEST(TapeBook, WhatACrashedWriteLeftIsTakenBack) {
    const std::string temporary = std::string(kTapeTemporaryPrefix) + "41-1";
    {
        // No tape at all beside a whole new one: it takes the tape's place.
        MemoryTapeFile file;
        file.SetFile(temporary, TapeCsv(Entries(0, 3)));
        TapeBook book(file);
        EXPECT_EQ(book.Entries(), Entries(0, 3));
        EXPECT_EQ(OnFile(file), Entries(0, 3));
        EXPECT_EQ(file.Files().size(), 1u);
    }
    {
        // Newer than the tape: its new entry comes in.
        MemoryTapeFile file;
        file.SetBytes(TapeCsv(Entries(0, 3)));
        file.SetFile(temporary, TapeCsv(Entries(0, 4)));
        TapeBook book(file);
        EXPECT_EQ(book.Entries(), Entries(0, 4));
        EXPECT_EQ(OnFile(file), Entries(0, 4));
        EXPECT_EQ(file.Files().size(), 1u);
    }
    {
        // Older than the tape (another copy wrote since): only removed.
        MemoryTapeFile file;
        file.SetFile(temporary, TapeCsv(Entries(0, 4)));
        file.SetBytes(TapeCsv(Entries(1, 2)));
        TapeBook book(file);
        EXPECT_EQ(book.Entries(), Entries(1, 2));
        EXPECT_EQ(file.Files().size(), 1u);
    }
    {
        // A result given twice in one second comes in twice.
        MemoryTapeFile file;
        file.SetBytes(TapeCsv(Entries(0, 2)));
        file.SetFile(temporary, TapeCsv(std::vector{Entry(0, 1), Entry(1, 1), Entry(1, 1)}));
        TapeBook book(file);
        EXPECT_EQ(book.Entries(), (std::vector{Entry(0, 1), Entry(1, 1), Entry(1, 1)}));
    }
    {
        // Without the lock nothing beside the tape is touched.
        MemoryTapeFile file;
        file.SetBytes(TapeCsv(Entries(0, 1)));
        file.SetFile(temporary, TapeCsv(Entries(0, 2)));
        file.HoldLockElsewhere(true);
        TapeBook book(file);
        EXPECT_EQ(book.Entries(), Entries(0, 1));
        EXPECT_EQ(file.Files().size(), 2u);
    }
}

// Deletions that waited beside the tape take each entry they name once,
// the first of twins, and pass by an entry that has gone since.
TEST(TapeBook, DeletionsThatWaitedTakeWhatTheyName) {
    const TapeEntry twin = Entry(1, 1);
    const std::vector<TapeEntry> tape = {Entry(0, 1), twin, twin, Entry(2, 1)};
    struct Case {
        const char* name;
        std::vector<TapeEntry> removed;
        std::vector<TapeEntry> left;
    };
    const Case cases[] = {
        {"one of twins", {twin}, {Entry(0, 1), twin, Entry(2, 1)}},
        {"both twins", {twin, twin}, {Entry(0, 1), Entry(2, 1)}},
        {"the first and the last", {Entry(0, 1), Entry(2, 1)}, {twin, twin}},
        {"one that has gone", {Entry(0, 1), Entry(9, 1)}, {twin, twin, Entry(2, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryTapeFile file;
        file.SetBytes(TapeCsv(tape));
        file.SetFile(PendingRemovalsName(PendingTapeName(kStart)), TapeCsv(c.removed));
        TapeBook book(file);
        EXPECT_EQ(book.Entries(), c.left);
        EXPECT_EQ(OnFile(file), c.left);
        EXPECT_TRUE(file.List(kTapePendingPrefix).empty());
    }
}

// The box names the first ten damaged lines and counts the rest.
TEST(TapeBook, TheBoxNamesTenDamagedLinesAtMost) {
    for (const int bad : {10, 11, 13}) {
        SCOPED_TRACE(bad);
        std::string bytes = TapeCsv({});
        for (int i = 0; i < bad; ++i) bytes += "x\r\n";
        MemoryTapeFile file;
        file.SetBytes(bytes);
        TapeBook book(file);
        const std::optional<std::string> notice = book.TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_NE(notice->find("line 11: "), std::string::npos) << *notice;
        EXPECT_EQ(notice->find("line 12: "), std::string::npos) << *notice;
        const std::string more = "and more lines: " + std::to_string(bad - 10) + "\n";
        EXPECT_EQ(notice->find(more) != std::string::npos, bad > 10) << *notice;
        EXPECT_EQ(notice->find("and more lines"),
                  bad > 10 ? notice->find(more) : std::string::npos);
    }
}

// A damaged line costs that line only: the good rows are kept and written
// again, the file as it was is kept aside byte for byte, and the box names
// the line.
TEST(TapeBook, ADamagedLineCostsThatLineOnly) {
    const std::string good = TapeCsv(Entries(0, 3));
    std::string damaged = good;
    damaged.insert(good.find("\r\n") + 2, "not,a,row\r\n");
    MemoryTapeFile file;
    file.SetBytes(damaged);
    TapeBook book(file);
    EXPECT_EQ(book.Entries(), Entries(0, 3));
    EXPECT_EQ(OnFile(file), Entries(0, 3));
    ASSERT_EQ(file.Aside().size(), 1u);
    EXPECT_EQ(file.Aside().begin()->second, damaged);
    const std::optional<std::string> notice = book.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("line 2"), std::string::npos) << *notice;
    EXPECT_NE(notice->find(file.Aside().begin()->first), std::string::npos) << *notice;
}

// Something that is not a file at the tape's place (a folder, a device, a
// FIFO) is never written, replaced or moved: the Tape is kept in memory
// and the user is told once. So too with no data folder at all.
TEST(TapeBook, WithoutAFileTheTapeIsKeptInMemory) {
    MemoryTapeFile file;
    file.SetKind(MemoryTapeFile::Kind::NotAFile);
    TapeBook book(file);
    EXPECT_TRUE(book.Stopped());
    const std::optional<std::string> notice = book.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("not a file"), std::string::npos) << *notice;
    EXPECT_NE(notice->find("/memory/tempovex/tape.csv"), std::string::npos) << *notice;
    book.Add(Entry(1, 1));
    book.Poll();
    EXPECT_TRUE(book.Flush());
    EXPECT_EQ(book.Entries(), std::vector{Entry(1, 1)});
    EXPECT_EQ(file.Replaces() + file.Appends(), 0);
    EXPECT_TRUE(file.Aside().empty());
    EXPECT_EQ(file.Files().size(), 1u);
    book.Reload();  // as the Tape window opens
    EXPECT_EQ(book.TakeNotice(), std::nullopt);
    MemoryTapeFile folder;
    folder.SetKind(MemoryTapeFile::Kind::NotAFile);
    TapeBook fresh(folder);
    EXPECT_TRUE(fresh.TakeNotice());
    fresh.Reload();
    EXPECT_EQ(fresh.TakeNotice(), std::nullopt);

    MemoryTapeFile nowhere;
    nowhere.SetNoFolder();
    TapeBook memory(nowhere);
    EXPECT_TRUE(memory.Stopped());
    const std::optional<std::string> told = memory.TakeNotice();
    ASSERT_TRUE(told);
    EXPECT_NE(told->find("kept in memory"), std::string::npos) << *told;
    memory.Add(Entry(1, 1));
    EXPECT_EQ(memory.Entries(), std::vector{Entry(1, 1)});
}

// A file another program holds is in use, not damaged: nothing is moved,
// and once it is free its entries come in and this copy's are written.
TEST(TapeBook, AFileInUseIsWaitedFor) {
    MemoryTapeFile file;
    file.SetBytes(TapeCsv(Entries(0, 2)));
    const std::string bytes = *file.Bytes();
    file.SetKind(MemoryTapeFile::Kind::InUse);
    TapeBook book(file);
    EXPECT_EQ(book.TakeNotice(), std::nullopt);
    EXPECT_FALSE(book.Stopped());
    book.Add(Entry(5, 5));
    EXPECT_TRUE(book.Unsaved());
    EXPECT_TRUE(book.InUse());
    EXPECT_TRUE(file.Aside().empty());
    file.SetBytes(bytes);
    for (int i = 0; i < kTapeMostPolls && book.Unsaved(); ++i) book.Poll();
    const std::vector<TapeEntry> expected = {Entry(0, 1), Entry(1, 1), Entry(5, 5)};
    EXPECT_EQ(book.Entries(), expected);
    EXPECT_EQ(OnFile(file), expected);

    // Held by another program when the window reads it again: the entries
    // stay as they were.
    file.SetKind(MemoryTapeFile::Kind::InUse);
    book.Reload();
    EXPECT_EQ(book.Entries(), expected);

    // Once the Tape window has read it, results go at its end again.
    MemoryTapeFile held;
    held.SetBytes(TapeCsv(Entries(0, 2)));
    const std::string heldBytes = *held.Bytes();
    held.SetKind(MemoryTapeFile::Kind::InUse);
    TapeBook later(held);
    held.SetBytes(heldBytes);
    later.Reload();
    EXPECT_EQ(later.Entries(), Entries(0, 2));
    const int appends = held.Appends();
    later.Add(Entry(5, 5));
    EXPECT_EQ(held.Appends(), appends + 1);
    EXPECT_EQ(OnFile(held), expected);
}

// What the last Delete or Clear took comes back, in its place, once.
TEST(TapeBook, UndoBringsBackWhatTheLastDeleteOrClearTook) {
    MemoryTapeFile file;
    TapeBook book(file);
    for (const TapeEntry& e : Entries(0, 4)) book.Add(e);
    EXPECT_FALSE(book.CanUndo());
    const std::size_t some[] = {1, 2};
    book.Delete(some);
    EXPECT_TRUE(book.CanUndo());
    book.Undo();
    EXPECT_EQ(book.Entries(), Entries(0, 4));
    EXPECT_EQ(OnFile(file), Entries(0, 4));
    EXPECT_FALSE(book.CanUndo());
    book.Undo();
    EXPECT_EQ(book.Entries(), Entries(0, 4));

    book.Clear();
    book.Add(Entry(9, 9));
    book.Undo();
    std::vector<TapeEntry> all = Entries(0, 4);
    all.push_back(Entry(9, 9));
    EXPECT_EQ(book.Entries(), all);
    EXPECT_EQ(OnFile(file), all);
}

TEST(TapeBook, ListenersHearEveryChangeUntilTheyStop) {
    MemoryTapeFile file;
    TapeBook book(file);
    CountingListener listener;
    book.Listen(listener);
    book.Add(Entry(1, 1));
    const std::size_t first[] = {0};
    book.Delete(first);
    book.Delete(first);  // nothing left to delete: no change
    book.Clear();
    EXPECT_EQ(listener.told, 3);
    book.Forget(listener);
    book.Add(Entry(2, 2));
    EXPECT_EQ(listener.told, 3);
}

// Stands for Main: tells the user of every notice, and notes how many
// changes the other listener had heard by then.
struct TellingListener : TapeListener {
    const CountingListener* other = nullptr;
    std::vector<std::pair<std::string, int>> told;
    void TapeChanged() override {}
    bool TellNotice(std::string_view notice) override {
        told.emplace_back(notice, other->told);
        return true;
    }
};

TEST(TapeBook, ANoticeGoesToTheListenerThatTellsTheUserOnceTheChangeIsDone) {
    MemoryTapeFile file;
    file.SetBytes(TapeCsv(Entries(0, 3)));
    TapeBook book(file, 3);
    CountingListener window;
    TellingListener main;
    main.other = &window;
    book.Listen(window);
    book.Listen(main);
    book.Add(Entry(3, 1));
    ASSERT_EQ(main.told.size(), 1u);
    EXPECT_NE(main.told[0].first.find("tape-archive-20240501T120000Z.csv"), std::string::npos);
    EXPECT_EQ(main.told[0].second, 1);  // after the window heard of the change
    EXPECT_EQ(book.TakeNotice(), std::nullopt);
    book.Add(Entry(4, 1));
    EXPECT_EQ(main.told.size(), 1u);

    // With nobody to tell the user, the notice waits.
    book.Forget(main);
    file.SetBytes("spoilt");
    book.Add(Entry(5, 1));
    EXPECT_EQ(main.told.size(), 1u);
    const std::optional<std::string> notice = book.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find("tape.csv.damaged-"), std::string::npos) << *notice;
}

TEST(TapeBook, ReloadTakesInAnotherCopysEntriesWhenNothingIsPending) {
    MemoryTapeFile file;
    TapeBook a(file);
    TapeBook b(file);
    CountingListener listener;
    a.Listen(listener);
    b.Add(Entry(1, 1));
    a.Reload();
    EXPECT_EQ(a.Entries(), std::vector{Entry(1, 1)});
    EXPECT_EQ(listener.told, 1);
    a.Reload();  // unchanged: not told again
    EXPECT_EQ(listener.told, 1);

    // A change still waiting to be written is not lost to a reload.
    file.HoldLockElsewhere(true);
    a.Add(Entry(2, 2));
    file.HoldLockElsewhere(false);
    b.Add(Entry(3, 3));
    a.Reload();
    EXPECT_EQ(a.Entries(), (std::vector{Entry(1, 1), Entry(2, 2)}));
    a.Add(Entry(4, 4));
    EXPECT_EQ(OnFile(file), (std::vector{Entry(1, 1), Entry(2, 2), Entry(3, 3), Entry(4, 4)}));
}

TEST(TapeBook, SavesAsAFileTheUserChose) {
    MemoryTapeFile file;
    TapeBook book(file);
    book.Add(Entry(1, 90));
    EXPECT_TRUE(book.SaveAs("/home/user/times.csv", TapeCsv(book.Entries())));
    EXPECT_EQ(file.Saved().at("/home/user/times.csv"), TapeCsv(std::vector{Entry(1, 90)}));
    file.FailWrites(true);
    EXPECT_FALSE(book.SaveAs("/home/user/other.csv", "x"));
}

// Read ahead while the first window shows: results that come first wait
// and join the file's entries; a file changed since the reading is read
// again.
TEST(TapeBook, OpensFromWhatWasReadAhead) {
    MemoryTapeFile file;
    file.SetBytes(TapeCsv(Entries(0, 2)));
    TapeBook book(file, kTapeLimit, TapeStart::Later);
    EXPECT_FALSE(book.Opened());
    EXPECT_TRUE(book.Entries().empty());
    TapePrefetch ahead = TapeBook::Prefetch(file);
    EXPECT_EQ(ahead.reading.entries, Entries(0, 2));
    book.Open(std::move(ahead));
    EXPECT_EQ(book.Entries(), Entries(0, 2));

    TapeBook stale(file, kTapeLimit, TapeStart::Later);
    TapePrefetch old = TapeBook::Prefetch(file);
    book.Add(Entry(5, 5));
    stale.Open(std::move(old));
    EXPECT_EQ(stale.Entries(), OnFile(file));
}

TEST(TapeBook, OpensWhenTheReadingIsDoneOrWhenFirstNeeded) {
    MemoryTapeFile file;
    file.SetBytes(TapeCsv(Entries(0, 2)));
    {
        TapeBook book(file, kTapeLimit, TapeStart::Later);
        std::promise<TapePrefetch> reading;
        book.OpenWhenRead(reading.get_future());
        book.Poll();  // not read yet
        EXPECT_FALSE(book.Opened());
        reading.set_value(TapeBook::Prefetch(file));
        CountingListener listener;
        book.Listen(listener);
        book.Poll();
        EXPECT_TRUE(book.Opened());
        EXPECT_EQ(book.Entries(), Entries(0, 2));
        EXPECT_EQ(listener.told, 1);
        book.Forget(listener);
    }
    {
        // A result that comes first waits for the reading and is written
        // with the file's entries.
        TapeBook book(file, kTapeLimit, TapeStart::Later);
        book.OpenWhenRead(
            std::async(std::launch::async, [&file] { return TapeBook::Prefetch(file); }));
        book.Add(Entry(5, 5));
        const std::vector<TapeEntry> expected = {Entry(0, 1), Entry(1, 1), Entry(5, 5)};
        EXPECT_EQ(book.Entries(), expected);
        EXPECT_EQ(OnFile(file), expected);
    }
    {
        // Clear and the Tape window's reading open it first too.
        MemoryTapeFile cleared;
        cleared.SetBytes(TapeCsv(Entries(0, 2)));
        TapeBook book(cleared, kTapeLimit, TapeStart::Later);
        book.Clear();
        EXPECT_TRUE(book.Opened());
        EXPECT_TRUE(OnFile(cleared).empty());
        TapeBook shown(file, kTapeLimit, TapeStart::Later);
        shown.Reload();
        EXPECT_TRUE(shown.Opened());
        EXPECT_EQ(shown.Entries(), OnFile(file));
    }
    {
        // A change that waited is written at the end, and Flush says so.
        MemoryTapeFile exiting;
        TapeBook book(exiting);
        exiting.HoldLockElsewhere(true);
        book.Add(Entry(1, 1));
        exiting.HoldLockElsewhere(false);
        EXPECT_TRUE(book.Flush());
        EXPECT_EQ(OnFile(exiting), std::vector{Entry(1, 1)});
        // A damaged file met without the lock is dealt with at the end too.
        MemoryTapeFile spoilt;
        std::string bytes = TapeCsv(std::vector{Entry(1, 1)});
        bytes += "not,a,row\r\n";
        spoilt.SetBytes(bytes);
        spoilt.HoldLockElsewhere(true);
        TapeBook last(spoilt);
        spoilt.HoldLockElsewhere(false);
        EXPECT_TRUE(last.Flush());
        EXPECT_EQ(spoilt.Aside().size(), 1u);
        EXPECT_EQ(OnFile(spoilt), std::vector{Entry(1, 1)});
    }
    {
        // Never read by the end: read then, and what waits is written.
        MemoryTapeFile other;
        TapeBook book(other, kTapeLimit, TapeStart::Later);
        EXPECT_TRUE(book.Flush());
        EXPECT_FALSE(other.Bytes());
    }
}

TEST(DamagedTapeName, NamesTheTimeInUtcAndTheAttempt) {
    EXPECT_EQ(DamagedTapeName(0), "tape.csv.damaged-19700101T000000Z");
    EXPECT_EQ(DamagedTapeName(951868799, 3), "tape.csv.damaged-20000229T235959Z-3");
    EXPECT_EQ(DamagedTapeName(-1), "tape.csv.damaged-19691231T235959Z");
}

}  // namespace
}  // namespace tempovex
