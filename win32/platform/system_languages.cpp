#include "win32/platform/system_languages.h"

#include <windows.h>

#include <string_view>

namespace tempovex {

std::vector<std::string> SystemLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
    // Names one after another, each ending in a zero, the list in another.
    std::vector<std::string> tags;
    std::wstring_view rest(names.data(), size);
    while (!rest.empty() && rest.front() != L'\0') {
        const std::wstring_view name = rest.substr(0, rest.find(L'\0'));
        // Language tags are ASCII.
        std::string tag;
        for (wchar_t c : name) tag.push_back(c < 128 ? static_cast<char>(c) : '?');
        tags.push_back(std::move(tag));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    }
    return tags;
}

}  // namespace tempovex
