// The one Tape of a running program and its file in the user's data folder.
// Every change is written at once: under the lock, the file is read again
// and this copy's changes are merged into what another copy may have
// written meanwhile (MergeTape), then the whole tape replaces the file. A
// file that cannot be read is never written over: it is moved aside, the
// user is told once, and the Tape carries on without it. The windows that
// show the Tape listen for its changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/common/view.h"
#include "core/platform/tape_file.h"
#include "core/tape/tape.h"

namespace tempovex {

class TapeListener {
  public:
    // An entry came or went, or the entries were read from the file again.
    virtual void TapeChanged() = 0;

  protected:
    ~TapeListener() = default;
};

class TapeBook {
  public:
    // Reads the file at once; file must outlive the book.
    explicit TapeBook(TapeFile& file);
    TapeBook(const TapeBook&) = delete;
    TapeBook& operator=(const TapeBook&) = delete;

    // Oldest first.
    const std::vector<TapeEntry>& Entries() const { return tape_.Entries(); }
    double Total() const { return tape_.Total(); }
    std::optional<double> Average() const { return tape_.Average(); }
    // The time of entry for a result that comes now.
    std::int64_t Now() const { return file_.Now(); }

    void Add(TapeEntry entry);
    // The entries at these positions of Entries().
    void Delete(std::span<const std::size_t> positions);
    void Clear();
    // Takes in what another copy has written since this one last read the
    // file, where this copy has nothing of its own still to write.
    void Reload();
    // The whole tape as a CSV file at a place the user chose; false when it
    // could not be written.
    bool SaveAs(std::string_view path) const;

    // The box to tell the user that the file could not be read and where it
    // went, once: the call empties it.
    std::optional<std::string> TakeNotice();
    // Since the program started or the Tape was last cleared, the oldest
    // entries went to keep the limit.
    bool LimitReached() const { return limitReached_; }
    // The last change could not be written (the lock or the disk); it is
    // written with the next one.
    bool Unsaved() const { return unsaved_; }
    // The file could be neither read nor moved aside: nothing is written to
    // it while the program runs.
    bool Stopped() const { return stopped_; }

    void Listen(TapeListener& listener);
    void Forget(TapeListener& listener);

  private:
    // The file could not be read: moved aside, or the Tape stops writing.
    void Damaged(std::string reason);
    // Merges and writes this copy's changes, then tells the listeners.
    void Commit();
    void Write();
    void Tell();

    TapeFile& file_;
    Tape tape_;
    std::vector<TapeListener*> listeners_;
    std::optional<std::string> notice_;
    bool limitReached_ = false;
    bool unsaved_ = false;
    bool stopped_ = false;
};

// Shows the book's notice in the view's window, if it has one; every
// presenter that changes the book calls it after the change.
void TellTapeNotice(TapeBook& book, View& view);

}  // namespace tempovex
