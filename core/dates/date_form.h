// The Date Analysis window.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/common/form.h"

namespace tempovex {

const Form& DateForm();

// The name of calendar cell k (0 to 36), "Display(0)" to "Display(36)".
std::string_view DisplayName(std::size_t cell);

}  // namespace tempovex
