#include "core/tape/tape_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "core/common/texts.h"
#include "core/duration/duration_forms.h"
#include "core/duration/duration_text.h"

namespace tempovex {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kRowEnd = "\r\n";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kFileSeparator = ",";
constexpr std::string_view kFilePoint = ".";
// What a spreadsheet takes as the start of a formula, and the guard's own
// mark, which a cell must not begin with either or the reader would take
// it off.
constexpr std::string_view kFormulaStarts = "=+-@\t'";
constexpr char kGuard = '\'';

// The length of the UTF-8 character at i (overlong forms, surrogates and
// values beyond U+10FFFF are none), or 0 where there is none or a NUL.
std::size_t CharacterAt(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead == 0) return 0;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (length > s.size() - i) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = CharacterAt(s, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// A text as one line of UTF-8 that reads back as itself: line breaks as
// spaces, and every byte that is no character (a NUL too) as U+FFFD.
std::string OneLineOfText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = CharacterAt(s, i);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else if (kLineBreaks.find(s[i]) != std::string_view::npos) {
            out += ' ';
            ++i;
        } else {
            out += s.substr(i, length);
            i += length;
        }
    }
    return out;
}

std::string_view Trimmed(std::string_view s) {
    const std::size_t from = s.find_first_not_of(kBlanks);
    if (from == std::string_view::npos) return {};
    return s.substr(from, s.find_last_not_of(kBlanks) - from + 1);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(kBlanks) == std::string_view::npos;
}

// Numbers, the time and the header never begin with a formula's start; an
// operation might, and a negative number would.
std::string Guarded(std::string field) {
    if (!field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos) {
        field.insert(field.begin(), kGuard);
    }
    return field;
}

// Takes off the guard only where Guarded put it, so a cell such as "'90"
// written by another program keeps its mark.
std::string Unguarded(std::string_view field) {
    if (field.size() >= 2 && field[0] == kGuard &&
        kFormulaStarts.find(field[1]) != std::string_view::npos) {
        field.remove_prefix(1);
    }
    return std::string(field);
}

bool NeedsQuotes(std::string_view field, std::string_view separator) {
    if (field.empty()) return false;
    return field.find(separator) != std::string_view::npos ||
           field.find_first_of("\"\r\n") != std::string_view::npos ||
           kBlanks.find(field.front()) != std::string_view::npos ||
           kBlanks.find(field.back()) != std::string_view::npos;
}

void AppendField(std::string& out, std::string_view field, std::string_view separator) {
    if (!NeedsQuotes(field, separator)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

template <std::size_t N>
void AppendRow(std::string& out, const std::array<std::string, N>& fields,
               std::string_view separator) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += separator;
        AppendField(out, Guarded(fields[i]), separator);
    }
    out += kRowEnd;
}

// The fewest digits that read back as the same double, with a point.
std::string ExactNumber(double value) {
    std::array<char, 64> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), end);
}

std::string WithSeparator(std::string text, std::string_view decimalSeparator) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    // Built afresh rather than replaced in place, which GCC 12's optimiser
    // takes for an overlapping copy.
    std::string with(text, 0, point);
    with += decimalSeparator;
    with.append(text, point + 1);
    return with;
}

// A separator the rows can be split by again.
std::string_view UsableSeparator(std::string_view separator, std::string_view fallback) {
    if (separator.empty() || separator.find_first_of("\"\r\n") != std::string_view::npos) {
        return fallback;
    }
    return separator;
}

std::string Csv(std::span<const TapeEntry> entries, std::string_view separator,
                std::string_view decimalSeparator) {
    std::array<std::string, kTapeCsvHeader.size()> header;
    std::copy(kTapeCsvHeader.begin(), kTapeCsvHeader.end(), header.begin());
    std::string out;
    AppendRow(out, header, separator);
    for (const TapeEntry& entry : entries) {
        const double seconds = entry.result;
        const std::array<std::string, kTapeCsvHeader.size()> fields = {
            entry.TimeText(),
            OneLineOfText(entry.operation),
            ClockText(seconds, decimalSeparator).value_or(""),
            WithSeparator(ExactNumber(seconds / 3600), decimalSeparator),
            WithSeparator(ExactNumber(seconds / 60), decimalSeparator),
            WithSeparator(ExactNumber(seconds), decimalSeparator),
        };
        AppendRow(out, fields, separator);
    }
    return out;
}

// The fields of one line as RFC 4180 writes them, each without the blanks
// around it, its quotes and its formula guard; nothing when a quote is out
// of place or left open.
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && kBlanks.find(line[i]) != std::string_view::npos) ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            while (i < line.size() && kBlanks.find(line[i]) != std::string_view::npos) ++i;
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            const std::size_t end = std::min(line.find(',', i), line.size());
            const std::string_view raw = line.substr(i, end - i);
            if (raw.find('"') != std::string_view::npos) return std::nullopt;
            field = std::string(Trimmed(raw));
            i = end;
        }
        fields.push_back(Unguarded(field));
        if (i >= line.size()) return fields;
        ++i;
    }
}

bool IsHeader(const std::vector<std::string>& fields) {
    return std::equal(fields.begin(), fields.end(), kTapeCsvHeader.begin(), kTapeCsvHeader.end());
}

// A number as TapeCsv writes one: digits, a decimal point, an exponent;
// finite and not negative.
std::optional<double> ReadNumber(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    return value == 0 ? 0.0 : value;
}

// The hours or minutes column against the seconds. The file now holds the
// seconds divided, to the last bit; files written before held nine places
// and fifteen significant digits, so that much apart still agrees. Divided,
// not multiplied, so the largest results cannot overflow.
bool Agrees(double value, double unitSeconds, double seconds) {
    const double expected = seconds / unitSeconds;
    return std::fabs(value - expected) <= 1e-9 + expected * 1e-13;
}

