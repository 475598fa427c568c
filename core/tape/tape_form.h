// The Tape window: every result the program has given, newest last, with
// their total and average in every form, and Copy, Save As, Delete and
// Clear.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& TapeForm();

}  // namespace tempovex
