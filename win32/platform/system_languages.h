// The user's UI languages as Windows names them, best first ("de-DE").
#pragma once

#include <string>
#include <vector>

namespace tempovex {

std::vector<std::string> SystemLanguages();

}  // namespace tempovex
