// The translations against the catalogue: every entry has its text in every
// shipped language, with the same places "{0}", "{1}" as its English, no
// row of a .po file is left matching nothing, and no two entries of one
// menu share an access letter in any language. English stays the
// catalogue's own text.
#include "core/common/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/app/windows.h"
#include "core/common/form.h"

namespace tempovex {
namespace {

const Language kTranslated[] = {Language::German, Language::French, Language::Spanish};

std::string Code(Language language) {
    return std::string(NameOf(language).code);
}

// The places of a text, in the order they come.
std::multiset<std::string> Places(std::string_view text) {
    std::multiset<std::string> places;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}') {
            places.emplace(text.substr(i, 3));
        }
    }
    return places;
}

TextId Entry(std::size_t i) {
    return static_cast<TextId>(i);
}

TEST(Translations, EveryEntryHasItsTextInEveryShippedLanguage) {
    for (Language language : kTranslated) {
        std::vector<std::string> missing;
        for (std::size_t i = 0; i < kTextCount; ++i) {
            if (!IsFixedText(Entry(i)) && !IsTranslated(Entry(i), language)) {
                missing.emplace_back(NameOf(Entry(i)));
            }
        }
        EXPECT_TRUE(missing.empty())
            << "po/" << Code(language) << ".po lacks " << ::testing::PrintToString(missing);
    }
}

TEST(Translations, KeepTheEnglishPlaces) {
    for (Language language : kTranslated) {
        for (std::size_t i = 0; i < kTextCount; ++i) {
            EXPECT_EQ(Places(Text(Entry(i), language)), Places(Text(Entry(i), Language::English)))
                << Code(language) << ": " << NameOf(Entry(i));
        }
    }
}

TEST(Translations, EveryRowOfAFileIsAnEntryOfTheCatalogue) {
    for (Language language : kTranslated) {
        EXPECT_EQ(UnmatchedRows(language), std::vector<std::string>{}) << Code(language);
    }
}

// The forms of a duration read back in every language, and the command
// line's "--format all" labels and version line are read by scripts, so no
// file may change them.
TEST(Translations, LeaveTheFixedTextsInEnglish) {
    const std::vector<std::vector<TextId>> fixed = {
        {TextId::OneDayClock, TextId::DaysClock, TextId::HoursForm, TextId::MinutesForm,
         TextId::SecondsForm},
        {TextId::CommandHmsLine, TextId::CommandHoursLine, TextId::CommandMinutesLine,
         TextId::CommandSecondsLine, TextId::CommandNumberLine, TextId::CommandVersion},
    };
    for (Language language : kTranslated) {
        for (const std::vector<TextId>& row : fixed) {
            for (TextId id : row) {
                EXPECT_TRUE(IsFixedText(id)) << NameOf(id);
                EXPECT_FALSE(IsTranslated(id, language)) << NameOf(id);
                EXPECT_EQ(Text(id, language), Text(id, Language::English)) << NameOf(id);
            }
        }
    }
}

TEST(Translations, EnglishIsTheLanguageOfARunUntilOneIsSet) {
    ASSERT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(Text(TextId::NoNegatives), "No Negative Values");
    EXPECT_EQ(Text(TextId::NoNegatives, Language::German), "Keine negativen Werte");
    SetCurrentLanguage(Language::French);
    EXPECT_EQ(Text(TextId::Reminder), "Rappel");
    EXPECT_EQ(Shown(UiText(TextId::AboutVersion, "2.1")), "Version 2.1");
    EXPECT_EQ(Shown(Verbatim("1:30:00")), "1:30:00");
    SetCurrentLanguage(Language::English);
    EXPECT_EQ(Text(TextId::Reminder), "Reminder");
}

// The letter after "&", lower case; "" where there is none.
std::string AccessLetter(std::string_view caption) {
    const std::size_t amp = caption.find('&');
    if (amp == std::string_view::npos || amp + 1 >= caption.size()) return "";
    std::string letter(caption.substr(amp + 1, 1));
    // A letter beyond ASCII takes its following bytes of UTF-8 with it.
    for (std::size_t i = amp + 2; i < caption.size() && (caption[i] & 0xC0) == 0x80; ++i) {
        letter += caption[i];
    }
    if (letter[0] >= 'A' && letter[0] <= 'Z') letter[0] = static_cast<char>(letter[0] - 'A' + 'a');
    return letter;
}

std::string InLanguage(const UiText& text, Language language) {
    return text.fromCatalogue ? std::string(Text(text.id, language)) : std::string(text.text);
}

// Every menu's entries, the menu bar's own captions as one menu: what the
// keyboard tells apart by their letters.
void CheckLetters(const std::string& where, const std::vector<UiText>& captions,
                  Language language) {
    std::set<std::string> letters;
    for (const UiText& caption : captions) {
        const std::string shown = InLanguage(caption, language);
        const std::string letter = AccessLetter(shown);
        EXPECT_FALSE(letter.empty()) << Code(language) << " " << where << ": \"" << shown << "\"";
        EXPECT_TRUE(letters.insert(letter).second)
            << Code(language) << " " << where << ": \"" << shown << "\" repeats its letter";
    }
}

void CheckEntries(const std::string& where, std::span<const MenuEntry> entries, Language language) {
    std::vector<UiText> captions;
    for (const MenuEntry& e : entries) {
        captions.push_back(e.caption);
        if (!e.entries.empty())
            CheckEntries(where + " > " + std::string(e.name), e.entries, language);
    }
    CheckLetters(where, captions, language);
}

TEST(Translations, NoTwoEntriesOfAMenuShareAnAccessLetter) {
    for (Language language :
         {Language::English, Language::German, Language::French, Language::Spanish}) {
        for (std::size_t w = 0; w < static_cast<std::size_t>(WindowId::kCount); ++w) {
            const Form& form = FormOf(static_cast<WindowId>(w));
            std::vector<UiText> bar;
            for (const Menu& menu : form.menus) {
                bar.push_back(menu.caption);
                CheckEntries(std::string(form.name) + " " + std::string(menu.name), menu.entries,
                             language);
            }
            CheckLetters(std::string(form.name) + " menu bar", bar, language);
        }
    }
}

TEST(Translations, EachLanguageIsNamedInItsOwnWords) {
    std::vector<std::string> names;
    for (const LanguageName& name : Languages()) {
        names.emplace_back(name.name);
        EXPECT_EQ(NameOf(name.language).code, name.code);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Deutsch", "English", "Espa\u00f1ol", "Fran\u00e7ais"}));
}

}  // namespace
}  // namespace tempovex
