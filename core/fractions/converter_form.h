// Frame2 of Main, the Fraction Converter: one fractional number of hours or
// of minutes in, whole hours, whole minutes and seconds out.
#pragma once

#include <string_view>

#include "core/common/form.h"

namespace tempovex {

// The names of the controls the presenter speaks to, as the windows and
// their tests know them.
inline constexpr std::string_view kConverterValue = "Text1";
inline constexpr std::string_view kConverterInHours = "Option1";
inline constexpr std::string_view kConverterInMinutes = "Option2";
inline constexpr std::string_view kConvert = "Command9";
inline constexpr std::string_view kClearConverter = "Command8";
inline constexpr std::string_view kConverterHours = "Text2";
inline constexpr std::string_view kConverterMinutes = "Text3";
inline constexpr std::string_view kConverterSeconds = "Text4";
inline constexpr std::string_view kCopyConverterResult = "CopyConverterResult";

const Form& ConverterForm();

}  // namespace tempovex
