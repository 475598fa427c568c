// The duration expression language: "1:30 + 45m", "8h 14m / 2 + 33m x 7",
// "(22:00 to 6:30) * 5", "1:30 / 4:00", worked out exactly.
//
// Values. A clock time "H:MM", "H:MM:SS" or "H:MM:SS.fff..." (hours any
// number of digits; minutes and seconds one or two digits, below 60; only
// the seconds may have decimals; the full-width colon U+FF1A and the ratio
// sign U+2236 are colons). A number with units, written together or apart,
// the largest unit first and each unit once: "1h30m", "1h 30m 5s", "90m",
// "1.5h", "250ms", "2d 3h"; the units are d, h, m or min, s and ms, in any
// case. A plain number ("3", "1.5", ".5") has no unit. Numbers are decimal,
// with a point and no exponent.
//
// Operators: + and - (also U+2212), * (also x and U+00D7), / (also U+00F7),
// parentheses and a leading minus, with the usual precedence, left to right.
// Duration +- duration, duration * number, number * duration and duration /
// number give durations; duration / duration gives a plain number; numbers
// with numbers give numbers. Anything else is an error.
//
// A span "A to B" of two times of day (clock times below 24:00) is the time
// from A to B, over midnight when B is earlier ("22:00 to 6:30" is 8:30:00);
// it is the whole expression or the whole of a pair of parentheses.
//
// The arithmetic is exact (fractions of whole numbers, never binary
// floating point): any value up to 10^30 either way whose denominator in
// lowest terms is at most 10^33. A duration, wherever it appears, is at
// most 100,000,000 hours either way; a text has at most 10,000 characters;
// blanks (spaces, tabs, no-break spaces, line breaks) may stand between any
// two parts. Parentheses may nest as deep as the length allows.
//
// Errors name a character by its place, counted in code points from 1 (a
// byte that is not UTF-8 counts as one):
//   - a character or word that has no meaning, a badly written value: the
//     first character at fault (a clock's minutes of 60: their first digit);
//   - a value beyond the limit or beyond what is kept exactly (a value
//     of more than 10^30, more than 33 decimals): the value's first
//     character; a unit out of order: the unit;
//   - an operator whose sides do not go together, a division by zero, a
//     result beyond the limit or beyond what is kept exactly: the operator;
//   - a value or an operator missing, a ')' with no '(': the token where it
//     went wrong; an expression that ends too early or with a '(' open: the
//     length of the text plus one;
//   - a text longer than the limit: 10,001.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tempovex {

// The longest expression evaluated, in code points, and the largest
// duration, in hours, that may appear in one.
inline constexpr std::size_t kExpressionLengthLimit = 10000;
inline constexpr long long kExpressionHoursLimit = 100000000;

// The value of an expression, written in every form it is shown in.
struct Evaluation {
    bool isDuration = false;  // false: a plain number (a ratio, or numbers only)
    // A duration: "[-]H:MM:SS" with hours not wrapped at a day, and "." plus up to 6
    // decimals of the second when it is not whole (half away from zero, trailing zeros
    // dropped): "0:08:34.285714", "-1:30:00", "26:40:00". A number: up to 6 decimals
    // the same way: "0.375", "-2", "3".
    std::string text;
    // A duration only (empty for a number): the same value as decimal hours, minutes
    // and seconds, each a plain number written as `text` writes one: "1.5", "90", "5400".
    std::string hours;
    std::string minutes;
    std::string seconds;
    // A duration only: the nearest double to its seconds (for the Tape, which keeps
    // durations as seconds in a double).
    double totalSeconds = 0;
    friend bool operator==(const Evaluation&, const Evaluation&) = default;
};

struct ExpressionError {
    std::size_t position = 0;  // the character (code point, from 1) where it went wrong
    std::string message;       // "a number cannot be added to a duration"
    friend bool operator==(const ExpressionError&, const ExpressionError&) = default;
};

// Evaluates one expression; never throws.
std::variant<Evaluation, ExpressionError> EvaluateExpression(std::string_view text);

// "error at 8: a number cannot be added to a duration"
std::string ErrorLine(const ExpressionError& error);

}  // namespace tempovex
