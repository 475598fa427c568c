/*
 * Turns a tape entry's time, operation and result into text, and reads a time back from text.
 * Times are written through IsoTimeText, which clamps first, so ParseIsoTime reads back the same
 * second for a time in range and the nearest end for one outside it. Text kept in an operation has
 * a decimal point; EntryLine puts in the locale's separator only for display.
 */
#include "core/tape/tape_entry.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/duration/duration_forms.h"
#include "core/duration/duration_text.h"

namespace tempovex {

std::int64_t ClampedEntryTime(std::int64_t time) {
    return std::clamp(time, kEarliestEntryTime, kLatestEntryTime);
}

std::string TapeEntry::TimeText() const {
    return IsoTimeText(time);
}

std::string IsoTimeText(std::int64_t time) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{ClampedEntryTime(time)}};
    // Rounds down, not towards zero, so times before 1970 keep a time of day of at least 0: -1 is
    // 1969-12-31 and 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::int64_t> ParseIsoTime(std::string_view text) {
    constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:ddZ";
    // The equal length lets the loop index both texts together and fixes where each number starts
    // below.
    if (text.size() != kPattern.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    const auto number = [text](std::size_t from, std::size_t length) {
        int value = 0;
        for (char c : text.substr(from, length)) value = value * 10 + (c - '0');
        return value;
    };
    using namespace std::chrono;
    const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                              day{static_cast<unsigned>(number(8, 2))}};
    const int h = number(11, 2);
    const int m = number(14, 2);
    const int s = number(17, 2);
    // The pattern passes any digits, so 2023-02-29 and a seconds value of 60 are refused here.
    if (!date.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    const std::int64_t dayNumber = sys_days{date}.time_since_epoch().count();
    // 1970-01-02T00:00:01Z is day 1, giving 86400 + 1 = 86401.
    return dayNumber * 86400 + h * 3600 + m * 60 + s;
}

std::string EntryLine(const TapeEntry& entry, std::string_view decimalSeparator) {
    std::string line;
    for (char c : entry.operation) {
        // Replaces each point, and the separator may be longer than one byte.
        if (c == '.') {
            line += decimalSeparator;
        } else {
            line += c;
        }
    }
    return Format(TextId::TapeEntryLine,
                  {line, FormsLine(FormsOf(entry.result, decimalSeparator))});
}

std::string OperandText(double totalSeconds) {
    if (std::optional<std::string> clock = ClockText(totalSeconds)) return *clock;
    return NumberText(totalSeconds) + " " + std::string(kSecondsUnit);
}

std::string PointNumber(std::string_view fieldText, std::string_view decimalSeparator) {
    return NumberText(FieldValue(fieldText, decimalSeparator));
}

}  // namespace tempovex
