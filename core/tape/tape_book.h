// The one Tape of a running program and its file in the user's data folder.
// Every change is written at once, under the lock: a new result is added
// at the file's end when the file is as this copy last saw it; otherwise
// the file is read again, this copy's changes are merged into what another
// copy may have written meanwhile (MergeTape), and the whole tape replaces
// the file. Nothing acknowledged is lost: a change that cannot be written
// (the lock busy, the file in use, the disk full) is kept and tried again,
// and at exit what still waits goes to a file of its own beside the tape,
// merged back at the next start. A damaged line costs that line only: the
// file as it was is kept aside byte for byte and never written over. The
// oldest entries beyond the limit go to an archive file, never away. The
// windows that show the Tape listen for its changes, and Main listens for
// its notices and tells the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/tape_file.h"
#include "core/tape/tape.h"
#include "core/tape/tape_csv.h"

namespace tempovex {

class TapeListener {
  public:
    // An entry came or went, or the entries were read from the file again.
    virtual void TapeChanged() = 0;
    // The book has something to tell the user: a damaged file kept aside,
    // something at the tape's place that is not a file, an archive, the Tape
    // kept in memory. It comes once the change that met it is done (Add,
    // Delete, Clear, Undo, Reload, Poll), after TapeChanged. A listener that
    // tells the user returns true and the notice is gone; otherwise it waits
    // for the next listener, or for TakeNotice.
    virtual bool TellNotice(std::string_view /*notice*/) { return false; }
    // The user chose an entry's result, in seconds, to work on in the
    // calculator: a listener that has one takes it and returns true.
    virtual bool UseResult(double /*seconds*/) { return false; }

  protected:
    ~TapeListener() = default;
};

// How long a change waits for the lock while the user waits: a copy
// writing its change holds it for less. What cannot wait is tried again.
inline constexpr int kTapeLockWaitMs = 5;
// At the start, before the first window, and at exit.
inline constexpr int kTapeStartLockWaitMs = 50;
inline constexpr int kTapeExitLockWaitMs = 2000;
// Poll is called this often; the longest pause between two tries of a
// change that waits is kTapeMostPolls of them.
inline constexpr int kTapePollMs = 250;
inline constexpr int kTapeMostPolls = 8;

// When the book reads its file: at once, or when Open is called.
enum class TapeStart { Now, Later };

// The tape file read ahead, on any thread: its stamp, its bytes and their
// reading. Open takes it where the file is still as it was.
struct TapePrefetch {
    TapeFileStamp stamp;
    TapeFileContents contents;
    TapeReading reading;
};

class TapeBook {
  public:
    // Reads the file, at once or at Open, recovering what an earlier run
    // left unfinished; file must outlive the book. Until the file is read
    // the Tape is empty; a result that comes first opens it (Need).
    explicit TapeBook(TapeFile& file, std::size_t limit = kTapeLimit,
                      TapeStart when = TapeStart::Now);

    // Reads the tape file and its reading; touches nothing else, so the
    // front end may run it off the user-interface thread while the first
    // window shows.
    static TapePrefetch Prefetch(TapeFile& file);
    // On the user-interface thread: starts the book from what was read
    // ahead (read again where the file changed since), once.
    void Open(TapePrefetch prefetch);
    // Starts the book from a Prefetch going on on another thread: Poll
    // opens it once the reading is done, and whatever needs the file first
    // (a new result, Delete, Flush at exit) waits for it.
    void OpenWhenRead(std::future<TapePrefetch> reading);
    bool Opened() const { return opened_; }
    TapeBook(const TapeBook&) = delete;
    TapeBook& operator=(const TapeBook&) = delete;

    // Oldest first.
    const std::vector<TapeEntry>& Entries() const { return tape_.Entries(); }
    double Total() const { return tape_.Total(); }
    std::optional<double> Average() const { return tape_.Average(); }
    // See Tape::Edits.
    std::uint64_t Edits() const { return tape_.Edits(); }
    // The time of entry for a result that comes now.
    std::int64_t Now() const { return file_.Now(); }
    // The tape file; empty when the system names no folder for it.
    std::string FilePath() const { return file_.Path(); }

