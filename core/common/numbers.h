// Number services every tool relies on: reading a field's text as a number,
// floor and the whole-number test, rounding, integer conversion and the texts
// written back into fields. Plain C++; the windows pass in the decimal
// separator of the user's locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tempovex {

// The number a field's text begins with. Blanks, tabs and line feeds anywhere
// are skipped; then an optional sign, digits with at most one decimal point
// and an optional exponent ("E" or "D" in either case). "&H" and "&O" read a
// hexadecimal or octal whole number. Reading stops at the first character
// that cannot continue the number; no number at all reads as 0. The decimal
// point is always "."; where the locale's separator differs, it is read as a
// decimal point too, so a result written in the user's locale reads back
// whole. A value beyond the double range comes back as an infinity, which
// the tools refuse.
double FieldValue(std::string_view text, std::string_view decimalSeparator = ".");
// A set of hours, minutes and seconds fields as one duration in seconds,
// each read as FieldValue reads it.
double SetSeconds(std::string_view hours, std::string_view minutes, std::string_view seconds,
                  std::string_view decimalSeparator = ".");

// The greatest whole number not above the value (-1.5 gives -2).
double Floor(double value);
// A value is whole when it equals its floor.
bool IsWhole(double value);

// Rounds to the nearest multiple of 10^-places (0 to 15 places); an exact
// half-way value goes to the even neighbour. Non-finite values pass through.
double RoundToPlaces(double value, int places);

// To the nearest whole number, halves to even; nothing when the value does
// not fit (or is not a number).
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

// At most 15 significant digits, no trailing zeros, the locale's separator,
// plain form from 1E-04 to below 1E+15 and exponent form otherwise ("5E-05",
// "1.5E+15"). Only finite values have a text; the tools refuse the others
// before anything is written, so a non-finite value gives an empty text.
std::string NumberText(double value, std::string_view decimalSeparator = ".");

// Decimal digits with a leading "-" when negative.
std::string IntegerText(std::int64_t value);

// What a field of at most maxLength characters keeps of a text (characters
// are counted as UTF-8 code points, as the fields count them).
std::string CutToLength(std::string_view text, std::size_t maxLength);

}  // namespace tempovex
