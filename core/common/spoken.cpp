#include "core/common/spoken.h"

namespace tempovex {

namespace {

// "1 hour", "2 hours", "1.5 hours": only a plain 1 takes the singular.
std::string Count(std::string_view number, std::string_view unit) {
    std::string words(number);
    words += ' ';
    words += unit;
    if (number != "1") words += 's';
    return words;
}

}  // namespace

std::string SpokenDuration(std::string_view hours, std::string_view minutes,
                           std::string_view seconds) {
    return Count(hours, "hour") + " " + Count(minutes, "minute") + " " + Count(seconds, "second");
}

std::string SpokenResult(std::string_view hours, std::string_view minutes,
                         std::string_view seconds) {
    return "Result " + SpokenDuration(hours, minutes, seconds);
}

}  // namespace tempovex
