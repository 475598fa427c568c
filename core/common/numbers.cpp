#include "core/common/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tempovex {

namespace {

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The text without the blanks, tabs and line feeds that the reading skips.
std::string Squeezed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!IsSkipped(c)) out.push_back(c);
    }
    return out;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// "&H1F", "&O17": a whole number in base 16 or 8.
double RadixValue(std::string_view digits, int base) {
    double value = 0;
    for (char c : digits) {
        const int d = DigitValue(c);
        if (d >= base) break;
        value = value * base + d;
    }
    return value;
}

// Reads "[sign]digits[.digits][(E|D)[sign]digits]" from the start of s into a
// clean text that std::from_chars understands.
double DecimalValue(std::string_view s, std::string_view separator) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string mantissa;
    bool seenPoint = false;
    bool anyDigit = false;
    bool anyNonZero = false;
    // Decimal exponent of the first non-zero digit, relative to the point,
    // used to tell overflow from underflow when from_chars cannot say.
    long long leadExponent = 0;
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (c != '0' && !anyNonZero) {
                anyNonZero = true;
                leadExponent = seenPoint ? -(leadingFractionZeros + 1) : 0;
            }
            if (!seenPoint) {
                if (anyNonZero) ++integerDigits;
            } else if (!anyNonZero) {
                ++leadingFractionZeros;
            }
            mantissa.push_back(c);
            ++i;
            continue;
        }
        if (!seenPoint && c == '.') {
            seenPoint = true;
            mantissa.push_back('.');
            ++i;
            continue;
        }
        if (!seenPoint && separator != "." && !separator.empty() &&
            s.substr(i, separator.size()) == separator) {
            seenPoint = true;
            mantissa.push_back('.');
            i += separator.size();
            continue;
        }
        break;
    }
    if (!anyDigit || !anyNonZero) return 0.0;
    if (integerDigits > 0) leadExponent = integerDigits - 1;

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            // Saturate: far beyond any double either way.
            if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
            ++j;
        }
        if (expNegative) exponent = -exponent;
    }

    std::string clean = mantissa;
    if (clean.back() == '.') clean.pop_back();
    if (clean.front() == '.') clean.insert(clean.begin(), '0');
    clean += 'e';
    clean += std::to_string(exponent);

    double value = 0;
    const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        value = (leadExponent + exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    if (value == 0.0) return 0.0;  // never a negative zero
    return negative ? -value : value;
}

}  // namespace

double FieldValue(std::string_view text, std::string_view decimalSeparator) {
    const std::string s = Squeezed(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return RadixValue(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return RadixValue(std::string_view(s).substr(2), 8);
        return 0.0;
    }
    return DecimalValue(s, decimalSeparator);
}

double SetSeconds(std::string_view hours, std::string_view minutes, std::string_view seconds,
                  std::string_view decimalSeparator) {
    return 3600 * FieldValue(hours, decimalSeparator) + 60 * FieldValue(minutes, decimalSeparator) +
           FieldValue(seconds, decimalSeparator);
}

double Floor(double value) {
    return std::floor(value);
}

bool IsWhole(double value) {
    return value == std::floor(value);
}

double RoundToPlaces(double value, int places) {
    if (!std::isfinite(value)) return value;
    // The exact decimal expansion of the binary value, rounded once to the
    // wanted places with ties to even, then read back: the nearest double to
    // the nearest multiple of 10^-places, with no error from scaling.
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, places);
    if (ec != std::errc()) return value;
    double rounded = value;
    std::from_chars(buffer.data(), end, rounded);
    return rounded == 0.0 ? 0.0 : rounded;
}

namespace {
template <typename Int>
std::optional<Int> ToInteger(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);  // default rounding mode: halves to even
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(r);
}
}  // namespace

std::optional<std::int16_t> ToInt16(double value) {
    return ToInteger<std::int16_t>(value);
}
std::optional<std::int32_t> ToInt32(double value) {
    return ToInteger<std::int32_t>(value);
}

std::string NumberText(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return "0";

    // 15 significant digits, correctly rounded: "d.dddddddddddddde+XX".
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, 14);
    if (ec != std::errc()) return {};
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);
    // The largest doubles round up to 1.79769313486232E+308, which is beyond
    // the double range and would read back as an infinity; such a text is cut
    // one unit down in its last digit instead, so every text reads back finite.
    if (exponent == std::numeric_limits<double>::max_exponent10 &&
        digits > std::string_view("179769313486231")) {
        digits = "179769313486231";
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += decimalSeparator;
                out += digits.substr(whole);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        if (e.size() < 2) out += '0';
        out += e;
    }
    return out;
}

std::string IntegerText(std::int64_t value) {
    return std::to_string(value);
}

std::string CutToLength(std::string_view text, std::size_t maxLength) {
    // Counted as the fields count: one unit a character, two for a character
    // beyond the Basic Multilingual Plane.
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t bytes = 1;
        std::size_t width = 1;
        if (lead >= 0xF0) {
            bytes = 4;
            width = 2;
        } else if (lead >= 0xE0) {
            bytes = 3;
        } else if (lead >= 0xC0) {
            bytes = 2;
        }
        if (units + width > maxLength) break;
        units += width;
        i = std::min(text.size(), i + bytes);
    }
    return std::string(text.substr(0, i));
}

}  // namespace tempovex
