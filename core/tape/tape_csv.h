// The tape as a CSV file (RFC 4180), as it is kept in the user's data
// folder and saved with Save As: a header row, then one row an entry, oldest
// first, with the time of entry, the operation, and the result as h:mm:ss,
// hours, minutes and seconds. Commas between the fields and a decimal point
// in the numbers whatever the locale, so other programs read it the same
// everywhere; UTF-8, CRLF after every row.
//
// A file is read whole or not at all: any damage is reported with the line
// it starts on and no entry of it is kept.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/tape/tape_entry.h"

namespace tempovex {

inline constexpr std::array<std::string_view, 6> kTapeCsvHeader = {
    "Time Of Entry", "Operation", "Result h:mm:ss", "Hours", "Minutes", "Seconds"};

// The file for these entries. The seconds are written with the fewest
// digits that read back as the same double; the hours and minutes as the
// Tape shows them (nine places), h:mm:ss too (empty beyond its limit).
std::string TapeCsv(std::span<const TapeEntry> entries);

// What makes a file unreadable, the first found in the file's order:
enum class TapeFault {
    BadEncoding,      // not UTF-8 (an optional byte order mark aside), or a NUL byte
    BadCsv,           // a quote inside an unquoted field or after a closing one, a
                      // quoted field never closed, a carriage return without a line feed
    WrongHeader,      // the first row is not kTapeCsvHeader
    WrongFieldCount,  // a row without exactly six fields (an empty line included)
    BadTime,          // the time of entry is not as TimeText writes it
    BadNumber,        // hours, minutes or seconds not a finite number of at least 0
                      // with a decimal point, or h:mm:ss not a duration
    Disagreement,     // h:mm:ss, hours or minutes not the same duration as the seconds
};

struct TapeDamage {
    TapeFault fault;
    // The line of the file the damaged row starts on, from 1.
    std::size_t line = 0;

    friend bool operator==(const TapeDamage&, const TapeDamage&) = default;
};

std::ostream& operator<<(std::ostream& out, const TapeDamage& damage);

using TapeReading = std::variant<std::vector<TapeEntry>, TapeDamage>;

// The entries of a file TapeCsv wrote, equal to those it was given. An empty
// file, or one with nothing but the header, is an empty tape. Line feeds
// alone end rows too, as editors may leave them.
TapeReading ReadTapeCsv(std::string_view file);

}  // namespace tempovex
