#include "core/tape/tape_book.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <utility>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_merge.h"

namespace tempovex {

namespace {

// The box names this many damaged lines at most, then how many more.
constexpr std::size_t kLinesNamed = 10;
constexpr std::string_view kCsvEnd = ".csv";
constexpr std::string_view kRemovalsEnd = ".removed.csv";

// Releases the tape file's lock however a write ends.
class HeldLock {
  public:
    explicit HeldLock(TapeFile& file) : file_(file) {}
    ~HeldLock() { file_.Unlock(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

  private:
    TapeFile& file_;
};

// The rows of the file for these entries, without the header.
std::string RowsOf(std::span<const TapeEntry> entries) {
    static const std::size_t headerSize = TapeCsv({}).size();
    return TapeCsv(entries).substr(headerSize);
}

// The box's lines for the damage of a file.
std::string DamageLines(const std::vector<TapeDamage>& damage) {
    std::string text;
    for (std::size_t i = 0; i < damage.size() && i < kLinesNamed; ++i) {
        text += DamageText(damage[i]) + "\n";
    }
    if (damage.size() > kLinesNamed) {
        text += Format(TextId::TapeMoreLines,
                       {IntegerText(static_cast<std::int64_t>(damage.size() - kLinesNamed))});
        text += "\n";
    }
    return text;
}

// The entries of a file beside the tape, as far as they can be read.
std::vector<TapeEntry> EntriesOf(TapeFile& file, const std::string& name) {
    const TapeFileContents contents = file.Read(name);
    if (contents.state != TapeFileState::Read) return {};
    return ReadTapeCsv(contents.bytes).entries;
}

struct EntryKey {
    std::size_t operator()(const TapeEntry& e) const {
        return std::hash<std::int64_t>{}(e.time) ^ (std::hash<std::string>{}(e.operation) * 31);
    }
};

// The entries of from that are not in to, each counted as often as it
// occurs.
std::vector<TapeEntry> Missing(const std::vector<TapeEntry>& from,
                               const std::vector<TapeEntry>& to) {
    std::unordered_map<TapeEntry, std::size_t, EntryKey> have;
    for (const TapeEntry& e : to) ++have[e];
    std::vector<TapeEntry> missing;
    for (const TapeEntry& e : from) {
        const auto found = have.find(e);
        if (found != have.end() && found->second > 0) {
            --found->second;
        } else {
            missing.push_back(e);
        }
    }
    return missing;
}

// Where the entries of wanted stand in entries, one position for each (the
// first not yet taken), in one pass.
std::vector<std::size_t> PositionsOf(const std::vector<TapeEntry>& wanted,
                                     const std::vector<TapeEntry>& entries) {
    std::unordered_map<TapeEntry, std::size_t, EntryKey> count;
    for (const TapeEntry& e : wanted) ++count[e];
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < entries.size() && !count.empty(); ++i) {
        const auto found = count.find(entries[i]);
        if (found == count.end()) continue;
        positions.push_back(i);
        if (--found->second == 0) count.erase(found);
    }
    return positions;
}

}  // namespace

std::string PendingRemovalsName(std::string_view pendingName) {
    std::string name(pendingName);
    if (name.ends_with(kCsvEnd)) name.resize(name.size() - kCsvEnd.size());
    return name + std::string(kRemovalsEnd);
}

// Tells the notice as the change it is made in ends, whichever way it
// returns.
class TapeBook::NoticeAfter {
  public:
    explicit NoticeAfter(TapeBook& book) : book_(book) {}
    ~NoticeAfter() { book_.TellNotice(); }
    NoticeAfter(const NoticeAfter&) = delete;
    NoticeAfter& operator=(const NoticeAfter&) = delete;

