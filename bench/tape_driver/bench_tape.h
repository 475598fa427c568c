// The tapes the Tape benchmark starts from: entries as the three tools make
// them, so the rows have the lengths and the mix of a real user's tape, and
// the file as the program writes it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/tape/tape_entry.h"

namespace tempovex::bench {

// The tape sizes measured, beside an empty tape.
inline constexpr std::size_t kBenchTapeSizes[] = {1000, 10000, 100000};

// count entries, a minute apart and all older than the benchmark's own
// results, so every new result goes at the tape's end; the calculator's
// four operators, the converter and the creator in turn, with varied
// inputs. The same entries on every call.
std::vector<TapeEntry> BenchEntries(std::size_t count);

// The tape file holding count such entries, as TapeCsv writes it; the
// header alone for none.
std::string BenchTapeFile(std::size_t count);

}  // namespace tempovex::bench
