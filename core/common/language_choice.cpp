/*
 * Matches locale tags and a stored setting against the Languages() table. The variables' values
 * come in as arguments, become an ordered list of tags, and the first tag that matches decides. A
 * tag without a match is passed over, so a choice from a list falls back to English at worst.
 */
#include "core/common/language_choice.h"

namespace tempovex {

namespace {

// Only ASCII letters change, whatever the C locale; other bytes pass through.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<Language> LanguageOfTag(std::string_view tag) {
    // The language is what comes before the territory ("_DE", "-CA"), the
    // code set (".UTF-8") and the modifier ("@euro").
    const std::string_view language = tag.substr(0, tag.find_first_of("_-.@"));
    // Tested before lowering, so case matters here: "C.UTF-8" is cut to "C" and gives English.
    if (language == "C" || language == "POSIX") return Language::English;
    std::string code;
    for (char c : language) code.push_back(Lower(c));
    if (code.empty()) return std::nullopt;
    for (const LanguageName& name : Languages()) {
        if (name.code == code) return name.language;
    }
    return std::nullopt;
}

Language ChooseLanguage(std::span<const std::string> tags) {
    for (const std::string& tag : tags) {
        if (const std::optional<Language> language = LanguageOfTag(tag)) return *language;
    }
    return Language::English;
}

std::vector<std::string> PosixLanguages(std::optional<std::string_view> language,
                                        std::optional<std::string_view> lcAll,
                                        std::optional<std::string_view> lcMessages,
                                        std::optional<std::string_view> lang) {
    std::vector<std::string> tags;
    if (language) {
        // Empty items are dropped: "de::fr" yields "de", then "fr".
        std::string_view rest = *language;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view tag = rest.substr(0, colon);
            if (!tag.empty()) tags.emplace_back(tag);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // A variable that is set but empty does not end the search.
    for (const std::optional<std::string_view>& locale : {lcAll, lcMessages, lang}) {
        if (locale && !locale->empty()) {
            tags.emplace_back(*locale);
            break;
        }
    }
    return tags;
}

Language LanguageOfRun(const std::optional<std::string>& setting,
                       std::span<const std::string> systemTags) {
    // The code must match exactly; an unknown one falls through to the system's tags.
    if (setting && *setting != kSystemLanguage) {
        for (const LanguageName& name : Languages()) {
            if (name.code == *setting) return name.language;
        }
    }
    return ChooseLanguage(systemTags);
}

}  // namespace tempovex
