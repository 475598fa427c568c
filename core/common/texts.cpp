#include "core/common/texts.h"

#include <array>
#include <cstddef>

#include "core/common/hours_limit.h"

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

}  // namespace

Language CurrentLanguage() {
    return Language::English;
}

std::string_view Text(TextId id) {
    return Text(id, CurrentLanguage());
}

std::string_view Text(TextId id, Language /*language*/) {
    return kEnglish[static_cast<std::size_t>(id)];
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