  private:
    TapeBook& book_;
};

TapeBook::TapeBook(TapeFile& file, std::size_t limit, TapeStart when) : file_(file), limit_(limit) {
    if (when == TapeStart::Now) Open(Prefetch(file_));
}

TapePrefetch TapeBook::Prefetch(TapeFile& file) {
    TapePrefetch prefetch;
    prefetch.stamp = file.Stamp(kTapeFileName);
    prefetch.contents = file.Read(kTapeFileName);
    if (prefetch.contents.state == TapeFileState::Read) {
        prefetch.reading = ReadTapeCsv(prefetch.contents.bytes);
    }
    return prefetch;
}

void TapeBook::Open(TapePrefetch prefetch) {
    if (opened_) return;
    opened_ = true;
    prefetch_ = std::move(prefetch);
    OpenFile();
    prefetch_.reset();
    Tell();
}

void TapeBook::OpenWhenRead(std::future<TapePrefetch> reading) {
    if (!opened_) reading_ = std::move(reading);
}

void TapeBook::Need() {
    if (opened_) return;
    Open(reading_.valid() ? reading_.get() : Prefetch(file_));
}

void TapeBook::OpenFile() {
    if (file_.DataFolder().empty()) {
        InMemory(std::string(Text(TextId::TapeNoFolder)));
        return;
    }
    // What an earlier run left unfinished, and a damaged file, are dealt
    // with only under the lock, so that a copy starting at the same moment
    // cannot undo the good file another has just written. Without the lock
    // they wait for the first write, which takes it. A folder with none of
    // the Tape's files in it has nothing to recover, and is not made.
    if (file_.List("tape").empty() || !file_.Lock(kTapeStartLockWaitMs)) {
        Start(false);
        return;
    }
    HeldLock held(file_);
    Start(true);
}

void TapeBook::Start(bool locked) {
    std::vector<std::string> leftOver;
    if (locked) leftOver = Recover();
    FileRead read = ReadFile(locked);
    if (stopped_) return;
    if (!read.ok) {
        // In use by another program: read once it is free.
        unread_ = true;
        return;
    }
    tape_.Load(std::move(read.entries));
    fileRows_ = tape_.Entries().size();
    if (!locked) return;

    // The entries an unfinished write or an earlier exit left beside the
    // tape come in as this copy's own changes and are written at once.
    for (const std::string& name : leftOver) {
        if (name.starts_with(kTapeTemporaryPrefix)) {
            // Only a write newer than the tape holds what the tape lacks.
            if (file_.Stamp(name).modified >= known_.modified) {
                tape_.Add(Missing(EntriesOf(file_, name), tape_.Entries()));
            }
        } else if (name.ends_with(kRemovalsEnd)) {
            tape_.Delete(PositionsOf(EntriesOf(file_, name), tape_.Entries()));
        } else {
            tape_.Add(EntriesOf(file_, name));
        }
    }
    consumed_ = std::move(leftOver);
    if (restore_ || !consumed_.empty() || fileRows_ > limit_) WriteLocked();
}

std::vector<std::string> TapeBook::Recover() {
    std::vector<std::string> temporaries = file_.List(kTapeTemporaryPrefix);
    // A crash of an older version could leave no tape and its whole new
    // tape stranded beside it: that one, the newest, takes its place.
    if (!temporaries.empty() && !file_.Stamp(kTapeFileName).exists) {
        const auto newest = std::max_element(
            temporaries.begin(), temporaries.end(), [this](const auto& a, const auto& b) {
                return file_.Stamp(a).modified < file_.Stamp(b).modified;
            });
        if (file_.TakeBack(*newest)) temporaries.erase(newest);
    }
    std::vector<std::string> names = std::move(temporaries);
    for (std::string& name : file_.List(kTapePendingPrefix)) names.push_back(std::move(name));
    return names;
}

TapeBook::FileRead TapeBook::ReadFile(bool locked) {
    const TapeFileStamp before = file_.Stamp(kTapeFileName);
    // What was read ahead serves where the file is still as it was then.
    std::optional<TapeReading> ahead;
    TapeFileContents contents;
    if (prefetch_ && prefetch_->stamp == before && before.exists) {
        contents = std::move(prefetch_->contents);
        ahead = std::move(prefetch_->reading);
    } else {
        contents = file_.Read(kTapeFileName);
    }
    prefetch_.reset();
    FileRead read;
    switch (contents.state) {
        case TapeFileState::Missing:
            read.ok = true;
            break;
        case TapeFileState::InUse:
            inUse_ = true;
            return read;
        case TapeFileState::NotAFile:
            InMemory(Format(TextId::TapeNotAFile, {file_.Path()}));
            return read;
        case TapeFileState::Unreadable:
            if (!locked) return read;
            Damaged(std::nullopt);
            read.ok = !stopped_;
            read.unknown = true;
            knownGood_ = false;
            return read;
        case TapeFileState::Read: {
            TapeReading reading = ahead ? std::move(*ahead) : ReadTapeCsv(contents.bytes);
            read.ok = true;
            read.entries = std::move(reading.entries);
            if (!reading.damage.empty()) {
                // Without the lock the good rows are shown, and the next
                // write, a change's or the poll's, moves the file aside and
                // writes them whole.
                knownGood_ = false;
                if (!locked) {
                    restore_ = true;
                    return read;
                }
                Damaged(DamageLines(reading.damage));
                if (stopped_) return read;
                // The good rows take the place of the file that went aside.
                restore_ = true;
                return read;
            }
            break;
        }
    }
    inUse_ = false;
    known_ = before;
    knownGood_ = true;
    return read;
}

void TapeBook::Damaged(const std::optional<std::string>& lines) {
    const std::string aside = file_.SetAside();
    std::string text;
    if (aside.empty()) {
        text = lines ? Format(TextId::TapeLinesLeftOutLeft, {*lines, file_.Path()})
                     : Format(TextId::TapeUnreadableLeft, {file_.Path()});
        stopped_ = true;
        unsaved_ = false;
    } else {
        text = lines ? Format(TextId::TapeLinesLeftOutKept, {*lines, aside})
                     : Format(TextId::TapeUnreadableKept, {aside});
    }
    known_ = {};
    Notice(std::move(text));
}

void TapeBook::InMemory(std::string notice) {
    stopped_ = true;
    unsaved_ = false;
    Notice(std::move(notice));
}

void TapeBook::Notice(std::string text) {
    // Two notices before the user has been told: both are told.
    notice_ = notice_ ? *notice_ + "\n\n" + text : std::move(text);
}

void TapeBook::Add(TapeEntry entry) {
    const NoticeAfter tell(*this);
    Need();
    tape_.Add(std::move(entry));
    Commit();
}

void TapeBook::Delete(std::span<const std::size_t> positions) {
    const NoticeAfter tell(*this);
    // Positions of what the window shows: nothing to delete before the
    // file is read.
    if (!opened_) return;
    std::vector<TapeEntry> gone = tape_.Delete(positions);
    if (gone.empty()) return;
    undo_ = std::move(gone);
    Commit();
}

void TapeBook::Clear() {
    const NoticeAfter tell(*this);
    Need();
    std::vector<TapeEntry> gone = tape_.Clear();
    limitReached_ = false;
    if (gone.empty()) return Tell();
    undo_ = std::move(gone);
    Commit();
}

void TapeBook::Undo() {
    const NoticeAfter tell(*this);
    if (undo_.empty()) return;
    tape_.Add(std::exchange(undo_, {}));
    Commit();
}

void TapeBook::Reload() {
    const NoticeAfter tell(*this);
    Need();
    // The file as this copy last saw it: nothing to take in, and a long
    // tape is not read again each time its window opens.
    if (!unread_ && knownGood_ && file_.Stamp(kTapeFileName) == known_) return;
    if (stopped_ || unsaved_ || !tape_.Changes().Empty()) return;
    FileRead read = ReadFile(false);
    if (!read.ok || stopped_) return;
    unread_ = false;
    if (!known_.exists && fileRows_ > 0) {
        // The file is gone while this copy holds entries: its folder was
        // deleted. Every entry is written again.
        restore_ = true;
        return Commit();
    }
    fileRows_ = read.entries.size();
    if (read.entries == tape_.Entries()) return;
    tape_.Load(std::move(read.entries));
    Tell();
}

void TapeBook::Poll() {
    const NoticeAfter tell(*this);
    if (!opened_ && reading_.valid() &&
        reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Open(reading_.get());
    }
    if (stopped_ || !opened_) return;
    if (unsaved_ || restore_ || !tape_.Changes().Empty()) {
        if (--retryIn_ > 0) return;
        Commit();
        return;
    }
    if (unread_ || file_.Stamp(kTapeFileName) != known_) Reload();
}

bool TapeBook::Flush() {
    Need();
    if (stopped_ || (!restore_ && tape_.Changes().Empty())) return true;
    Write(kTapeExitLockWaitMs);
    if (!unsaved_) return true;
    return WritePending();
}

bool TapeBook::WritePending() {
    const TapeChanges& changes = tape_.Changes();
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::string name = PendingTapeName(file_.Now(), attempt);
        if (!file_.List(name).empty() || !file_.List(PendingRemovalsName(name)).empty()) continue;
        if (!changes.removed.empty() &&
            file_.Create(PendingRemovalsName(name), TapeCsv(changes.removed)) != TapeWrite::Done) {
            return false;
        }
        // Restoring a vanished file, every entry held here waits.
        const std::vector<TapeEntry>& added = restore_ ? tape_.Entries() : changes.added;
        if (added.empty()) return true;
        return file_.Create(name, TapeCsv(added)) == TapeWrite::Done;
    }
    return false;
}

bool TapeBook::SaveAs(std::string_view path, std::string_view bytes) const {
    return file_.Save(path, bytes);
}

void TapeBook::Commit() {
    Write(kTapeLockWaitMs);
    Tell();
}

void TapeBook::Write(int lockWaitMs) {
    // Before the file is read a change waits: Open writes it.
    if (stopped_ || !opened_) return;
    if (!restore_ && tape_.Changes().Empty() && !unsaved_) return;
    if (!file_.Lock(lockWaitMs)) return Waiting(TapeWrite::InUse);
    HeldLock held(file_);
    WriteLocked();
}

bool TapeBook::AppendLocked() {
    const TapeChanges& changes = tape_.Changes();
    if (!knownGood_ || restore_ || unread_ || !changes.removed.empty() ||
        fileRows_ + changes.added.size() > limit_ || file_.Stamp(kTapeFileName) != known_) {
        return false;
    }
    // Only results newer than every entry of the file keep the file in order
    // of time when they go at its end.
    const std::vector<TapeEntry>& entries = tape_.Entries();
    const std::size_t firstNew = entries.size() - changes.added.size();
    if (!std::equal(changes.added.begin(), changes.added.end(), entries.begin() + firstNew)) {
        return false;
    }
    const std::span<const TapeEntry> added(entries.begin() + firstNew, entries.end());
    const std::string bytes = known_.exists ? RowsOf(added) : TapeCsv(added);
    const TapeWrite written = file_.Append(bytes);
    if (written != TapeWrite::Done) {
        Waiting(written);
        return true;
    }
    Saved(entries.size());
    return true;
}

void TapeBook::WriteLocked() {
    if (AppendLocked()) return;
    const bool hadFile = known_.exists;
    FileRead read = ReadFile(true);
    if (stopped_) return;
    if (!read.ok) return Waiting(TapeWrite::InUse);
    std::vector<TapeEntry> merged;
    if (read.unknown || (read.entries.empty() && !known_.exists && hadFile)) {
        // What the file held is unknown, or the file went with its folder:
        // this copy's whole tape starts the new one.
        merged = tape_.Entries();
    } else {
        merged = MergeTape(std::move(read.entries), tape_.Changes());
    }
    if (restore_) {
        // The good rows of a damaged file and everything this copy holds.
        for (TapeEntry& e : Missing(tape_.Entries(), merged)) merged.push_back(std::move(e));
        std::stable_sort(merged.begin(), merged.end(),
                         [](const TapeEntry& a, const TapeEntry& b) { return a.time < b.time; });
    }
    Archive(merged);
    const TapeWrite written = file_.Replace(TapeCsv(merged));
    if (written != TapeWrite::Done) return Waiting(written);
    const std::size_t rows = merged.size();
    tape_.Load(std::move(merged));
    Saved(rows);
}

void TapeBook::Archive(std::vector<TapeEntry>& entries) {
    if (entries.size() <= limit_) return;
    // A tenth of the limit more than must go, so that the results after it
    // are added at the file's end again for a while rather than each
    // rewriting the whole file and making an archive of its own.
    const std::size_t keep = limit_ - std::max<std::size_t>(1, limit_ / 10);
    const std::size_t oldest = entries.size() - keep;
    const std::span<const TapeEntry> going(entries.begin(),
                                           entries.begin() + static_cast<std::ptrdiff_t>(oldest));
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::string name = ArchiveTapeName(file_.Now(), attempt);
        const TapeWrite written = file_.Create(name, TapeCsv(going));
        if (written == TapeWrite::Done) {
            entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(oldest));
            // The box comes once a run; the Tape window's notice says it
            // again while it shows.
            if (!limitReached_) {
                Notice(Format(TextId::TapeArchived, {file_.DataFolder() + "/" + name}));
            }
            limitReached_ = true;
            return;
        }
        // A name taken goes to the next; any other failure keeps them all
        // in the tape until an archive can be written.
        if (!file_.List(name).empty()) continue;
        return;
    }
}

