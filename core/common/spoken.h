// What a screen reader says when a result arrives: the words, not the
// fields, so "2", "15", "30" is heard as "Result 2 hours 15 minutes 30
// seconds".
#pragma once

#include <string>
#include <string_view>

namespace tempovex {

// The units a duration is spoken in.
enum class SpokenUnit { Hour, Minute, Second };

// A number and its unit in words: "1 hour", "2 hours", "1.5 hours"; only a
// plain 1 takes the singular.
std::string SpokenCount(std::string_view number, SpokenUnit unit);
// hours, minutes and seconds are the result fields' texts.
std::string SpokenDuration(std::string_view hours, std::string_view minutes,
                           std::string_view seconds);
// "Result " followed by the words for a duration.
std::string SpokenResult(std::string_view hours, std::string_view minutes,
                         std::string_view seconds);

}  // namespace tempovex