std::variant<TapeEntry, TapeFault> ReadEntry(const std::vector<std::string>& fields) {
    if (fields.size() != kTapeCsvHeader.size()) return TapeFault::WrongFieldCount;
    const std::optional<std::int64_t> time = ParseIsoTime(fields[0]);
    if (!time) return TapeFault::BadTime;

    const std::string& clock = fields[2];
    const std::optional<double> hours = ReadNumber(fields[3]);
    const std::optional<double> minutes = ReadNumber(fields[4]);
    const std::optional<double> seconds = ReadNumber(fields[5]);
    std::optional<DurationFields> clockDuration;
    if (!clock.empty()) {
        clockDuration = ParseDuration(clock);
        if (!clockDuration) return TapeFault::BadNumber;
    }
    if (!hours || !minutes || !seconds) return TapeFault::BadNumber;

    const std::optional<std::string> expectedClock = ClockText(*seconds);
    const bool clockAgrees =
        clockDuration ? expectedClock && ClockText(clockDuration->totalSeconds) == expectedClock
                      : !expectedClock;
    if (!clockAgrees || !Agrees(*hours, 3600, *seconds) || !Agrees(*minutes, 60, *seconds)) {
        return TapeFault::Disagreement;
    }
    return TapeEntry{*time, fields[1], *seconds};
}

// The first row holds no header but is not an entry either: one that
// begins like an entry (with a digit, as a time of entry does) is told of
// as the entry's damage, anything else as a wrong header.
TapeFault FirstRowFault(const std::vector<std::string>& fields, TapeFault entryFault) {
    const std::string& first = fields.front();
    if (!first.empty() && first[0] >= '0' && first[0] <= '9') return entryFault;
    return TapeFault::WrongHeader;
}

std::string_view FaultName(TapeFault fault) {
    switch (fault) {
        case TapeFault::BadEncoding:
            return "BadEncoding";
        case TapeFault::BadCsv:
            return "BadCsv";
        case TapeFault::MissingHeader:
            return "MissingHeader";
        case TapeFault::WrongHeader:
            return "WrongHeader";
        case TapeFault::WrongFieldCount:
            return "WrongFieldCount";
        case TapeFault::BadTime:
            return "BadTime";
        case TapeFault::BadNumber:
            return "BadNumber";
        case TapeFault::Disagreement:
            return "Disagreement";
    }
    return "?";
}

}  // namespace

std::string DamageText(const TapeDamage& damage) {
    const std::string line = std::to_string(damage.line);
    switch (damage.fault) {
        case TapeFault::BadEncoding:
            return Format(TextId::TapeBadEncoding, {line});
        case TapeFault::BadCsv:
            return Format(TextId::TapeBadCsv, {line});
        case TapeFault::MissingHeader:
            return Format(TextId::TapeMissingHeader, {line});
        case TapeFault::WrongHeader:
            return Format(TextId::TapeWrongHeader, {line});
        case TapeFault::WrongFieldCount:
            return Format(
                damage.fields == 1 ? TextId::TapeOneField : TextId::TapeFields,
                {line, std::to_string(damage.fields), std::to_string(kTapeCsvHeader.size())});
        case TapeFault::BadTime:
            return Format(TextId::TapeBadTime, {line});
        case TapeFault::BadNumber:
            return Format(TextId::TapeBadNumber, {line});
        case TapeFault::Disagreement:
            return Format(TextId::TapeDisagreement, {line});
    }
    return Format(TextId::TapeLineOther, {line});
}

std::ostream& operator<<(std::ostream& out, const TapeDamage& damage) {
    out << FaultName(damage.fault) << " on line " << damage.line;
    if (damage.fault == TapeFault::WrongFieldCount) out << " (" << damage.fields << " fields)";
    return out;
}

std::string TapeCsv(std::span<const TapeEntry> entries) {
    return Csv(entries, kFileSeparator, kFilePoint);
}

std::string SpreadsheetCsv(std::span<const TapeEntry> entries, std::string_view listSeparator,
                           std::string_view decimalSeparator) {
    return Csv(entries, UsableSeparator(listSeparator, kFileSeparator),
               UsableSeparator(decimalSeparator, kFilePoint));
}

TapeReading ReadTapeCsv(std::string_view file) {
    TapeReading reading;
    bool firstRow = true;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < file.size()) {
        ++number;
        const std::size_t end = std::min(file.find_first_of(kLineBreaks, start), file.size());
        std::string_view line = file.substr(start, end - start);
        start = end + (file.compare(end, 2, kRowEnd) == 0 ? 2 : 1);

        if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            line.remove_prefix(kByteOrderMark.size());
        }
        if (IsBlank(line)) continue;
        const bool first = std::exchange(firstRow, false);
        const auto damaged = [&reading, number](TapeFault fault, std::size_t fields = 0) {
            reading.damage.push_back(
                {fault, number, fault == TapeFault::WrongFieldCount ? fields : 0});
        };
        if (!IsText(line)) {
            damaged(TapeFault::BadEncoding);
            continue;
        }
        const std::optional<std::vector<std::string>> fields = SplitFields(line);
        if (!fields) {
            damaged(TapeFault::BadCsv);
            continue;
        }
        if (IsHeader(*fields)) continue;
        std::variant<TapeEntry, TapeFault> entry = ReadEntry(*fields);
        if (auto* good = std::get_if<TapeEntry>(&entry)) {
            if (first) damaged(TapeFault::MissingHeader);
            reading.entries.push_back(std::move(*good));
            continue;
        }
        const TapeFault fault = std::get<TapeFault>(entry);
        damaged(first ? FirstRowFault(*fields, fault) : fault, fields->size());
    }
    return reading;
}

}  // namespace tempovex
