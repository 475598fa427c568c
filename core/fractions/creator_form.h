// Frame3 of Main, the Fraction Creator: whole hours, whole minutes and
// seconds in, one fractional number of hours, minutes or seconds out.
#pragma once

#include <string_view>

#include "core/common/form.h"

namespace tempovex {

// The names of the controls the presenter speaks to, as the windows and
// their tests know them.
inline constexpr std::string_view kCreatorHours = "Text5";
inline constexpr std::string_view kCreatorMinutes = "Text6";
inline constexpr std::string_view kCreatorSeconds = "Text7";
inline constexpr std::string_view kCreate = "Command11";
inline constexpr std::string_view kClearCreator = "Command12";
inline constexpr std::string_view kCreatorResult = "Text8";
inline constexpr std::string_view kCreatorInHours = "Option3";
inline constexpr std::string_view kCreatorInMinutes = "Option4";
inline constexpr std::string_view kCreatorInSeconds = "Option5";
inline constexpr std::string_view kCopyCreatorResult = "CopyCreatorResult";
inline constexpr std::string_view kCopyCreatorValue = "CopyCreatorValue";

const Form& CreatorForm();

}  // namespace tempovex
