// The program keeps its texts in UTF-8; Windows takes and gives UTF-16. The
// two meet only here.
#pragma once

#include <string>
#include <string_view>

namespace tempovex {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace tempovex
