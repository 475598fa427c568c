#include "core/tape/tape_entry.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/common/numbers.h"
#include "core/duration/duration_forms.h"
#include "core/duration/duration_text.h"

namespace tempovex {

namespace {

std::int64_t ClampedTime(std::int64_t time) {
    return std::clamp(time, kEarliestEntryTime, kLatestEntryTime);
}

// A set of hours, minutes and seconds fields as one duration, read as the
// tools read them.
double SetSeconds(std::string_view hours, std::string_view minutes, std::string_view seconds,
                  std::string_view decimalSeparator) {
    return 3600 * FieldValue(hours, decimalSeparator) + 60 * FieldValue(minutes, decimalSeparator) +
           FieldValue(seconds, decimalSeparator);
}

// A number a field shows, written with a decimal point.
std::string PointNumber(std::string_view fieldText, std::string_view decimalSeparator) {
    return NumberText(FieldValue(fieldText, decimalSeparator));
}

std::string_view UnitName(ConverterUnit unit) {
    return unit == ConverterUnit::Minutes ? kMinutesUnit : kHoursUnit;
}

std::string_view UnitName(CreatorUnit unit) {
    switch (unit) {
        case CreatorUnit::Minutes:
            return kMinutesUnit;
        case CreatorUnit::Seconds:
            return kSecondsUnit;
        default:
            return kHoursUnit;
    }
}

}  // namespace

std::string TapeEntry::TimeText() const {
    return IsoTimeText(time);
}

std::string IsoTimeText(std::int64_t time) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{ClampedTime(time)}};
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
    if (!date.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    const std::int64_t dayNumber = sys_days{date}.time_since_epoch().count();
    return dayNumber * 86400 + h * 3600 + m * 60 + s;
}

std::string EntryLine(const TapeEntry& entry, std::string_view decimalSeparator) {
    std::string line;
    for (char c : entry.operation) {
        if (c == '.') {
            line += decimalSeparator;
        } else {
            line += c;
        }
    }
    return line + "  [" + FormsLine(FormsOf(entry.result, decimalSeparator)) + "]";
}

std::string OperandText(double totalSeconds) {
    if (std::optional<std::string> clock = ClockText(totalSeconds)) return *clock;
    return NumberText(totalSeconds) + " " + std::string(kSecondsUnit);
}

TapeEntry CalculatorEntry(std::int64_t time, std::string_view sign, std::string_view H1,
                          std::string_view M1, std::string_view S1, std::string_view H2,
                          std::string_view M2, std::string_view S2, std::string_view K,
                          const CalculationResult& result, std::string_view decimalSeparator) {
    // The result fields hold the seconds rounded to seven places; the Tape
    // keeps the total they were split from, and only where the texts give
    // no result at all does it fall back on the fields.
    const double total =
        CalculatedSeconds(sign, H1, M1, S1, H2, M2, S2, K, decimalSeparator)
            .value_or(SetSeconds(result.hours, result.minutes, result.seconds, decimalSeparator));
    const bool constant = sign == "x" || sign == "/";
    const std::string second = constant ? PointNumber(K, decimalSeparator)
                                        : OperandText(SetSeconds(H2, M2, S2, decimalSeparator));
    std::string operation = OperandText(SetSeconds(H1, M1, S1, decimalSeparator));
    operation += " ";
    operation += sign;
    operation += " " + second + " = " + OperandText(total);
    return {ClampedTime(time), operation, total};
}

TapeEntry ConverterEntry(std::int64_t time, std::string_view valueText, ConverterUnit unit,
                         const ConverterResult&, std::string_view decimalSeparator) {
    // The total the converter splits, not its fields, which round the
    // seconds to six places and cut them to eight characters.
    const double unitSeconds = unit == ConverterUnit::Minutes ? 60 : 3600;
    const double total = unitSeconds * FieldValue(valueText, decimalSeparator);
    std::string operation = PointNumber(valueText, decimalSeparator);
    operation += " ";
    operation += UnitName(unit);
    operation += " = " + OperandText(total);
    return {ClampedTime(time), operation, total};
}

TapeEntry CreatorEntry(std::int64_t time, std::string_view hoursText, std::string_view minutesText,
                       std::string_view secondsText, CreatorUnit unit, const CreatorResult& result,
                       std::string_view decimalSeparator) {
    const double total = SetSeconds(hoursText, minutesText, secondsText, decimalSeparator);
    std::string operation =
        OperandText(total) + " = " + PointNumber(result.result, decimalSeparator);
    operation += " ";
    operation += UnitName(unit);
    return {ClampedTime(time), operation, total};
}

}  // namespace tempovex
