// What the tests of the tape file on a real file system share: the tapes
// they write, and the folder and its files read straight from the system,
// past the tape file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/platform/tape_file.h"

namespace tempovex {

// How a failed check shows the tape file's answers.
void PrintTo(const TapeFileContents& contents, std::ostream* out);
void PrintTo(const TapeFileStamp& stamp, std::ostream* out);
void PrintTo(TapeWrite write, std::ostream* out);

}  // namespace tempovex

namespace tempovex::testing {

extern const TapeFileContents kMissing;
extern const TapeFileContents kInUse;
extern const TapeFileContents kNotAFile;

TapeFileContents Bytes(const std::string& bytes);

extern const std::string kOld;
extern const std::string kNew;
extern const std::string kRow;
// A temporary beside the tape, of the kind a write makes.
extern const std::string kTemporary;

// The names in a folder, sorted, as the file's own List gives them.
std::vector<std::string> FilesIn(const std::string& folder);
bool WriteRaw(const std::string& path, const std::string& bytes);
// The file's bytes, or "<no file>".
std::string ReadRaw(const std::string& path);
bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
bool StartsWith(const std::string& text, const std::string& start);

}  // namespace tempovex::testing
