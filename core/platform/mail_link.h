// The feedback mail link of the About window.
#pragma once

#include <string>
#include <string_view>

namespace tempovex {

inline constexpr std::string_view kFeedbackSubject = "?subject=Tempovex%20v2%20Feedback";

// "mailto:" + the address + the subject. The address is percent-encoded, so
// that no character of it can add a header or end the recipient early.
std::string MailLink(std::string_view address);

}  // namespace tempovex
