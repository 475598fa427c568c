// The entries on the Tape for a result of the Fraction Converter and of the
// Fraction Creator, from the same texts and choices the tool's rule took
// (and in the same locale) and the result it gave. The time is clamped to
// the Tape's range. The entry's result is the total of seconds the rule
// computed, not rounded again, so every form the Tape shows comes from the
// result itself; the durations in the operation are written as the clock
// texts write them (seven decimals of a second).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/fractions/fraction_rules.h"
#include "core/tape/tape_entry.h"

namespace tempovex {

// The Fraction Converter: "1.75 Hrs = 1:45:00", "90 Min = 1:30:00"; the
// result is the value in its unit as seconds, which its fields show split
// and rounded.
TapeEntry ConverterEntry(std::int64_t time, std::string_view valueText, ConverterUnit unit,
                         const ConverterResult& result, std::string_view decimalSeparator);
// The Fraction Creator: "1:30:00 = 1.5 Hrs", "= 90 Min", "= 5400 Sec"; the
// result is the duration it was given.
TapeEntry CreatorEntry(std::int64_t time, std::string_view hoursText, std::string_view minutesText,
                       std::string_view secondsText, CreatorUnit unit, const CreatorResult& result,
                       std::string_view decimalSeparator);

}  // namespace tempovex
