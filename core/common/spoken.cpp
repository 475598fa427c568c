/*
 * Turns the texts of three duration fields into the words a screen reader says: each number picks
 * its singular or plural catalogue entry, the three phrases fill one pattern, and that text fills
 * the result's own, so the language of the run decides both words and order.
 */
#include "core/common/spoken.h"

#include "core/common/texts.h"

namespace tempovex {

std::string SpokenCount(std::string_view number, SpokenUnit unit) {
    // The text is compared, not the value: "1" is singular, while "1.0", "01" and "-1" take the
    // plural.
    const bool one = number == "1";
    switch (unit) {
        case SpokenUnit::Hour:
            return Format(one ? TextId::OneHour : TextId::Hours, {number});
        case SpokenUnit::Minute:
            return Format(one ? TextId::OneMinute : TextId::Minutes, {number});
        case SpokenUnit::Second:
            break;
    }
    return Format(one ? TextId::OneSecond : TextId::Seconds, {number});
}

std::string SpokenDuration(std::string_view hours, std::string_view minutes,
                           std::string_view seconds) {
    // The three temporary strings live until the call returns, so the views Format reads stay
    // valid.
    return Format(TextId::DurationSpoken,
                  {SpokenCount(hours, SpokenUnit::Hour), SpokenCount(minutes, SpokenUnit::Minute),
                   SpokenCount(seconds, SpokenUnit::Second)});
}

std::string SpokenResult(std::string_view hours, std::string_view minutes,
                         std::string_view seconds) {
    return Format(TextId::ResultSpoken, {SpokenDuration(hours, minutes, seconds)});
}

}  // namespace tempovex
