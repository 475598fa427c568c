// Which language a run speaks, from the setting and the system's list.
#include "core/common/language_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tempovex {
namespace {

// Letter case does not matter ("DE_ch" is German), but the language part has to match whole, so
// "d" and "deu" give nullopt. "C" and "POSIX" count as English, while an empty tag or one that
// starts with "_" names nothing.
TEST(LanguageChoice, ATagNamesItsLanguageWhateverFollowsIt) {
    struct Row {
        const char* tag;
        std::optional<Language> language;
    };
    const Row rows[] = {
        {"de", Language::German},
        {"de_DE.UTF-8", Language::German},
        {"de-AT", Language::German},
        {"DE_ch", Language::German},
        {"fr_CA@euro", Language::French},
        {"es-419", Language::Spanish},
        {"es_ES.ISO-8859-15@euro", Language::Spanish},
        {"en_GB.UTF-8", Language::English},
        {"C", Language::English},
        {"C.UTF-8", Language::English},
        {"POSIX", Language::English},
        {"pt_BR", std::nullopt},
        {"d", std::nullopt},
        {"deu", std::nullopt},
        {"", std::nullopt},
        {"_DE", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(LanguageOfTag(row.tag), row.language) << row.tag;
}

// Tags are tried in list order and unknown ones are skipped: "pt_BR", "fr_FR", "de" stops at
// French. "C" counts as a hit for English, so it keeps "de" from being reached; a list without a
// known tag ends in English too.
TEST(LanguageChoice, TheFirstLanguageTheProgramHasWins) {
    struct Row {
        std::vector<std::string> tags;
        Language language;
    };
    const Row rows[] = {
        {{}, Language::English},
        {{"pt_BR", "it"}, Language::English},
        {{"pt_BR", "fr_FR", "de"}, Language::French},
        {{"C", "de"}, Language::English},
        {{"en", "de"}, Language::English},
        {{"es-MX", "en-US"}, Language::Spanish},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ChooseLanguage(row.tags), row.language) << ::testing::PrintToString(row.tags);
    }
}

TEST(LanguageChoice, ThePosixListIsLanguageThenTheFirstLocaleSet) {
    using Env = std::optional<std::string_view>;
    // The columns stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order; {} is a
    // variable not set, "" one set to nothing.
    struct Row {
        const char* name;
        Env language, lcAll, lcMessages, lang;
        std::vector<std::string> tags;
    };
    const Row rows[] = {
        {"nothing set", {}, {}, {}, {}, {}},
        {"LANG only", {}, {}, {}, "fr_FR.UTF-8", {"fr_FR.UTF-8"}},
        {"LC_ALL before LANG", {}, "de_DE", {}, "fr_FR", {"de_DE"}},
        {"LC_MESSAGES before LANG", {}, {}, "es_ES", "fr_FR", {"es_ES"}},
        {"an empty LC_ALL counts as unset", {}, "", "es_ES", "fr_FR", {"es_ES"}},
        {"LANGUAGE's list first", "pt:de::fr", {}, {}, "es_ES", {"pt", "de", "fr", "es_ES"}},
        {"an empty LANGUAGE", "", {}, {}, "C", {"C"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PosixLanguages(row.language, row.lcAll, row.lcMessages, row.lang), row.tags)
            << row.name;
    }
    // Both steps chained: the list is "pt", "de", "fr_FR", and "de" is the first the program has.
    // Below, "C" in LC_ALL keeps LANG's "de_DE" off the list.
    EXPECT_EQ(ChooseLanguage(PosixLanguages("pt:de", {}, {}, "fr_FR")), Language::German);
    EXPECT_EQ(ChooseLanguage(PosixLanguages({}, "C", {}, "de_DE")), Language::English);
}

TEST(LanguageChoice, TheSettingWinsOverTheSystemUnlessItSaysSystem) {
    // German comes first here so that falling through to the system's list cannot be mistaken for
    // the English default.
    const std::vector<std::string> german = {"de-DE", "en-US"};
    struct Row {
        std::optional<std::string> setting;
        Language language;
    };
    // An unknown code, an empty setting and "FR" all fall back to the system: unlike a tag, the
    // setting is matched by case.
    const Row rows[] = {
        {std::nullopt, Language::German}, {"system", Language::German}, {"fr", Language::French},
        {"en", Language::English},        {"es", Language::Spanish},    {"xx", Language::German},
        {"", Language::German},           {"FR", Language::German},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LanguageOfRun(row.setting, german), row.language) << row.setting.value_or("-");
    }
}

}  // namespace
}  // namespace tempovex
