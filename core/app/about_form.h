// The About window.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& AboutForm();

}  // namespace tempovex
