// The most whole hours a result of the time calculator or of the Fraction
// Converter, or a duration pasted into a set, may hold: their hours fields
// are three characters wide, so 1000 hours or more is refused with the
// catalogue's ExcessHours, which names the limit (texts.cpp checks that it
// names this one).
#pragma once

#include <cstddef>
#include <string_view>

namespace tempovex {

inline constexpr int kHoursLimit = 999;

namespace hours_limit_check {

// The first whole number a text names: 999 in "In Excess Of 999 Hours".
constexpr int FirstNumberIn(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] < '0' || text[at] > '9')) ++at;
    int number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        number = number * 10 + (text[at] - '0');
    }
    return number;
}

}  // namespace hours_limit_check

}  // namespace tempovex
