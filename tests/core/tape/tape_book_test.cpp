// The lasting Tape on a file in memory: what it reads at start, what every
// change writes, how two copies on one file keep each other's entries, and
// that a file it cannot read is moved aside whole and never written over.
#include "core/tape/tape_book.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/platform/memory_tape_file.h"
#include "core/tape/tape_csv.h"

namespace tempovex {
namespace {

constexpr std::int64_t kStart = 1714564800;  // 2024-05-01T12:00:00Z

TapeEntry Entry(std::int64_t second, double result) {
    return {kStart + second, "entry " + std::to_string(second), result};
}

std::vector<TapeEntry> OnFile(const MemoryTapeFile& file) {
    if (!file.Bytes()) return {};
    TapeReading reading = ReadTapeCsv(*file.Bytes());
    EXPECT_TRUE(reading.damage.empty());
    return reading.damage.empty() ? reading.entries : std::vector<TapeEntry>{};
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
    EXPECT_EQ(file.Replaces(), 3);
    EXPECT_FALSE(file.Locked());
    EXPECT_FALSE(book.Unsaved());
}

// Every kind of file that cannot be read is moved aside byte for byte and
// the user is told where, once; the Tape starts empty and its first write
// makes a new file without touching the one kept aside.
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
        {"bad CSV", header + "\"open quote\r\n", "(line 2)"},
        {"wrong header", "Time,Operation\r\n", "(line 1)"},
        {"wrong field count", header + "a,b\r\n", "(line 2)"},
        {"bad time", spoilt("2024-05-01T12:00:00Z", "yesterday"), "(line 2)"},
        {"bad number", spoilt(",1\r\n", ",-1\r\n"), "(line 2)"},
        {"bad encoding", header + "\xff\xfe", "(line 2)"},
        {"disagreement", spoilt("0:00:01", "0:00:02"), "(line 2)"},
        {"NUL byte", header + std::string("2024\0", 5), "(line 2)"},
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

TEST(TapeBook, TheOldestGoToKeepTheLimitUntilTheTapeIsCleared) {
    std::vector<TapeEntry> full;
    for (std::size_t i = 0; i < kTapeLimit; ++i) full.push_back(Entry(static_cast<int>(i), 1));
    MemoryTapeFile file;
    file.SetBytes(TapeCsv(full));
    TapeBook book(file);
    EXPECT_FALSE(book.LimitReached());
    book.Add(Entry(kTapeLimit, 1));
    EXPECT_TRUE(book.LimitReached());
    const std::vector<TapeEntry> written = OnFile(file);
    ASSERT_EQ(written.size(), kTapeLimit);
    EXPECT_EQ(written.front(), Entry(1, 1));
    EXPECT_EQ(written.back(), Entry(kTapeLimit, 1));
    book.Clear();
    EXPECT_FALSE(book.LimitReached());

    // A file holding more than the limit (written by hand) is cut as it is read.
    full.push_back(Entry(kTapeLimit, 1));
    file.SetBytes(TapeCsv(full));
    TapeBook again(file);
    EXPECT_TRUE(again.LimitReached());
    EXPECT_EQ(again.Entries().size(), kTapeLimit);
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
    EXPECT_TRUE(book.SaveAs("/home/user/times.csv"));
    EXPECT_EQ(file.Saved().at("/home/user/times.csv"), TapeCsv(std::vector{Entry(1, 90)}));
    file.FailWrites(true);
    EXPECT_FALSE(book.SaveAs("/home/user/other.csv"));
}

TEST(DamagedTapeName, NamesTheTimeInUtcAndTheAttempt) {
    EXPECT_EQ(DamagedTapeName(0), "tape.csv.damaged-19700101T000000Z");
    EXPECT_EQ(DamagedTapeName(951868799, 3), "tape.csv.damaged-20000229T235959Z-3");
    EXPECT_EQ(DamagedTapeName(-1), "tape.csv.damaged-19691231T235959Z");
}

}  // namespace
}  // namespace tempovex
