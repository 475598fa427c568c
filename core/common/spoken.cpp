#include "core/common/spoken.h"

namespace tempovex {

std::string SpokenCount(std::string_view number, std::string_view unit) {
    std::string words(number);
    words += ' ';
    words += unit;
    if (number != "1") words += 's';
    return words;
}

std::string SpokenDuration(std::string_view hours, std::string_view minutes,
                           std::string_view seconds) {
    return SpokenCount(hours, "hour") + " " + SpokenCount(minutes, "minute") + " " +
           SpokenCount(seconds, "second");
}

std::string SpokenResult(std::string_view hours, std::string_view minutes,
                         std::string_view seconds) {
    return "Result " + SpokenDuration(hours, minutes, seconds);
}

}  // namespace tempovex
