// The calculator's entry on the Tape for a result, from the same texts and
// sign Calculate took (and in the same locale) and the result it gave. The
// time is clamped to the Tape's range. The entry's result is the total of
// seconds Calculate computed, not rounded again, so every form the Tape
// shows comes from the result itself; the durations in the operation are
// written as the clock texts write them (seven decimals of a second).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/calculator/time_arithmetic.h"
#include "core/tape/tape_entry.h"

namespace tempovex {

// The calculator: "1:30:00 + 0:45:30 = 2:15:30" under "+" and "-" (each set
// as the duration it holds, so "0:90:00" is written "1:30:00"),
// "1:00:00 x 2.5 = 2:30:00" under "x" and "/"; the result is the total the
// calculator split into its result fields (CalculatedSeconds).
TapeEntry CalculatorEntry(std::int64_t time, std::string_view sign, std::string_view H1,
                          std::string_view M1, std::string_view S1, std::string_view H2,
                          std::string_view M2, std::string_view S2, std::string_view K,
                          const CalculationResult& result, std::string_view decimalSeparator);

}  // namespace tempovex
