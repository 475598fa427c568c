// The user's languages as the Linux desktop names them, best first: the
// POSIX environment, read as core/common/language_choice says.
#pragma once

#include <string>
#include <vector>

namespace tempovex {

std::vector<std::string> SystemLanguages();

}  // namespace tempovex
