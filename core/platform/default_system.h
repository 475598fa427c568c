// The system the program runs on: the Win32 calls on Windows, the desktop's
// programs and URL handler elsewhere.
#pragma once

#include <memory>

#include "core/platform/system_access.h"

namespace tempovex {

std::unique_ptr<SystemAccess> DefaultSystemAccess();

}  // namespace tempovex
