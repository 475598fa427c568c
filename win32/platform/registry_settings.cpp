/*
 * Reads and writes settings as registry strings, turning UTF-8 into UTF-16 and back on the way.
 */
#include "win32/platform/registry_settings.h"

#include <windows.h>

#include <string>

#include "win32/common/wide_text.h"

namespace tempovex {

std::optional<std::string> RegistrySettings::Read(std::string_view name) {
    const std::wstring valueName = Wide(name);
    DWORD type = 0;
    DWORD size = 0;
    // With no buffer, this call only asks for the size in bytes.
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, valueName.c_str(), RRF_RT_REG_SZ, &type,
                     nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    // If the value has outgrown the buffer since the first call, this fails and the setting reads
    // as none.
    if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, valueName.c_str(), RRF_RT_REG_SZ, &type,
                     text.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // RegGetValueW ends the text with its zero, counted in size.
    text.resize(size / sizeof(wchar_t) > 0 ? size / sizeof(wchar_t) - 1 : 0);
    return Utf8(text);
}

void RegistrySettings::Write(std::string_view name, std::string_view value) {
    const std::wstring text = Wide(value);
    // The size is in bytes and counts the closing zero: "de" takes 6.
    RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, Wide(name).c_str(), REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

}  // namespace tempovex
