/*
 * Gathers the POSIX language variables and leaves weighing them to PosixLanguages.
 */
#include "qt/platform/system_languages.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/common/language_choice.h"

namespace tempovex {

namespace {

std::optional<std::string_view> Variable(const char* name) {
    // Unset gives nullopt, set but empty an empty view; the view points into the environment's own
    // memory.
    if (const char* value = std::getenv(name)) return std::string_view(value);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> SystemLanguages() {
    return PosixLanguages(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                          Variable("LANG"));
}

}  // namespace tempovex
