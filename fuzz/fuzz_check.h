// What every fuzz target shares: a check that stops the run with a readable
// account of the broken property, and a reader for the fuzz bytes.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/numbers.h"

namespace tempovex::fuzz {

// The decimal separators the targets write and read numbers with: the
// point, the comma and the two-byte Arabic separator.
inline constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};

// Printable form of a text for the account of a failure: control bytes and
// bytes beyond ASCII are written as \xNN so the input can be read off.
inline std::string Shown(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A double with every digit needed to tell it from its neighbours.
inline std::string Shown(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

[[noreturn]] inline void Fail(const char* file, int line, const char* condition,
                              const std::string& detail) {
    std::fprintf(stderr, "\n%s:%d: property broken: %s\n  %s\n", file, line, condition,
                 detail.c_str());
    std::fflush(stderr);
    // libFuzzer saves the input as a crash artifact on abort.
    std::abort();
}

// Reads the fuzz bytes front to back; past the end every read gives zeros,
// so any input, however short, is a valid case.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // The next eight bytes as the bits of a double (any value: subnormals,
    // infinities and NaNs included).
    double RawDouble() {
        std::uint8_t bits[sizeof(double)] = {};
        for (auto& b : bits) b = Byte();
        double value;
        std::memcpy(&value, bits, sizeof value);
        return value;
    }

    // A number from 0 to below count (count above 0).
    std::size_t Below(std::size_t count) {
        const std::size_t high = Byte();
        const std::size_t low = Byte();
        return (high << 8 | low) % count;
    }

    bool Flag() { return (Byte() & 1) != 0; }

    // A text of up to maxBytes bytes: a length byte, then the text. For
    // targets with several fields; the last field can take Rest().
    std::string_view Text(std::size_t maxBytes) {
        const std::size_t wanted = Byte() % (maxBytes + 1);
        const std::size_t from = pos_ < size_ ? pos_ : size_;
        const std::size_t length = wanted < size_ - from ? wanted : size_ - from;
        pos_ = from + length;
        return {reinterpret_cast<const char*>(data_ + from), length};
    }

    // Everything not read yet.
    std::string_view Rest() {
        const std::size_t from = pos_ < size_ ? pos_ : size_;
        pos_ = size_;
        return {reinterpret_cast<const char*>(data_ + from), size_ - from};
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline bool IsNegativeZero(double v) {
    return v == 0.0 && std::signbit(v);
}

// Length of a text in the units a field counts: one a character, two for a
// character beyond the Basic Multilingual Plane. Nothing for bad UTF-8.
inline std::optional<std::size_t> FieldUnits(std::string_view text,
                                             std::size_t* lastWidth = nullptr) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t bytes = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            bytes = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            bytes = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            bytes = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            bytes = 4;
            code = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + bytes > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < bytes; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[bytes] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        const std::size_t width = code >= 0x10000 ? 2 : 1;
        units += width;
        if (lastWidth) *lastWidth = width;
        i += bytes;
    }
    return units;
}

// What is wrong with a text written into a result field, or nothing: it must
// be a finite number in the locale's form (digits, one separator, a sign, an
// exponent) that a field of maxLength characters holds whole.
inline std::string ResultTextFault(std::string_view text, std::size_t maxLength,
                                   std::string_view separator) {
    if (text.empty()) return "the result text is empty";
    const auto units = FieldUnits(text);
    if (!units || *units > maxLength) {
        return "the result text does not fit a field of " + std::to_string(maxLength);
    }
    std::size_t separators = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (text.substr(i, separator.size()) == separator) {
            ++separators;
            i += separator.size();
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'E') {
            ++i;
        } else {
            return "the result text holds something other than a number";
        }
    }
    if (separators > 1) return "the result text has more than one decimal separator";
    if (!std::isfinite(FieldValue(text, separator))) return "the result text is not finite";
    return {};
}

}  // namespace tempovex::fuzz

// Stops the run when a property does not hold; detail is a std::string
// expression built only when it fails.
#define FUZZ_CHECK(condition, detail)                                                       \
    do {                                                                                    \
        if (!(condition)) ::tempovex::fuzz::Fail(__FILE__, __LINE__, #condition, (detail)); \
    } while (false)

// Stops the run unless text is a finite number that fits its field.
#define FUZZ_CHECK_RESULT_TEXT(text, maxLength, separator, detail)                                 \
    do {                                                                                           \
        const std::string fault_ =                                                                 \
            ::tempovex::fuzz::ResultTextFault((text), (maxLength), (separator));                   \
        if (!fault_.empty()) ::tempovex::fuzz::Fail(__FILE__, __LINE__, fault_.c_str(), (detail)); \
    } while (false)
