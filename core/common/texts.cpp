#include "core/common/texts.h"

#include <array>
#include <atomic>
#include <cstddef>

#include "core/common/hours_limit.h"
#include "core/common/translations.h"

namespace tempovex {

namespace {

constexpr std::array<std::string_view, kTextCount> kEnglish = {
#define TEMPOVEX_TEXT_ENGLISH(id, english) english,
    TEMPOVEX_TEXTS(TEMPOVEX_TEXT_ENGLISH)
#undef TEMPOVEX_TEXT_ENGLISH
};

static_assert(hours_limit_check::FirstNumberIn(
                  kEnglish[static_cast<std::size_t>(TextId::ExcessHours)]) == kHoursLimit,
              "the refusal of a result beyond the limit names another number of hours");

constexpr std::array<std::string_view, kTextCount> kNames = {
#define TEMPOVEX_TEXT_NAME(id, english) #id,
    TEMPOVEX_TEXTS(TEMPOVEX_TEXT_NAME)
#undef TEMPOVEX_TEXT_NAME
};

constexpr std::array kLanguageNames = {
    LanguageName{Language::German, "de", "Deutsch"},
    LanguageName{Language::English, "en", "English"},
    LanguageName{Language::Spanish, "es", "Espa\u00f1ol"},
    LanguageName{Language::French, "fr", "Fran\u00e7ais"},
};

constexpr std::size_t Index(TextId id) {
    return static_cast<std::size_t>(id);
}

// Set once before the first window is built; read from any thread after.
std::atomic<Language> currentLanguage{Language::English};

// Whether a row of a .po file is the entry's: the same English, and the
// entry's own name where the row names one.
bool RowIsFor(const TranslationRow& row, std::size_t entry) {
    return row.english == kEnglish[entry] && (row.context.empty() || row.context == kNames[entry]);
}

// A language's text of every entry: its own where its file has one, else
// the English. Made on first use; the files do not change while the
// program runs.
struct Table {
    std::array<std::string_view, kTextCount> texts = kEnglish;
    std::array<bool, kTextCount> translated{};
};

Table MakeTable(Language language) {
    Table table;
    if (language == Language::English) return table;
    for (const TranslationRow& row : TranslationRows(NameOf(language).code)) {
        for (std::size_t entry = 0; entry < kTextCount; ++entry) {
            if (!RowIsFor(row, entry) || IsFixedText(static_cast<TextId>(entry))) continue;
            // A row with the entry's name wins over one that only shares its
            // English.
            if (table.translated[entry] && row.context.empty()) continue;
            table.texts[entry] = row.text;
            table.translated[entry] = true;
        }
    }
    return table;
}

// Each made the first time its language is asked for: a run needs one.
const Table& TableOf(Language language) {
    switch (language) {
        case Language::German: {
            static const Table german = MakeTable(Language::German);
            return german;
        }
        case Language::French: {
            static const Table french = MakeTable(Language::French);
            return french;
        }
        case Language::Spanish: {
            static const Table spanish = MakeTable(Language::Spanish);
            return spanish;
        }
        case Language::English:
            break;
    }
    static const Table english = MakeTable(Language::English);
    return english;
}

}  // namespace

std::span<const LanguageName> Languages() {
    return kLanguageNames;
}

const LanguageName& NameOf(Language language) {
    for (const LanguageName& name : kLanguageNames) {
        if (name.language == language) return name;
    }
    return kLanguageNames[1];
}

Language CurrentLanguage() {
    return currentLanguage.load(std::memory_order_relaxed);
}

void SetCurrentLanguage(Language language) {
    currentLanguage.store(language, std::memory_order_relaxed);
}

std::string_view Text(TextId id) {
    return Text(id, CurrentLanguage());
}

std::string_view Text(TextId id, Language language) {
    return TableOf(language).texts[Index(id)];
}

std::string_view NameOf(TextId id) {
    return kNames[Index(id)];
}

bool IsFixedText(TextId id) {
    switch (id) {
        case TextId::OneDayClock:
        case TextId::DaysClock:
        case TextId::HoursForm:
        case TextId::MinutesForm:
        case TextId::SecondsForm:
        // The labels of "--format all" and the version line are read by
        // scripts, so they are the same in every language.
        case TextId::CommandHmsLine:
        case TextId::CommandHoursLine:
        case TextId::CommandMinutesLine:
        case TextId::CommandSecondsLine:
        case TextId::CommandNumberLine:
        case TextId::CommandVersion:
            return true;
        default:
            return false;
    }
}

bool IsTranslated(TextId id, Language language) {
    return TableOf(language).translated[Index(id)];
}

std::vector<std::string> UnmatchedRows(Language language) {
    std::vector<std::string> unmatched;
    if (language == Language::English) return unmatched;
    for (const TranslationRow& row : TranslationRows(NameOf(language).code)) {
        bool matched = false;
        for (std::size_t entry = 0; entry < kTextCount && !matched; ++entry) {
            matched = RowIsFor(row, entry);
        }
        if (!matched) {
            std::string name(row.context);
            name += '|';
            name += row.english;
            unmatched.push_back(std::move(name));
        }
    }
    return unmatched;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        // "{n}" with a single digit n that names an argument.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n < arguments.size()) {
                out.append(arguments.begin()[n]);
                i += 3;
                continue;
            }
        }
        out.push_back(pattern[i]);
        ++i;
    }
    return out;
}

std::string Format(TextId id, std::initializer_list<std::string_view> arguments) {
    return Format(Text(id), arguments);
}

std::string Shown(const UiText& text) {
    if (!text.fromCatalogue) return std::string(text.text);
    return Format(text.id, {text.text});
}

}  // namespace tempovex
