// A tool's answer to input it does not take: the message for the warning
// box, its title ("Reminder" as a rule) and whether the tool empties its
// fields once the box is closed.
#pragma once

#include <string>

#include "core/common/texts.h"

namespace tempovex {

struct Refusal {
    std::string message;
    bool clears = false;
    std::string title = std::string(Text(TextId::Reminder));

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

}  // namespace tempovex
