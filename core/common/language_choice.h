// Which language a run speaks: the user's choice under Options > Language
// where there is one, else the first of the system's languages, best first,
// that the program has. The front ends only read the system's list (the
// POSIX environment on Linux, the user's UI languages on Windows).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/texts.h"

namespace tempovex {

// The setting that keeps the choice: a language's code ("de"), or
// kSystemLanguage (as where nothing is kept) to follow the system.
inline constexpr std::string_view kLanguageSetting = "Language";
inline constexpr std::string_view kSystemLanguage = "system";

// The language a tag names, "de", "de_DE.UTF-8", "fr-CA", "es_ES@euro":
// English for "C" and "POSIX" (with or without a code set); nothing for a
// language the program lacks or an empty tag.
std::optional<Language> LanguageOfTag(std::string_view tag);

// The first tag of the list that names a language of the program; English
// where none does.
Language ChooseLanguage(std::span<const std::string> tags);

// The user's languages, best first, from the POSIX environment: the colon
// list of LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty. Each argument is that variable, or nothing where it is
// not set.
std::vector<std::string> PosixLanguages(std::optional<std::string_view> language,
                                        std::optional<std::string_view> lcAll,
                                        std::optional<std::string_view> lcMessages,
                                        std::optional<std::string_view> lang);

// The language of a run: the one the setting names, else the system's.
Language LanguageOfRun(const std::optional<std::string>& setting,
                       std::span<const std::string> systemTags);

}  // namespace tempovex
