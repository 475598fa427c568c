// The Help window: a short manual of the program in one read-only text,
// which starts with the part about the window help was asked for in.
#pragma once

#include <string_view>

#include "core/common/form.h"

namespace tempovex {

inline constexpr std::string_view kHelpText = "HelpText";

const Form& HelpForm();

}  // namespace tempovex
