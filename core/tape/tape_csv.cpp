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

#include "core/tape/duration_forms.h"
#include "core/tape/duration_text.h"

namespace tempovex {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";

bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

void AppendField(std::string& out, std::string_view field) {
    if (!NeedsQuotes(field)) {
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

void AppendRow(std::string& out, std::span<const std::string_view> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        AppendField(out, fields[i]);
    }
    out += kRowEnd;
}

// The fewest digits that read back as the same double.
std::string ExactNumber(double value) {
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return {};
    return std::string(buffer.data(), end);
}

// Where the text stops being UTF-8 (overlong forms, surrogates and values
// beyond U+10FFFF included) or holds a NUL; nothing when it is good.
std::optional<std::size_t> EncodingFault(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead == 0) return i;
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return i;
        }
        if (i + length > s.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return i;
            code = (code << 6) | (next & 0x3Fu);
        }
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return i;
        }
        i += length;
    }
    return std::nullopt;
}

std::size_t LineAt(std::string_view s, std::size_t position) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < position && i < s.size(); ++i) {
        if (s[i] == '\n') ++line;
    }
    return line;
}

struct Row {
    std::vector<std::string> fields;
    std::size_t line = 0;
};

using Rows = std::variant<std::vector<Row>, TapeDamage>;

// Splits the file into rows of fields as RFC 4180 writes them.
Rows ReadRows(std::string_view s) {
    std::vector<Row> rows;
    std::size_t i = 0;
    std::size_t line = 1;
    while (i < s.size()) {
        Row row{{}, line};
        const TapeDamage bad{TapeFault::BadCsv, line};
        while (true) {
            std::string field;
            if (s[i] == '"') {
                ++i;
                while (true) {
                    if (i >= s.size()) return bad;
                    if (s[i] == '"') {
                        if (i + 1 < s.size() && s[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (s[i] == '\n') ++line;
                    field += s[i++];
                }
                if (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n') return bad;
            } else {
                while (i < s.size() && s[i] != ',' && s[i] != '\r' && s[i] != '\n') {
                    if (s[i] == '"') return bad;
                    field += s[i++];
                }
            }
            row.fields.push_back(std::move(field));
            if (i >= s.size()) break;
            if (s[i] == ',') {
                ++i;
                continue;
            }
            if (s[i] == '\r') {
                if (i + 1 >= s.size() || s[i + 1] != '\n') return bad;
                ++i;
            }
            ++i;
            ++line;
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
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

// The hours or minutes column against the seconds: nine places and fifteen
// significant digits apart at most. Divided, not multiplied, so the largest
// results cannot overflow.
bool Agrees(double value, double unitSeconds, double seconds) {
    const double expected = seconds / unitSeconds;
    return std::fabs(value - expected) <= 1e-9 + expected * 1e-13;
}

std::variant<TapeEntry, TapeDamage> ReadEntry(const Row& row) {
    const auto damage = [&row](TapeFault fault) { return TapeDamage{fault, row.line}; };
    if (row.fields.size() != kTapeCsvHeader.size()) return damage(TapeFault::WrongFieldCount);
    const std::optional<std::int64_t> time = ParseIsoTime(row.fields[0]);
    if (!time) return damage(TapeFault::BadTime);

    const std::string& clock = row.fields[2];
    const std::optional<double> hours = ReadNumber(row.fields[3]);
    const std::optional<double> minutes = ReadNumber(row.fields[4]);
    const std::optional<double> seconds = ReadNumber(row.fields[5]);
    std::optional<DurationFields> clockDuration;
    if (!clock.empty()) {
        clockDuration = ParseDuration(clock);
        if (!clockDuration) return damage(TapeFault::BadNumber);
    }
    if (!hours || !minutes || !seconds) return damage(TapeFault::BadNumber);

    const std::optional<std::string> expectedClock = ClockText(*seconds);
    const bool clockAgrees =
        clockDuration ? expectedClock && ClockText(clockDuration->totalSeconds) == expectedClock
                      : !expectedClock;
    if (!clockAgrees || !Agrees(*hours, 3600, *seconds) || !Agrees(*minutes, 60, *seconds)) {
        return damage(TapeFault::Disagreement);
    }
    return TapeEntry{*time, row.fields[1], *seconds};
}

std::string_view FaultName(TapeFault fault) {
    switch (fault) {
        case TapeFault::BadEncoding:
            return "BadEncoding";
        case TapeFault::BadCsv:
            return "BadCsv";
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

std::ostream& operator<<(std::ostream& out, const TapeDamage& damage) {
    return out << FaultName(damage.fault) << " on line " << damage.line;
}

std::string TapeCsv(std::span<const TapeEntry> entries) {
    std::string out;
    AppendRow(out, kTapeCsvHeader);
    for (const TapeEntry& entry : entries) {
        const DurationForms forms = FormsOf(entry.result);
        const std::string time = entry.TimeText();
        const std::string seconds = ExactNumber(entry.result);
        const std::array<std::string_view, 6> fields = {time,        entry.operation, forms.clock,
                                                        forms.hours, forms.minutes,   seconds};
        AppendRow(out, fields);
    }
    return out;
}

TapeReading ReadTapeCsv(std::string_view file) {
    if (file.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        file.remove_prefix(kByteOrderMark.size());
    }
    if (const std::optional<std::size_t> bad = EncodingFault(file)) {
        return TapeDamage{TapeFault::BadEncoding, LineAt(file, *bad)};
    }
    Rows rows = ReadRows(file);
    if (const auto* damage = std::get_if<TapeDamage>(&rows)) return *damage;
    const std::vector<Row>& table = std::get<std::vector<Row>>(rows);

    std::vector<TapeEntry> entries;
    if (table.empty()) return entries;
    const Row& header = table.front();
    if (!std::equal(header.fields.begin(), header.fields.end(), kTapeCsvHeader.begin(),
                    kTapeCsvHeader.end())) {
        return TapeDamage{TapeFault::WrongHeader, header.line};
    }
    entries.reserve(table.size() - 1);
    for (std::size_t i = 1; i < table.size(); ++i) {
        std::variant<TapeEntry, TapeDamage> entry = ReadEntry(table[i]);
        if (const auto* damage = std::get_if<TapeDamage>(&entry)) return *damage;
        entries.push_back(std::move(std::get<TapeEntry>(entry)));
    }
    return entries;
}

}  // namespace tempovex
