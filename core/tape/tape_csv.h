// The tape as a CSV file (RFC 4180), as it is kept in the user's data
// folder and saved with Save As: a header row, then one row an entry, oldest
// first, with the time of entry, the operation, and the result as h:mm:ss,
// hours, minutes and seconds. Commas between the fields and a decimal point
// in the numbers whatever the locale, so other programs read it the same
// everywhere; UTF-8, CRLF after every row, and never a line break inside a
// field, so one line is one row.
//
// A damaged line costs that line only: the reader keeps every good row and
// tells of each bad line, so one stray byte never loses the whole tape.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/tape/tape_entry.h"

namespace tempovex {

inline constexpr std::array<std::string_view, 6> kTapeCsvHeader = {
    "Time Of Entry", "Operation", "Result h:mm:ss", "Hours", "Minutes", "Seconds"};

// The file for these entries. The seconds are written with the fewest
// digits that read back as the same double, and so are the hours and the
// minutes (the seconds divided by 3600 and by 60): the result itself, never
// a rounding of it. h:mm:ss as the Tape shows it (empty beyond its limit).
//
// So that a spreadsheet never runs a cell as a formula, a cell beginning
// with "=", "+", "-", "@", a tab or "'" is written with a leading "'",
// which ReadTapeCsv takes off again. A line break in an operation is
// written as a space and a byte that is not UTF-8 as U+FFFD, so every row
// written reads back. A field holding the separator, a quote, or a blank at
// either end is quoted.
std::string TapeCsv(std::span<const TapeEntry> entries);

// The same rows for a spreadsheet in the user's locale: the fields
// separated by its list separator (";" where the decimal separator is ","),
// the numbers in its decimal separator, the operation as stored. An empty
// separator, or one holding a quote or a line break, is taken as the tape
// file's own ("," and "."), so the file stays one row a line.
std::string SpreadsheetCsv(std::span<const TapeEntry> entries, std::string_view listSeparator,
                           std::string_view decimalSeparator);

// What is wrong with a damaged line:
enum class TapeFault {
    BadEncoding,      // not UTF-8, or a NUL byte
    BadCsv,           // a quote inside an unquoted field or after a closing one, or a
                      // quoted field not closed on its line
    MissingHeader,    // the first row is an entry, kept, where the header belongs
    WrongHeader,      // the first row is neither kTapeCsvHeader nor an entry
    WrongFieldCount,  // a row without exactly six fields
    BadTime,          // the time of entry is not as TimeText writes it
    BadNumber,        // hours, minutes or seconds not a finite number of at least 0
                      // with a decimal point, or h:mm:ss not a duration
    Disagreement,     // h:mm:ss, hours or minutes not the same duration as the seconds
};

struct TapeDamage {
    TapeFault fault;
    // The line of the file, from 1.
    std::size_t line = 0;
    // The fields the line holds, for WrongFieldCount.
    std::size_t fields = 0;

    friend bool operator==(const TapeDamage&, const TapeDamage&) = default;
};

// The damage as a user reads it in a box: "line 22: 5 fields where 6
// belong", "line 3: the time of entry is not a time".
std::string DamageText(const TapeDamage& damage);

// "WrongFieldCount on line 22 (5 fields)", for test output.
std::ostream& operator<<(std::ostream& out, const TapeDamage& damage);

struct TapeReading {
    std::vector<TapeEntry> entries;
    std::vector<TapeDamage> damage;

    friend bool operator==(const TapeReading&, const TapeReading&) = default;
};

// Every well-formed row of a file, in the file's order, and one TapeDamage
// for each bad line, after which reading goes on at the next line. The
// entries of a file TapeCsv wrote are equal to those it was given.
//
// Lines end with CRLF, a line feed or a carriage return alone; a line of
// nothing but spaces and tabs is passed over, as are a byte order mark at
// the start of a line and spaces and tabs around a field. A header row
// after the first is passed over too (two tape files joined). An empty
// file, or one with nothing but the header, is an empty tape.
TapeReading ReadTapeCsv(std::string_view file);

}  // namespace tempovex
