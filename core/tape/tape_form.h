// The Tape window: a field at the top that works out an expression and
// puts its value on the Tape, every result the program has given, newest
// last, with their total and average in every form, and Copy, Save As,
// Delete and Clear.
#pragma once

#include <string_view>

#include "core/common/form.h"

namespace tempovex {

// The names of the controls the presenter speaks to, as the windows and
// their tests know them.
inline constexpr std::string_view kTapeList = "TapeList";
inline constexpr std::string_view kTapeTotal = "TapeTotal";
inline constexpr std::string_view kTapeAverage = "TapeAverage";
inline constexpr std::string_view kTapeNotice = "TapeNotice";
inline constexpr std::string_view kTapeCopy = "TapeCopy";
inline constexpr std::string_view kTapeSave = "TapeSave";
inline constexpr std::string_view kTapeDelete = "TapeDelete";
inline constexpr std::string_view kTapeClear = "TapeClear";
inline constexpr std::string_view kTapeSelectAll = "TapeSelectAll";
inline constexpr std::string_view kTapeUndo = "TapeUndo";
inline constexpr std::string_view kTapeExpression = "TapeExpression";
inline constexpr std::string_view kTapeExpressionResult = "TapeExpressionResult";
// The keys of the expression field, as clicks: Enter evaluates, Up and
// Down walk through the expressions entered before.
inline constexpr std::string_view kTapeExpressionEnter = "TapeExpressionEnter";
inline constexpr std::string_view kTapeExpressionUp = "TapeExpressionUp";
inline constexpr std::string_view kTapeExpressionDown = "TapeExpressionDown";
// The list's context entry, and its double click and Enter: the selected
// row's result into the calculator.
inline constexpr std::string_view kTapeUse = "TapeUseInCalculator";

const Form& TapeForm();

}  // namespace tempovex
