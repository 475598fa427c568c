/*
 * Turns an evaluated expression into a tape entry, or into the reason it is refused, testing kind,
 * then sign, then size, so the first failing test names the reason.
 */
#include "core/tape/expression_entry.h"

#include <cmath>
#include <string>

namespace tempovex {

// The result is a view into the caller's text, so that text must outlive it.
std::string_view TrimmedExpression(std::string_view expression) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = expression.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = expression.find_last_not_of(kBlanks);
    return expression.substr(first, last - first + 1);
}

std::variant<TapeEntry, OffTape> ExpressionEntry(std::string_view expression,
                                                 const Evaluation& value, std::int64_t time) {
    if (!value.isDuration) return OffTape{TextId::OffTapeNumber};
    // The sign is the exact value's: a total that rounds to -0 is still
    // below zero.
    if (!value.text.empty() && value.text.front() == '-') return OffTape{TextId::OffTapeNegative};
    // A negative value too large for a double has already been refused as negative.
    if (!std::isfinite(value.totalSeconds)) return OffTape{TextId::OffTapeTooLarge};
    std::string operation(TrimmedExpression(expression));
    operation += " = ";
    operation += value.text;
    // A total below zero under a text without a minus sign is recorded as 0.
    return TapeEntry{.time = ClampedEntryTime(time),
                     .operation = std::move(operation),
                     .result = value.totalSeconds < 0 ? 0 : value.totalSeconds};
}

}  // namespace tempovex
