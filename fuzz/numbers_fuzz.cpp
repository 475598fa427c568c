// Fuzz target for the number rules: a field's text read as a number, the
// text written back for a value, rounding to places, conversion to whole
// numbers and cutting a text to a field's length.
//
// Input: one byte choosing the decimal separator and the places, one byte
// choosing a field length, eight bytes taken as the bits of a double, then a
// field's text. Both the double and the text's value go through every check.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/common/numbers.h"
#include "fuzz/fuzz_check.h"

namespace {

using tempovex::fuzz::FieldUnits;
using tempovex::fuzz::IsNegativeZero;
using tempovex::fuzz::Shown;

// "." and "," as most locales write them, and the Arabic decimal separator
// as one that takes more than one byte.
using tempovex::fuzz::kSeparators;

// The longest number text: a sign, 15 digits, a separator and "E-308".
constexpr std::size_t kLongestNumberText = 22;

// Below this every double is a whole number.
constexpr double kAllWhole = 4503599627370496.0;  // 2^52

bool SameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

std::string Squeezed(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') out += c;
    }
    return out;
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, from.size()) == from) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The C library's account of a value at 15 significant digits ("%.14e"),
// worked out apart from the rules' own formatting.
struct Rounded15 {
    double value;  // the nearest double to the 15-digit decimal
    int exponent;  // its decimal exponent
};

Rounded15 RoundTo15(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", v);
    const char* e = std::strchr(text, 'e');
    return {std::strtod(text, nullptr), e ? std::atoi(e + 1) : 0};
}

void CheckNumberText(double v, std::string_view sep) {
    const std::string text = tempovex::NumberText(v, sep);
    const auto context = [&] {
        return "value " + Shown(v) + " separator " + Shown(sep) + " text " + Shown(text);
    };
    if (!std::isfinite(v)) {
        FUZZ_CHECK(text.empty(), context());
        return;
    }
    FUZZ_CHECK(!text.empty(), context());
    if (v == 0.0) {
        FUZZ_CHECK(text == "0", context());
        return;
    }

    // [-]digits[sep digits][E(+|-)dd[d]] and nothing else: no "inf", "nan"
    // or stray characters.
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    FUZZ_CHECK(negative == (v < 0), context());
    if (negative) ++i;
    std::string whole, fraction;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') whole += text[i++];
    const bool hasSeparator = std::string_view(text).substr(i, sep.size()) == sep;
    if (hasSeparator) {
        i += sep.size();
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') fraction += text[i++];
        FUZZ_CHECK(!fraction.empty() && fraction.back() != '0', context());
    }
    FUZZ_CHECK(!whole.empty(), context());
    const bool hasExponent = i < text.size() && text[i] == 'E';
    if (hasExponent) {
        ++i;
        FUZZ_CHECK(i < text.size() && (text[i] == '+' || text[i] == '-'), context());
        ++i;
        const std::size_t digitsFrom = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        FUZZ_CHECK(i - digitsFrom >= 2 && i - digitsFrom <= 3, context());
        FUZZ_CHECK(whole.size() == 1 && whole != "0", context());
    } else {
        FUZZ_CHECK(whole == "0" || whole[0] != '0', context());
    }
    FUZZ_CHECK(i == text.size(), context());

    const std::string digits = whole + fraction;
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    FUZZ_CHECK(firstSignificant != std::string::npos, context());
    FUZZ_CHECK(digits.size() - firstSignificant <= 15, context());

    // Every text is a finite number that fits: the doubles above
    // 1.797693134862315E+308, whose 15-digit rounding leaves the double
    // range, are written one unit lower in the last digit.
    FUZZ_CHECK_RESULT_TEXT(text, kLongestNumberText, sep, context());
    Rounded15 rounded = RoundTo15(v);
    if (!std::isfinite(rounded.value)) {
        rounded.value = std::copysign(1.79769313486231e308, v);
        rounded.exponent = 308;
    }

    // Plain from 1E-04 to below 1E+15, exponent form otherwise, judged on
    // the value as it stands at 15 digits (999999999999999.9 is "1E+15").
    FUZZ_CHECK(hasExponent == (rounded.exponent < -4 || rounded.exponent >= 15),
               context() + " exponent " + std::to_string(rounded.exponent));

    // Reads back, in the same locale, to the value at 15 digits.
    const double back = tempovex::FieldValue(text, sep);
    FUZZ_CHECK(back == rounded.value,
               context() + " reads back as " + Shown(back) + ", not " + Shown(rounded.value));
}

