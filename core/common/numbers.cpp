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

// The digits of a decimal number as read from the start of a text: the
// mantissa with '.' for the point, where reading stopped, and the decimal
// exponent of its first non-zero digit relative to the point (to tell
// overflow from underflow when from_chars cannot say).
struct Mantissa {
    std::string digits;
    std::size_t end = 0;
    bool anyNonZero = false;
    long long leadExponent = 0;
};

// Reads "digits[.digits]" (or the locale's separator for the point) from i.
Mantissa ReadMantissa(std::string_view s, std::size_t i, std::string_view separator) {
    Mantissa m;
    bool seenPoint = false;
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            if (c != '0' && !m.anyNonZero) {
                m.anyNonZero = true;
                m.leadExponent = seenPoint ? -(leadingFractionZeros + 1) : 0;
            }
            if (!seenPoint) {
                if (m.anyNonZero) ++integerDigits;
            } else if (!m.anyNonZero) {
                ++leadingFractionZeros;
            }
            m.digits.push_back(c);
            ++i;
            continue;
        }
        std::size_t point = 0;
        if (!seenPoint && c == '.') {
            point = 1;
        } else if (!seenPoint && separator != "." && !separator.empty() &&
                   s.substr(i, separator.size()) == separator) {
            point = separator.size();
        }
        if (point == 0) break;
        seenPoint = true;
        m.digits.push_back('.');
        i += point;
    }
    if (integerDigits > 0) m.leadExponent = integerDigits - 1;
    m.end = i;
    return m;
}

// Reads "(E|D)[sign]digits" at i; 0 where there is none. Saturates far
// beyond any double either way.
long long ReadExponent(std::string_view s, std::size_t i) {
    if (i >= s.size() || (s[i] != 'e' && s[i] != 'E' && s[i] != 'd' && s[i] != 'D')) return 0;
    std::size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        negative = s[j] == '-';
        ++j;
    }
    long long exponent = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
        if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
        ++j;
    }
    return negative ? -exponent : exponent;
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
    const Mantissa m = ReadMantissa(s, i, separator);
    // No digit, or none but zeros.
    if (!m.anyNonZero) return 0.0;
    const long long exponent = ReadExponent(s, m.end);

    std::string clean = m.digits;
    if (clean.back() == '.') clean.pop_back();
    if (clean.front() == '.') clean.insert(clean.begin(), '0');
    clean += 'e';
    clean += std::to_string(exponent);

    double value = 0;
    const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        value = (m.leadExponent + exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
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

namespace {

// A finite, non-zero value to 15 significant digits, correctly rounded: its
// sign, its digits without trailing zeros and the decimal exponent of the
// first.
struct Significant {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

std::optional<Significant> SignificantDigits(double value) {
    // "d.dddddddddddddde+XX".
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, 14);
    if (ec != std::errc()) return std::nullopt;
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    Significant out;
    out.negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    for (char c : sci.substr(out.negative ? 1 : 0, ePos - (out.negative ? 1 : 0))) {
        if (c != '.') out.digits.push_back(c);
    }
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    out.exponent);
    // The largest doubles round up to 1.79769313486232E+308, which is beyond
    // the double range and would read back as an infinity; such a text is cut
    // one unit down in its last digit instead, so every text reads back finite.
    if (out.exponent == std::numeric_limits<double>::max_exponent10 &&
        out.digits > std::string_view("179769313486231")) {
        out.digits = "179769313486231";
    }
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

// "0.000123", "123.45", "12300".
void AppendPlain(std::string& out, const Significant& n, std::string_view decimalSeparator) {
    if (n.exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-n.exponent - 1), '0');
        out += n.digits;
        return;
    }
    const auto whole = static_cast<std::size_t>(n.exponent) + 1;
    if (n.digits.size() <= whole) {
        out += n.digits;
        out.append(whole - n.digits.size(), '0');
    } else {
        out += n.digits.substr(0, whole);
        out += decimalSeparator;
        out += n.digits.substr(whole);
    }
}

// "1.5E+20", "1E-05".
void AppendScientific(std::string& out, const Significant& n, std::string_view decimalSeparator) {
    out += n.digits[0];
    if (n.digits.size() > 1) {
        out += decimalSeparator;
        out += n.digits.substr(1);
    }
    out += 'E';
    out += n.exponent < 0 ? '-' : '+';
    const std::string e = std::to_string(n.exponent < 0 ? -n.exponent : n.exponent);
    if (e.size() < 2) out += '0';
    out += e;
}

}  // namespace

std::string NumberText(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return "0";
    const std::optional<Significant> n = SignificantDigits(value);
    if (!n) return {};
    std::string out = n->negative ? "-" : "";
    if (n->exponent >= -4 && n->exponent < 15) {
        AppendPlain(out, *n, decimalSeparator);
    } else {
        AppendScientific(out, *n, decimalSeparator);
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