void TapeBook::Saved(std::size_t fileRows) {
    tape_.Written();
    known_ = file_.Stamp(kTapeFileName);
    knownGood_ = true;
    fileRows_ = fileRows;
    restore_ = false;
    unread_ = false;
    unsaved_ = false;
    inUse_ = false;
    retryPause_ = 1;
    retryIn_ = 0;
    for (const std::string& name : std::exchange(consumed_, {})) file_.Remove(name);
}

void TapeBook::Waiting(TapeWrite why) {
    if (why == TapeWrite::NotAFile) return InMemory(Format(TextId::TapeNotAFile, {file_.Path()}));
    unsaved_ = true;
    inUse_ = why == TapeWrite::InUse;
    // The pause grows while the file cannot be had, so that copies waiting
    // for one lock do not keep taking it from each other.
    retryIn_ = retryPause_;
    retryPause_ = std::min(retryPause_ * 2, kTapeMostPolls);
}

void TapeBook::Tell() {
    // A listener may stop listening while it is told (its window closes).
    const std::vector<TapeListener*> listeners = listeners_;
    for (TapeListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            listener->TapeChanged();
        }
    }
}

void TapeBook::TellNotice() {
    const std::vector<TapeListener*> listeners = listeners_;
    for (TapeListener* listener : listeners) {
        if (!notice_) return;
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
        // Taken before it is told: the box waits for the user, and a change
        // made meanwhile tells of its own.
        std::string notice = *std::exchange(notice_, std::nullopt);
        if (listener->TellNotice(notice)) continue;
        notice_ = notice_ ? notice + "\n\n" + *notice_ : std::move(notice);
    }
}

std::optional<std::string> TapeBook::TakeNotice() {
    return std::exchange(notice_, std::nullopt);
}

bool TapeBook::UseResult(double seconds) {
    const std::vector<TapeListener*> listeners = listeners_;
    for (TapeListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
        if (listener->UseResult(seconds)) return true;
    }
    return false;
}

void TapeBook::Listen(TapeListener& listener) {
    listeners_.push_back(&listener);
}

void TapeBook::Forget(TapeListener& listener) {
    std::erase(listeners_, &listener);
}

}  // namespace tempovex
