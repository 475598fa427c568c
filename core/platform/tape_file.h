// What the lasting Tape needs of the system, and nothing more: its file in
// the user's data folder, read whole and replaced whole; a damaged file
// moved aside under a name of its own; the lock file that keeps two running
// copies of the program from writing at once; a file the user chose for
// Save As; and the time of day. Texts are UTF-8, paths as the system writes
// them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tempovex {

inline constexpr std::string_view kTapeFileName = "tape.csv";

// The name a damaged tape file is kept under, beside where it was:
// "tape.csv.damaged-20240501T123456Z" for the UTC time it was found, with
// "-2", "-3"... after it for the second and later tries in one second.
std::string DamagedTapeName(std::int64_t time, int attempt = 1);

enum class TapeFileState {
    Missing,     // no file: an empty tape
    Read,        // the bytes of the file
    Unreadable,  // something is there that cannot be read: a folder, no permission
};

struct TapeFileContents {
    TapeFileState state = TapeFileState::Missing;
    std::string bytes;

    friend bool operator==(const TapeFileContents&, const TapeFileContents&) = default;
};

class TapeFile {
  public:
    virtual ~TapeFile() = default;

    // The folder the tape file is kept in, and the file itself.
    virtual std::string DataFolder() const = 0;
    virtual std::string Path() const = 0;

    virtual TapeFileContents Read() = 0;
    // Writes the tape file whole: the new file takes the old one's place
    // only once it is complete on the disk, so a crash or a full disk leaves
    // the old tape or the new one, never part of one. Makes the data folder
    // where it is missing. False when nothing was replaced.
    virtual bool Replace(std::string_view bytes) = 0;
    // Moves whatever stands at the tape file's place (a file, a folder)
    // aside under DamagedTapeName, unchanged; the path it now has, or empty
    // when it could not be moved.
    virtual std::string SetAside() = 0;

    // Takes the lock beside the tape file, waiting a moment for another
    // copy of the program to finish its write; false when it could not be
    // had. A lock left by a copy that has ended does not count.
    virtual bool Lock() = 0;
    virtual void Unlock() = 0;

    // Writes a file the user chose, whole, as Replace does.
    virtual bool Save(std::string_view path, std::string_view bytes) = 0;

    // Now, in seconds since 1970-01-01T00:00:00Z.
    virtual std::int64_t Now() const = 0;
};

}  // namespace tempovex
