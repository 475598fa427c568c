// The Standard\Military Time Converter window: the standard-to-military
// frame on the left, the military-to-standard frame on the right.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& StdMilForm();

}  // namespace tempovex
