// What the lasting Tape needs of the system, and nothing more: its file in
// the user's data folder, read whole, replaced whole or added to at its end;
// a few files of its own beside it (changes not yet written, rows beyond
// the limit, a write a crash left unfinished); a damaged file moved aside
// under a name of its own; the lock file that keeps two running copies of
// the program from writing at once; a file the user chose for Save As; and
// the time of day. Texts are UTF-8, paths as the system writes them.
//
// The program writes only regular files. Whatever else stands at a place
// it writes to (a folder, a device, a FIFO, a socket, a link to one of them
// or to nothing) is never opened for writing, never replaced, never moved
// and never deleted; a link to a regular file is followed, and the file it
// leads to is written, the link staying a link.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tempovex {

inline constexpr std::string_view kTapeFileName = "tape.csv";
// A write in progress: the new tape is written here and then renamed over
// the tape; one left behind is what a crash cut short.
inline constexpr std::string_view kTapeTemporaryPrefix = "tape.csv.new-";
// Changes this copy could not write before it ended, merged into the tape
// at the next start.
inline constexpr std::string_view kTapePendingPrefix = "tape-pending-";
// The oldest entries, moved out of the tape to keep its limit.
inline constexpr std::string_view kTapeArchivePrefix = "tape-archive-";

// "20240501T123456Z" for a time in seconds since 1970 (UTC).
std::string UtcStamp(std::int64_t time);

// The name a damaged tape file is kept under, beside where it was:
// "tape.csv.damaged-20240501T123456Z" for the UTC time it was found, with
// "-2", "-3"... after it for the second and later tries in one second.
std::string DamagedTapeName(std::int64_t time, int attempt = 1);
// "tape-archive-20240501T123456Z.csv", "tape-archive-20240501T123456Z-2.csv".
std::string ArchiveTapeName(std::int64_t time, int attempt = 1);
// "tape-pending-20240501T123456Z.csv", "tape-pending-20240501T123456Z-2.csv".
std::string PendingTapeName(std::int64_t time, int attempt = 1);

enum class TapeFileState {
    Missing,     // nothing there: an empty tape
    Read,        // the bytes of the file
    Unreadable,  // a regular file that cannot be read (no permission, a read error)
    InUse,       // another program holds the file so that it cannot be read now
    NotAFile,    // a folder, device, FIFO or socket, or a link to one or to nothing
};

struct TapeFileContents {
    TapeFileState state = TapeFileState::Missing;
    std::string bytes;

    friend bool operator==(const TapeFileContents&, const TapeFileContents&) = default;
};

// One version of a file, cheap to take: any write by this copy or another
// changes it. Nothing there is the default.
struct TapeFileStamp {
    bool exists = false;
    std::uint64_t id = 0;  // the file system's number for the file
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since 1970, as precise as the system keeps it

    friend bool operator==(const TapeFileStamp&, const TapeFileStamp&) = default;
};

enum class TapeWrite {
    Done,      // on the disk
    InUse,     // another program holds the file: try again later
    Failed,    // the disk is full, the folder read-only, the name taken...
    NotAFile,  // something other than a regular file stands there: never written
};

class TapeFile {
  public:
    virtual ~TapeFile() = default;

    // The folder the tape file is kept in, and the file itself; both empty
    // when the system names no folder for the user's data (no home), and
    // then nothing is read or written.
    virtual std::string DataFolder() const = 0;
    virtual std::string Path() const = 0;

    // A file of the data folder by its name: the tape (kTapeFileName) or
    // one beside it. Never blocks: a FIFO is not opened.
    virtual TapeFileContents Read(std::string_view name) = 0;
    virtual TapeFileStamp Stamp(std::string_view name) = 0;
    // The names in the data folder that start with prefix, sorted.
    virtual std::vector<std::string> List(std::string_view prefix) = 0;

    // Writes the tape file whole: the new file takes the old one's place
    // only once it is complete on the disk, so a crash or a full disk leaves
    // the old tape or the new one, never part of one. Makes the data folder
    // where it is missing.
    virtual TapeWrite Replace(std::string_view bytes) = 0;
    // Adds the bytes at the end of the tape file, on the disk before it
    // returns Done. A crash may leave part of them: the last row cut.
    virtual TapeWrite Append(std::string_view bytes) = 0;
    // A new file beside the tape, whole; Failed when the name is taken.
    // Makes the data folder where it is missing.
    virtual TapeWrite Create(std::string_view name, std::string_view bytes) = 0;
    // Deletes a regular file beside the tape (never the tape itself).
    virtual bool Remove(std::string_view name) = 0;
    // Renames a temporary a crash left (kTapeTemporaryPrefix) into the
    // tape's place, in one step, replacing what is there.
    virtual bool TakeBack(std::string_view name) = 0;
    // Moves the regular tape file aside under DamagedTapeName, unchanged;
    // the path it now has, or empty when it could not be moved.
    virtual std::string SetAside() = 0;

    // Takes the lock beside the tape file, waiting up to waitMs for another
    // copy of the program to finish its write; false when it could not be
    // had. A lock left by a copy that has ended does not count.
    virtual bool Lock(int waitMs) = 0;
    virtual void Unlock() = 0;

    // Writes a file the user chose, whole, as Replace does.
    virtual bool Save(std::string_view path, std::string_view bytes) = 0;

    // Now, in seconds since 1970-01-01T00:00:00Z.
    virtual std::int64_t Now() const = 0;
};

}  // namespace tempovex
