// A tool's answer to input it does not take: the message for the warning box
// (titled "Reminder") and whether the tool empties its fields once the box is
// closed.
#pragma once

#include <string>

namespace tempovex {

struct Refusal {
    std::string message;
    bool clears = false;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

}  // namespace tempovex
