// The time calculator's frame (Frame1 of Main): a first set of hours,
// minutes and seconds on top, the operator buttons, a second set or a
// constant in the middle, the result below.
#pragma once

#include <cstddef>

#include "core/common/form.h"

namespace tempovex {

// Maximum lengths of the result fields, in characters. The form builds the
// fields with them, and the rule cuts its result texts to them.
inline constexpr std::size_t kResultHoursLength = 3;    // Display(6)
inline constexpr std::size_t kResultMinutesLength = 3;  // Display(7)
inline constexpr std::size_t kResultSecondsLength = 9;  // Display(8)

const Form& CalculatorForm();

}  // namespace tempovex
