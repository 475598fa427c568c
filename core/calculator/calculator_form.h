// The time calculator's frame (Frame1 of Main): a first set of hours,
// minutes and seconds on top, the operator buttons, a second set or a
// constant in the middle, the result below.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& CalculatorForm();

}  // namespace tempovex
