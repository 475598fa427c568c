// One entry of the Tape: when a result came, what gave it and the result as
// a duration; the line the Tape window lists for it; and the words its
// operation is written in. Each tool that gives results builds its own
// entries from these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tempovex {

// Times of entry run from 0000-01-01T00:00:00Z to 9999-12-31T23:59:59Z,
// the years an ISO-8601 text writes with four digits.
inline constexpr std::int64_t kEarliestEntryTime = -62167219200;
inline constexpr std::int64_t kLatestEntryTime = 253402300799;

// A time of entry within that range: a time outside it is its nearest end.
std::int64_t ClampedEntryTime(std::int64_t time);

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
// A number inside an operation: the number a field's text holds, read as
// the tools read it and written with a decimal point.
std::string PointNumber(std::string_view fieldText, std::string_view decimalSeparator);

}  // namespace tempovex
