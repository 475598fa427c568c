// Reading a duration from a text as people write one elsewhere ("1:30:00",
// "1h 30m", "90m", "1.5h") and as the Tape writes one, for a paste that
// fills a whole set of hours, minutes and seconds at once. Plain C++: the
// windows pass in the decimal separator of the user's locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/refusal.h"

namespace tempovex {

// Durations are read, and written as h:mm:ss, below 100,000 hours: more
// than any tool takes in or gives, and few enough that the seconds keep all
// their seven decimals through a total held as a double.
inline constexpr double kDurationHoursLimit = 100000;
// The seconds keep seven decimals, as the calculator's result does.
inline constexpr int kDurationSecondsPlaces = 7;

// A duration as the texts a paste types into a set's fields: whole hours,
// whole minutes from 0 to 59 and seconds below 60 with up to seven
// decimals in the locale's separator ("1", "30", "5.25"); no sign and no
// leading zeros. totalSeconds is the same duration as one number.
struct DurationFields {
    std::string hours;
    std::string minutes;
    std::string seconds;
    double totalSeconds = 0;

    friend bool operator==(const DurationFields&, const DurationFields&) = default;
};

// The duration a text holds, or nothing when it holds none.
//
// Blanks (spaces, tabs, no-break spaces) and line breaks around the text
// are ignored; the full-width colon (U+FF1A) and the ratio sign (U+2236)
// are colons, the full-width digits (U+FF10 to U+FF19) digits and the
// full-width full stop (U+FF0E) a point. A decimal separator is the
// locale's or a point. Two spellings:
//
//   Clock  "h:mm:ss" or "h:mm", with "1:30:5" forgiven: the hours any
//          number of digits, the minutes and seconds one or two digits and
//          below 60. Only the seconds may have decimals: "1:30.5" is refused,
//          since a stopwatch writes minutes and seconds that way. A whole
//          number of days may come first: "2 days 3:00:00" (hours then
//          below 24).
//   Units  numbers each followed by a unit, largest unit first, each unit at
//          most once: "2d 3h", "1h 30m 5s", "1h30m", "90m", "1.5h", "5400s",
//          "1.75 Hrs". Units in any case: d, day, days; h, hr, hrs, hour,
//          hours; m, min, mins, minute, minutes; s, sec, secs, second,
//          seconds. A number alone at the end counts in the unit below the
//          last ("1h30" is 1 h 30 min). The first number may be of any size;
//          a later one must be below its place (hours below 24, minutes and
//          seconds below 60), as on a clock, so "1h 90m" is refused like
//          "1:90:00". Only the last number may have decimals ("1.5h 30m" is
//          refused), and a number may end with an exponent ("5E-05 Min"), as
//          the program writes very small or large numbers.
//
// Refused besides: a sign (no tool takes a negative duration), an empty
// text, a number alone (see IsPlainNumber), anything else around or between
// the parts, and durations of 100,000 hours or more. The seconds are rounded
// to seven decimals, halves to even, with the carry ("0:59:59.99999999" is
// "1", "0", "0"); days become hours, and minutes and seconds of 60 or more
// carry into the next unit ("90m" is "1", "30", "0").
std::optional<DurationFields> ParseDuration(std::string_view text,
                                            std::string_view decimalSeparator = ".");

// Whether a text is one number as a field takes it, blanks and line breaks
// around it aside: an optional sign, digits with at most one decimal
// separator (the locale's or a point) and an optional exponent written "E"
// or "e" ("5", "-2", "1.5", ".5", "1E+15"). Such a paste lands in the one
// field as before. No duration is a plain number.
bool IsPlainNumber(std::string_view text, std::string_view decimalSeparator = ".");

// The lengths of a set's hours, minutes and seconds fields, in characters,
// as every set of the tools has them.
struct SetLengths {
    std::size_t hours = 3;
    std::size_t minutes = 3;
    std::size_t seconds = 8;
};

// What a paste into a field of a set comes to: the field's usual paste (a
// plain number, or a text of nothing but blanks); the set's three fields
// filled with a duration; or a refusal, after which nothing changes.
//
// The duration is read as ParseDuration reads it, full-width digits, colons
// and full stops as their plain forms, and a row of the Tape as its window
// lists and copies it (EntryLine) stands for its result. Nothing that lands
// is cut by a field: the seconds keep as many decimals as their field holds
// (seven at most), rounded halves to even as the program rounds seconds
// everywhere, the carry going on into the minutes and hours ("0:00:59.9999996"
// is "0", "1", "0"); a duration of more than kHoursLimit hours, after that
// rounding, is refused with the box "In Excess Of 999 Hours". Anything else
// gets the box "Not A Duration: ..." with the pasted text.
struct PasteAsTyped {
    friend bool operator==(const PasteAsTyped&, const PasteAsTyped&) = default;
};
using PasteOutcome = std::variant<PasteAsTyped, DurationFields, Refusal>;

PasteOutcome ReadPaste(std::string_view text, std::string_view decimalSeparator = ".",
                       const SetLengths& lengths = {});

// What a field that holds one number reads: a number as IsPlainNumber
// takes it; digits only (a year, an hour); a military time, digits with at
// most one colon between them ("0930", "9:30").
enum class FieldReads { Number, Digits, Time };

// What a paste into a field that holds one number comes to: the field's
// usual paste for a text of nothing but blanks; the text that goes in where
// the caret is (the paste without the blanks and line breaks around it,
// full-width digits, colons and full stops as their plain forms); or a
// refusal with a beep, after which nothing changes, when the field has no
// room for all of it (room characters) or it is not what the field reads.
// No paste is cut to a field's length, which would leave another number
// than the one pasted.
struct PasteRefused {
    friend bool operator==(const PasteRefused&, const PasteRefused&) = default;
};
using NumberPasteOutcome = std::variant<PasteAsTyped, std::string, PasteRefused>;

NumberPasteOutcome ReadNumberPaste(std::string_view text, FieldReads reads, std::size_t room,
                                   std::string_view decimalSeparator = ".");

// The refusal's message for a pasted text: the prefix and the text without
// its surrounding blanks, its line breaks and tabs shown as spaces, and cut
// with "..." after kShownPasteLength characters so a long paste keeps the
// box readable.
inline constexpr std::size_t kShownPasteLength = 40;
std::string NotADurationMessage(std::string_view text);

}  // namespace tempovex
