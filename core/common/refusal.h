// A tool's answer to input it does not take: the message for the warning
// box, its title ("Reminder" as a rule), whether the tool empties its
// fields once the box is closed and, for one that keeps them, the control
// of the input at fault, which then takes the focus.
#pragma once

#include <string>
#include <string_view>

#include "core/common/texts.h"

namespace tempovex {

struct Refusal {
    std::string message;
    bool clears = false;
    std::string title = std::string(Text(TextId::Reminder));
    // Empty where the refusal clears: the focus goes to the first field
    // emptied.
    std::string_view field{};

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

}  // namespace tempovex
