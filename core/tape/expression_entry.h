// The Tape entry of an expression's value, as the Tape window and the
// command line both add it: the expression and its value as the operation
// ("1:30:00 + 45m = 2:15:00"), the duration as the result. The Tape keeps
// durations of zero and more only, so a plain number, a duration below
// zero or one no double holds is shown but not added.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "core/common/texts.h"
#include "core/duration/expression.h"
#include "core/tape/tape_entry.h"

namespace tempovex {

// Why a value stays off the Tape: OffTapeNumber, OffTapeNegative or
// OffTapeTooLarge, the words that say so.
struct OffTape {
    TextId why = TextId::OffTapeNumber;
    friend bool operator==(const OffTape&, const OffTape&) = default;
};

// time: the time of entry. The expression is written as typed, without the
// blanks around it.
std::variant<TapeEntry, OffTape> ExpressionEntry(std::string_view expression,
                                                 const Evaluation& value, std::int64_t time);

// The expression without the blanks (spaces, tabs, line ends) around it.
std::string_view TrimmedExpression(std::string_view expression);

}  // namespace tempovex
