// Splitting a total number of seconds into whole hours, whole minutes and
// seconds, with the carries that keep the minutes and seconds below 60.
// The time calculator and the Fraction Converter both split this way.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace tempovex {

struct HoursMinutesSeconds {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;

    friend bool operator==(const HoursMinutesSeconds&, const HoursMinutesSeconds&) = default;
};

// Splits a finite total of seconds through the fractional hours, one
// rounding per step in this order (the last digits of the seconds depend on
// it): the floor of the hours, the floor of the minutes left, the seconds
// left. The minutes are 0 to 60: 60 only where the binary fraction of the
// hours rounds up (a tiny negative total), which RoundAndCarry mends.
HoursMinutesSeconds SplitThroughHours(double total);

// Rounds the seconds to the given number of places, halves to even, and
// carries: seconds that round to 60 make a minute more, and 60 minutes an
// hour more. The binary fraction of a total often leaves a whole
// minute a hair short, which this mends.
HoursMinutesSeconds RoundAndCarry(HoursMinutesSeconds split, int places);

// A total of seconds split for the calculator's result.
struct SplitTime {
    double hours = 0;          // whole number (floor of the total in hours)
    std::int32_t minutes = 0;  // 0 to 59
    double seconds = 0;        // rounded to 7 decimal places, 0 up to below 60

    friend bool operator==(const SplitTime&, const SplitTime&) = default;
};

std::ostream& operator<<(std::ostream& out, const SplitTime& split);

// Splits T seconds (possibly fractional or negative) into whole hours (the
// floor, so -5400 gives -2 hours 30 minutes), whole minutes and seconds
// rounded to 7 places, halves to even. Seconds that round to 60 carry into
// the minutes, and minutes that reach 60 so carry into the hours. A
// non-finite T gives hours T, 0 minutes and 0 seconds; the calculator
// refuses such totals before splitting.
SplitTime SplitTotalSeconds(double T);

}  // namespace tempovex
