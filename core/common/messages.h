// Every text the program shows in a message box, and the boxes' titles, in
// one place and written one way.
#pragma once

#include <string_view>

namespace tempovex::messages {

// Titles.
inline constexpr std::string_view kReminder = "Reminder";
inline constexpr std::string_view kCorrection = "Correction";

// The time calculator.
inline constexpr std::string_view kNoFractionsThere = "No Fractions There. Use Converter.";
inline constexpr std::string_view kNegativeResult = "That Would Yield A Negative Value";
inline constexpr std::string_view kDivideByZero = "You Cannot Divide By Zero";

// Shared by the tools.
inline constexpr std::string_view kNoNegatives = "No Negative Values";
inline constexpr std::string_view kExcessHours = "In Excess Of 999 Hours";
inline constexpr std::string_view kNoFractionsHere = "No Fractions Here";

// The Fraction Converter and the Fraction Creator.
inline constexpr std::string_view kSelectHoursOrMinutes = "Select Hours Or Minutes";
inline constexpr std::string_view kSelectHoursMinutesOrSeconds =
    "Select Hours Or Minutes Or Seconds";
inline constexpr std::string_view kValueTooLarge = "Value Too Large";

// The Standard\Military converter.
inline constexpr std::string_view kHoursRange = "Hours Run From 1 To 12";
inline constexpr std::string_view kMinutesRange = "Minutes Run From 0 To 59";
inline constexpr std::string_view kSelectMeridiem = "Select AM Or PM";
inline constexpr std::string_view kMilitaryRange = "Enter A Time From 0000 To 2359";

// The weekday analysis.
inline constexpr std::string_view kYearRange =
    "You May Only Enter A Year Within The Specified Range";
inline constexpr std::string_view kNotLeapYear = "Sorry, That Is Not A Leap Year";
inline constexpr std::string_view kFebruaryLength = "Sorry, But February Has At Most 29 Days";
inline constexpr std::string_view kThirtyDays = "Sorry, But That Month Has Only 30 Days";

// The About window.
inline constexpr std::string_view kSysInfoUnavailable =
    "System Information Is Unavailable At This Time";

// Pasting into a set of fields: the start of the box for a text that is
// neither a duration nor a plain number; the pasted text follows it.
inline constexpr std::string_view kNotADuration = "Not A Duration: ";

// The Tape: its window's boxes, and the box that tells of a tape file that
// could not be read. Such a box reads: kTapeUnreadable, kTapeOnLine with the
// line of the damage where there is one, kTapeKeptAs, the path it was moved
// to, kTapeStartedAfresh; or, where it could not be moved, kTapeLeftAsItIs,
// the file's path, kTapeNotSaved.
inline constexpr std::string_view kTapeTitle = "Tape";
inline constexpr std::string_view kTapeUnreadable = "The Tape's file could not be read";
inline constexpr std::string_view kTapeOnLine = " (line ";
inline constexpr std::string_view kTapeKeptAs = ", so it is kept, unchanged, as:";
inline constexpr std::string_view kTapeStartedAfresh = "A new tape file is started in its place.";
inline constexpr std::string_view kTapeLeftAsItIs =
    " and could not be moved aside, so it is left as it is:";
inline constexpr std::string_view kTapeNotSaved =
    "The Tape is not saved until the program is started again.";
// Some rows of the file could not be read: kTapeLinesLeftOut, a line for
// each ("line 22: 5 fields where 6 belong"), kTapeOriginalKeptAs and the
// path the file as it was went to.
inline constexpr std::string_view kTapeLinesLeftOut =
    "Some lines of the Tape's file could not be read and were left out:";
inline constexpr std::string_view kTapeMoreLines = "and more lines: ";
inline constexpr std::string_view kTapeOriginalKeptAs =
    "The file as it was is kept, unchanged, as:";
// Followed by the path, then kTapeInMemory.
inline constexpr std::string_view kTapeNotAFile =
    "The Tape's place holds something that is not a file, which is left as it is:";
inline constexpr std::string_view kTapeNoFolder =
    "The system names no folder for the user's data (HOME is not set).";
inline constexpr std::string_view kTapeInMemory =
    "The Tape is kept in memory while the program runs.";
// Followed by the path of the archive.
inline constexpr std::string_view kTapeArchived =
    "The Tape keeps its newest entries; the oldest were moved, unchanged, to:";
inline constexpr std::string_view kClearTape = "Clear every entry from the Tape?";
// Between "Delete the " and the number of entries.
inline constexpr std::string_view kDeleteEntriesStart = "Delete the ";
inline constexpr std::string_view kDeleteEntriesEnd = " selected entries from the Tape?";
// Followed by the path the user chose.
inline constexpr std::string_view kTapeNotSavedAs = "The Tape could not be saved as:";

// A damaged line of the tape file, as a box lists it: kTapeLine, the line's
// number, then what is wrong with it ("line 22: 5 fields where 6 belong").
inline constexpr std::string_view kTapeLine = "line ";
inline constexpr std::string_view kTapeBadEncoding = ": bytes that are not UTF-8 text";
inline constexpr std::string_view kTapeBadCsv = ": a quotation mark out of place or left open";
inline constexpr std::string_view kTapeMissingHeader = ": the heading row is missing";
inline constexpr std::string_view kTapeWrongHeader = ": not the Tape's heading row";
// ": 1 field where 6 belong", ": 5 fields where 6 belong".
inline constexpr std::string_view kTapeOneField = " field where ";
inline constexpr std::string_view kTapeFields = " fields where ";
inline constexpr std::string_view kTapeFieldsBelong = " belong";
inline constexpr std::string_view kTapeBadTime = ": the time of entry is not a time";
inline constexpr std::string_view kTapeBadNumber = ": the result is not a duration";
inline constexpr std::string_view kTapeDisagreement =
    ": the result's columns are not the same duration";

}  // namespace tempovex::messages
