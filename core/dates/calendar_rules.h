// The calendar knowledge of the date analysis: leap years and month lengths
// by the Gregorian rules, applied alike to every year, also to the years
// before the calendar was introduced. Plain C++, no state.
#pragma once

#include <cstdint>

namespace tempovex {

// 1 for a leap year, 0 for any other: a year divisible by 400 is one, a year
// divisible by 100 but not by 400 is not, one divisible by 4 otherwise is.
// Year 0 and negative years follow the same rule (0, -4 and -400 are leap
// years; -100 and -1 are not). Callers test the result for equality with 1.
std::int16_t LeapYearCheck(std::int16_t TestYear);

// The number of days (28 to 31) of month number TempMonth (1 January to 12
// December) in TestYear. Any other number counts as a 31-day month and
// makes no leap-year test.
std::int16_t Limits(int TempMonth, std::int16_t TestYear);

}  // namespace tempovex