void CheckRounding(double v, int places) {
    const double r = tempovex::RoundToPlaces(v, places);
    const auto context = [&] {
        return "value " + Shown(v) + " places " + std::to_string(places) + " rounded " + Shown(r);
    };
    if (!std::isfinite(v)) {
        FUZZ_CHECK(SameValue(r, v), context());
        return;
    }
    FUZZ_CHECK(std::isfinite(r) && !IsNegativeZero(r), context());
    if (std::floor(v) == v) FUZZ_CHECK(r == v, context());

    // The C library's exact fixed-point text, rounded halves to even.
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", places, v);
    const double expected = std::strtod(text, nullptr);
    FUZZ_CHECK(r == expected, context() + " expected " + text);

    // Within half a unit of the last place, give or take the step between
    // doubles at the result.
    const long double away = std::fabs(static_cast<long double>(r) - v);
    const long double step = std::nextafter(std::fabs(r), HUGE_VAL) - std::fabs(r);
    const long double bound = 0.5L * std::pow(10.0L, -places) + step;
    FUZZ_CHECK(away <= bound * (1 + 1e-12L), context());
}

// Nearest whole number, halves to even, worked out by comparisons that are
// all exact.
double NearestEven(double v) {
    if (std::fabs(v) >= kAllWhole) return v;
    const double f = std::floor(v);
    const double half = f + 0.5;
    if (v < half) return f;
    if (v > half) return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

template <typename Int>
void CheckInteger(double v, std::optional<Int> got, const char* kind) {
    const auto context = [&] { return std::string(kind) + " of " + Shown(v); };
    if (!std::isfinite(v)) {
        FUZZ_CHECK(!got, context());
        return;
    }
    const double k = NearestEven(v);
    const bool fits = k >= static_cast<double>(std::numeric_limits<Int>::min()) &&
                      k <= static_cast<double>(std::numeric_limits<Int>::max());
    FUZZ_CHECK(got.has_value() == fits, context());
    if (got) {
        FUZZ_CHECK(static_cast<double>(*got) == k, context() + " gave " + std::to_string(*got));
        FUZZ_CHECK(std::fabs(static_cast<double>(*got) - v) <= 0.5, context());
    }
}

void CheckFloor(double v) {
    if (!std::isfinite(v)) return;
    const double f = tempovex::Floor(v);
    const auto context = [&] { return "floor of " + Shown(v) + " is " + Shown(f); };
    FUZZ_CHECK(f <= v && tempovex::IsWhole(f), context());
    FUZZ_CHECK(std::fabs(v) >= kAllWhole ? f == v : v < f + 1, context());
    FUZZ_CHECK(tempovex::IsWhole(v) == (f == v), context());
}

void CheckValue(double v, std::string_view sep, int places) {
    CheckNumberText(v, sep);
    CheckRounding(v, places);
    CheckInteger(v, tempovex::ToInt32(v), "ToInt32");
    CheckInteger(v, tempovex::ToInt16(v), "ToInt16");
    CheckFloor(v);
}

void CheckFieldValue(std::string_view text, std::string_view sep) {
    const double v = tempovex::FieldValue(text, sep);
    const auto context = [&] {
        return "text " + Shown(text) + " separator " + Shown(sep) + " value " + Shown(v);
    };
    FUZZ_CHECK(!std::isnan(v) && !IsNegativeZero(v), context());

    const std::string squeezed = Squeezed(text);

    // A plain decimal text reads exactly as the C library reads it.
    std::string plain = sep == "." ? squeezed : Replaced(squeezed, sep, ".");
    if (!plain.empty() && plain.find_first_not_of("0123456789+-.eEdD") == std::string::npos) {
        for (char& c : plain) {
            if (c == 'd' || c == 'D') c = 'e';
        }
        char* end = nullptr;
        double expected = std::strtod(plain.c_str(), &end);
        if (end == plain.c_str() + plain.size()) {
            if (expected == 0.0) expected = 0.0;
            FUZZ_CHECK(v == expected, context() + " expected " + Shown(expected));
        }
    }

    // A minus sign in front of a number negates it.
    const bool startsWithNumber =
        !squeezed.empty() && ((squeezed[0] >= '0' && squeezed[0] <= '9') || squeezed[0] == '.' ||
                              std::string_view(squeezed).substr(0, sep.size()) == sep);
    if (startsWithNumber) {
        const double negated = tempovex::FieldValue("-" + std::string(text), sep);
        FUZZ_CHECK(negated == -v, context() + " negated " + Shown(negated));
    }

    // The separator only matters where it is written: a text without it
    // reads as in a "." locale, and the same text written with it instead
    // of "." reads the same.
    if (sep != "." && squeezed.find(sep) == std::string::npos) {
        const double inPointLocale = tempovex::FieldValue(text, ".");
        FUZZ_CHECK(v == inPointLocale, context() + " in a \".\" locale " + Shown(inPointLocale));
        const std::string written = Replaced(text, ".", sep);
        const double writtenValue = tempovex::FieldValue(written, sep);
        FUZZ_CHECK(writtenValue == inPointLocale,
                   context() + " written as " + Shown(written) + " reads " + Shown(writtenValue));
    }
}

void CheckCut(std::string_view text, std::size_t maxLength) {
    const std::string cut = tempovex::CutToLength(text, maxLength);
    const auto context = [&] {
        return "text " + Shown(text) + " cut to " + std::to_string(maxLength) + " is " + Shown(cut);
    };
    FUZZ_CHECK(text.substr(0, cut.size()) == cut, context());
    // Field texts are always good UTF-8; for those the cut keeps whole
    // characters, fits, and keeps as many as fit.
    if (!FieldUnits(text)) return;
    const auto units = FieldUnits(cut);
    FUZZ_CHECK(units && *units <= maxLength, context());
    if (cut.size() < text.size()) {
        std::size_t nextWidth = 0;
        std::size_t nextBytes = 1;
        while (!FieldUnits(text.substr(cut.size(), nextBytes), &nextWidth)) ++nextBytes;
        FUZZ_CHECK(*units + nextWidth > maxLength, context());
    }
}

void CheckIntegerText(double bits) {
    std::int64_t value = 0;
    std::memcpy(&value, &bits, sizeof value);
    const std::string text = tempovex::IntegerText(value);
    std::int64_t back = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    FUZZ_CHECK(ec == std::errc() && end == text.data() + text.size() && back == value,
               "integer text " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    const std::uint8_t choice = bytes.Byte();
    const std::string_view sep = kSeparators[choice % 3];
    const int places = (choice / 3) % 16;
    const std::size_t fieldLength = bytes.Byte() % 32;
    const double raw = bytes.RawDouble();
    const std::string_view text = bytes.Rest();

    CheckValue(raw, sep, places);
    CheckIntegerText(raw);

    CheckFieldValue(text, sep);
    const double v = tempovex::FieldValue(text, sep);
    CheckValue(v, sep, places);
    CheckNumberText(-v, sep);

    CheckCut(text, fieldLength);
    CheckCut(tempovex::NumberText(v, sep), fieldLength);
    return 0;
}