    void Add(TapeEntry entry);
    // The entries at these positions of Entries().
    void Delete(std::span<const std::size_t> positions);
    void Clear();
    // Brings back what the last Delete or Clear removed, once.
    void Undo();
    bool CanUndo() const { return !undo_.empty(); }
    // Takes in what another copy has written since this one last read the
    // file, where this copy has nothing of its own still to write.
    void Reload();
    // Called every kTapePollMs: tries again to write a change that waits,
    // at growing pauses, and takes in what another copy wrote.
    void Poll();
    // At exit: writes what waits, waiting longer for the lock; what still
    // cannot be written goes to a file of its own beside the tape. False
    // when even that could not be written.
    bool Flush();
    // The whole tape, in a file of these bytes (TapeCsv or SpreadsheetCsv
    // of Entries()) at a place the user chose; false when it could not be
    // written.
    bool SaveAs(std::string_view path, std::string_view bytes) const;

    // The box to tell the user of a damaged file, of something at the
    // tape's place that is not a file, or of an archive, once: the call
    // empties it. What the book meets as it starts waits here for the
    // first window; later notices go to the listeners (TellNotice).
    std::optional<std::string> TakeNotice();
    // Since the program started or the Tape was last cleared, the oldest
    // entries went to an archive to keep the limit.
    bool LimitReached() const { return limitReached_; }
    // A change waits to be written (the lock, the disk, the file in use).
    bool Unsaved() const { return unsaved_; }
    // The last try found the file or its lock held by another program.
    bool InUse() const { return inUse_; }
    // The Tape is kept in memory only: there is no folder for it, or
    // something that is not a file stands at its place, or the file could
    // be neither read nor moved aside.
    bool Stopped() const { return stopped_; }

    // Hands a result to the first listener that takes it (UseResult);
    // false when none does.
    bool UseResult(double seconds);
    void Listen(TapeListener& listener);
    void Forget(TapeListener& listener);

  private:
    // The outcome of reading the file under the lock.
    struct FileRead {
        bool ok = false;  // entries holds what the file holds
        std::vector<TapeEntry> entries;
        // The file could not be read and was moved aside: what it held is
        // unknown.
        bool unknown = false;
    };

    void OpenFile();
    // Opens the book where it is not yet: from the reading going on, or by
    // reading now.
    void Need();
    void Start(bool locked);
    // Reads the tape file; under the lock a damaged one is moved aside.
    FileRead ReadFile(bool locked);
    // Takes back what a crashed write or an earlier exit left beside the
    // tape; the names to remove once the tape is written.
    std::vector<std::string> Recover();
    void Write(int lockWaitMs);
    void WriteLocked();
    bool AppendLocked();
    // Moves the oldest beyond the limit to an archive; kept when it cannot.
    void Archive(std::vector<TapeEntry>& entries);
    void Saved(std::size_t fileRows);
    void Waiting(TapeWrite why);
    // notice: the whole box, which says why the Tape is kept in memory.
    void InMemory(std::string notice);
    // Moves the file aside; lines: the lines left out, which the box names,
    // or none where the file could not be read at all.
    void Damaged(const std::optional<std::string>& lines);
    bool WritePending();
    void Commit();
    void Tell();
    void Notice(std::string text);
    // At the end of a change: the notice it met to a listener that tells
    // the user.
    void TellNotice();
    class NoticeAfter;

    TapeFile& file_;
    const std::size_t limit_;
    Tape tape_;
    std::vector<TapeListener*> listeners_;
    std::optional<std::string> notice_;
    // The file as this copy last read or wrote it, and how many entries it
    // held: a new result may then be added at its end.
    TapeFileStamp known_;
    bool knownGood_ = false;
    std::size_t fileRows_ = 0;
    // The tape file vanished (its folder deleted): every entry held here
    // is written again.
    bool restore_ = false;
    // The file could not be read at the start (in use): its entries are
    // taken in when it can.
    bool unread_ = false;
    // Files beside the tape whose changes this copy took in; removed once
    // the tape holding them is written.
    std::vector<std::string> consumed_;
    std::vector<TapeEntry> undo_;
    bool opened_ = false;
    std::optional<TapePrefetch> prefetch_;
    std::future<TapePrefetch> reading_;
    int retryIn_ = 0;
    int retryPause_ = 1;
    bool limitReached_ = false;
    bool unsaved_ = false;
    bool inUse_ = false;
    bool stopped_ = false;
};

// The name of the file beside a pending file that holds the entries that
// copy removed: "tape-pending-….removed.csv".
std::string PendingRemovalsName(std::string_view pendingName);

}  // namespace tempovex
