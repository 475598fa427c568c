// The About window: the program's icon, name and version, the credit line,
// the feedback mail link, OK and System Info.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& AboutForm();

}  // namespace tempovex
