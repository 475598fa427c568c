/*
 * Serves settings from a map in memory, so a later Write under the same name replaces the earlier
 * text.
 */
#include "core/platform/settings.h"

namespace tempovex {

std::optional<std::string> MemorySettings::Read(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemorySettings::Write(std::string_view name, std::string_view value) {
    values_.insert_or_assign(std::string(name), std::string(value));
}

}  // namespace tempovex
