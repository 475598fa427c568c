// The Standard\Military Time Converter window: the standard-to-military
// frame on the left, the military-to-standard frame on the right.
#pragma once

#include <string_view>

#include "core/common/form.h"

namespace tempovex {

// The names of the controls the presenter speaks to, as the windows and
// their tests know them: standard to military on the left, military to
// standard on the right.
inline constexpr std::string_view kStandardHour = "Text1";
inline constexpr std::string_view kStandardMinutes = "Text2";
inline constexpr std::string_view kAmOption = "Option1";
inline constexpr std::string_view kPmOption = "Option2";
inline constexpr std::string_view kToMilitary = "Command1";
inline constexpr std::string_view kClearStandard = "Command2";
inline constexpr std::string_view kMilitaryResult = "Text3";
inline constexpr std::string_view kMilitaryTime = "Text4";
inline constexpr std::string_view kToStandard = "Command3";
inline constexpr std::string_view kClearMilitary = "Command4";
inline constexpr std::string_view kStandardResult = "Text5";

const Form& StdMilForm();

}  // namespace tempovex
