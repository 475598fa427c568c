#include "core/tape/tape_book.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "core/common/messages.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_merge.h"

namespace tempovex {

namespace {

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

// The entries of the file, or, where it cannot be read, what the box says
// of why ("" or " (line 3)").
using FileReading = std::variant<std::vector<TapeEntry>, std::string>;

FileReading ReadFile(TapeFile& file) {
    TapeFileContents contents = file.Read(kTapeFileName);
    switch (contents.state) {
        case TapeFileState::Missing:
            return std::vector<TapeEntry>{};
        case TapeFileState::Unreadable:
        case TapeFileState::InUse:
        case TapeFileState::NotAFile:
            return std::string();
        case TapeFileState::Read:
            break;
    }
    TapeReading reading = ReadTapeCsv(contents.bytes);
    if (reading.damage.empty()) return std::move(reading.entries);
    const TapeDamage& damage = reading.damage.front();
    return std::string(messages::kTapeOnLine) + std::to_string(damage.line) + ")";
}

}  // namespace

TapeBook::TapeBook(TapeFile& file) : file_(file) {
    const auto take = [this](FileReading& reading) {
        auto* entries = std::get_if<std::vector<TapeEntry>>(&reading);
        if (!entries) return false;
        if (tape_.Load(std::move(*entries)) > 0) limitReached_ = true;
        return true;
    };
    FileReading first = ReadFile(file_);
    if (take(first)) return;
    // A damaged file is moved aside only under the lock, and read again
    // there, so that a copy starting at the same moment cannot move away the
    // good file another has just written in its place. Without the lock the
    // damage waits for the first write, which takes it.
    if (!file_.Lock(3000)) return;
    HeldLock held(file_);
    FileReading again = ReadFile(file_);
    if (!take(again)) Damaged(std::get<std::string>(std::move(again)));
}

void TapeBook::Damaged(std::string reason) {
    const std::string aside = file_.SetAside();
    std::string text = std::string(messages::kTapeUnreadable) + reason;
    if (aside.empty()) {
        stopped_ = true;
        text += std::string(messages::kTapeLeftAsItIs) + "\n" + file_.Path() + "\n\n" +
                std::string(messages::kTapeNotSaved);
    } else {
        text += std::string(messages::kTapeKeptAs) + "\n" + aside + "\n\n" +
                std::string(messages::kTapeStartedAfresh);
    }
    // Two damaged files before the user has been told: both are told.
    notice_ = notice_ ? *notice_ + "\n\n" + text : text;
}

void TapeBook::Add(TapeEntry entry) {
    if (tape_.Add(std::move(entry)) > 0) limitReached_ = true;
    Commit();
}

void TapeBook::Delete(std::span<const std::size_t> positions) {
    if (tape_.Delete(positions) == 0) return;
    Commit();
}

void TapeBook::Clear() {
    tape_.Clear();
    limitReached_ = false;
    if (tape_.Changes().Empty()) return Tell();
    Commit();
}

void TapeBook::Reload() {
    if (stopped_ || !tape_.Changes().Empty()) return;
    FileReading reading = ReadFile(file_);
    auto* entries = std::get_if<std::vector<TapeEntry>>(&reading);
    // A damaged file waits for the next write, which moves it aside.
    if (!entries || *entries == tape_.Entries()) return;
    if (tape_.Load(std::move(*entries)) > 0) limitReached_ = true;
    Tell();
}

bool TapeBook::SaveAs(std::string_view path) const {
    return file_.Save(path, TapeCsv(tape_.Entries()));
}

void TapeBook::Commit() {
    Write();
    Tell();
}

void TapeBook::Write() {
    if (stopped_) return;
    if (!file_.Lock(3000)) {
        unsaved_ = true;
        return;
    }
    HeldLock held(file_);
    std::vector<TapeEntry> merged;
    FileReading reading = ReadFile(file_);
    if (auto* onDisk = std::get_if<std::vector<TapeEntry>>(&reading)) {
        MergedTape m = MergeTape(std::move(*onDisk), tape_.Changes());
        if (m.dropped > 0) limitReached_ = true;
        merged = std::move(m.entries);
    } else {
        Damaged(std::get<std::string>(std::move(reading)));
        if (stopped_) return;
        // What the file held is unknown: this copy's whole tape starts the
        // new one.
        merged = tape_.Entries();
    }
    if (file_.Replace(TapeCsv(merged)) != TapeWrite::Done) {
        unsaved_ = true;
        return;
    }
    unsaved_ = false;
    tape_.Load(std::move(merged));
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

std::optional<std::string> TapeBook::TakeNotice() {
    return std::exchange(notice_, std::nullopt);
}

void TapeBook::Listen(TapeListener& listener) {
    listeners_.push_back(&listener);
}

void TapeBook::Forget(TapeListener& listener) {
    std::erase(listeners_, &listener);
}

void TellTapeNotice(TapeBook& book, View& view) {
    if (const std::optional<std::string> notice = book.TakeNotice()) {
        view.ShowBox(BoxIcon::Warning, messages::kTapeTitle, *notice);
    }
}

}  // namespace tempovex
