/*
 * Builds a mailto link by copying unreserved ASCII characters and "@" and percent-encoding every
 * other byte.
 */
#include "core/platform/mail_link.h"

namespace tempovex {

namespace {

bool KeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '@';
}

}  // namespace

std::string MailLink(std::string_view address) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string link = "mailto:";
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            link += ch;
        } else {
            link += '%';
            // High four bits first: a space, 0x20, becomes "%20".
            link += kHexDigits[c >> 4];
            link += kHexDigits[c & 0x0F];
        }
    }
    // Appended as it stands, since encoding it again would turn its "%20" into "%2520".
    link += kFeedbackSubject;
    return link;
}

}  // namespace tempovex
