// The calculator's entry on the Tape for a result, written from the numbers
// Calculate worked the result out from and its own total, never from the
// texts again. The time is clamped to the Tape's range. The entry's result
// is the total of seconds Calculate computed, not rounded again, so every
// form the Tape shows comes from the result itself; the durations in the
// operation are written as the clock texts write them (seven decimals of a
// second).
#pragma once

#include <cstdint>

#include "core/calculator/time_arithmetic.h"
#include "core/tape/tape_entry.h"

namespace tempovex {

// "1:30:00 + 0:45:30 = 2:15:30" under "+" and "-" (each set as the
// duration it holds, so "0:90:00" is written "1:30:00"),
// "1:00:00 x 2.5 = 2:30:00" under "x" and "/".
TapeEntry CalculatorEntry(std::int64_t time, const CalculationResult& result);

}  // namespace tempovex
