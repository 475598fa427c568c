// The time calculator's frame (Frame1 of Main): a first set of hours,
// minutes and seconds on top, the operator buttons, a second set or a
// constant in the middle, the result below.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/common/form.h"

namespace tempovex {

// The names of the controls the presenter speaks to, as the windows and
// their tests know them.
inline constexpr std::string_view kCalculatorFrame = "Frame1";
// Display(0) to (2) the first set, (3) to (5) the second, (6) to (8) the
// result, (9) the constant.
inline constexpr std::array<std::string_view, 10> kDisplay = {
    "Display(0)", "Display(1)", "Display(2)", "Display(3)", "Display(4)",
    "Display(5)", "Display(6)", "Display(7)", "Display(8)", "Display(9)"};
inline constexpr std::string_view kConstant = kDisplay[9];
inline constexpr std::string_view kSign = "Label2";
inline constexpr std::string_view kConstantLabel = "Label4";
inline constexpr std::string_view kPlus = "Command1";
inline constexpr std::string_view kMinus = "Command2";
inline constexpr std::string_view kTimes = "Command3";
inline constexpr std::string_view kDivide = "Command4";
inline constexpr std::string_view kEquals = "Command5";
inline constexpr std::string_view kClearCalculator = "Command6";
inline constexpr std::string_view kPassValue = "Command7";
inline constexpr std::string_view kCopyCalculatorResult = "CopyCalculatorResult";

// Maximum lengths of the result fields, in characters. The form builds the
// fields with them, and the rule cuts its result texts to them.
inline constexpr std::size_t kResultHoursLength = 3;    // Display(6)
inline constexpr std::size_t kResultMinutesLength = 3;  // Display(7)
inline constexpr std::size_t kResultSecondsLength = 9;  // Display(8)

const Form& CalculatorForm();

}  // namespace tempovex
