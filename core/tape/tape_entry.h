// One entry of the Tape: when a result came, what gave it and the result as
// a duration; the line the Tape window lists for it; and the entries of the
// three tools that give results, built from their inputs and results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/calculator/time_arithmetic.h"
#include "core/fractions/fraction_rules.h"

namespace tempovex {

// Times of entry run from 0000-01-01T00:00:00Z to 9999-12-31T23:59:59Z,
// the years an ISO-8601 text writes with four digits.
inline constexpr std::int64_t kEarliestEntryTime = -62167219200;
inline constexpr std::int64_t kLatestEntryTime = 253402300799;

struct TapeEntry {
    // UTC, seconds since 1970-01-01T00:00:00Z.
    std::int64_t time = 0;
    // "1:30:00 + 0:45:30 = 2:15:30", "1.75 Hrs = 1:45:00": numbers with a
    // decimal point whatever the locale, so the tape file reads the same
    // everywhere; EntryLine shows it in the user's locale.
    std::string operation;
    // The duration the entry stands for, in seconds: the result of the
    // calculator and the converter, the creator's input. Never negative.
    double result = 0;

    // The time of entry as ISO-8601 in UTC: "2024-05-01T12:34:56Z".
    std::string TimeText() const;

    friend bool operator==(const TapeEntry&, const TapeEntry&) = default;
};

// A time as ISO-8601 in UTC; times outside the range are written as its
// nearest end.
std::string IsoTimeText(std::int64_t time);
// "YYYY-MM-DDTHH:MM:SSZ" exactly, a real date and time of day; nothing
// otherwise.
std::optional<std::int64_t> ParseIsoTime(std::string_view text);

// The entry as the Tape window lists it: the operation, then the result in
// every form (FormsLine) in brackets, numbers in the locale's separator:
// "1:30:00 + 0:45:30 = 2:15:30  [2:15:30; 2.258333333 Hrs; 135.5 Min; 8130 Sec]".
std::string EntryLine(const TapeEntry& entry, std::string_view decimalSeparator);

// A duration inside an operation: h:mm:ss, or beyond the clock's limit the
// seconds as a number ("9E+99 Sec"). Always with a decimal point.
std::string OperandText(double totalSeconds);

// The entries for a result of each tool, from the same texts and choices
// the tool's rule took (and in the same locale) and the result it gave.
// The time is clamped to the range above. The entry's result is the total
// of seconds the tool's rule computed, not rounded again, so every form the
// Tape shows comes from the result itself; the durations in the operation
// are written as the clock texts write them (seven decimals of a second).
//
// The calculator: "1:30:00 + 0:45:30 = 2:15:30" under "+" and "-" (each set
// as the duration it holds, so "0:90:00" is written "1:30:00"),
// "1:00:00 x 2.5 = 2:30:00" under "x" and "/"; the result is the total the
// calculator split into its result fields (CalculatedSeconds).
TapeEntry CalculatorEntry(std::int64_t time, std::string_view sign, std::string_view H1,
                          std::string_view M1, std::string_view S1, std::string_view H2,
                          std::string_view M2, std::string_view S2, std::string_view K,
                          const CalculationResult& result, std::string_view decimalSeparator);
// The Fraction Converter: "1.75 Hrs = 1:45:00", "90 Min = 1:30:00"; the
// result is the value in its unit as seconds, which its fields show split
// and rounded.
TapeEntry ConverterEntry(std::int64_t time, std::string_view valueText, ConverterUnit unit,
                         const ConverterResult& result, std::string_view decimalSeparator);
// The Fraction Creator: "1:30:00 = 1.5 Hrs", "= 90 Min", "= 5400 Sec"; the
// result is the duration it was given.
TapeEntry CreatorEntry(std::int64_t time, std::string_view hoursText, std::string_view minutesText,
                       std::string_view secondsText, CreatorUnit unit, const CreatorResult& result,
                       std::string_view decimalSeparator);

}  // namespace tempovex
