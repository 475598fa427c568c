// The program's settings as text values under HKEY_CURRENT_USER, beside the
// windows' remembered places.
#pragma once

#include "core/platform/settings.h"

namespace tempovex {

inline constexpr wchar_t kSettingsKey[] = L"Software\\Tempovex";

class RegistrySettings final : public Settings {
  public:
    // REG_SZ values of kSettingsKey; a value of another type reads as none.
    std::optional<std::string> Read(std::string_view name) override;
    void Write(std::string_view name, std::string_view value) override;
};

}  // namespace tempovex
