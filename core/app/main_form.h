// Main: the program's main window, its menus and its three frames.
#pragma once

#include <string_view>

#include "core/common/form.h"

namespace tempovex {

// The names of the menu entries the presenter answers, as the windows and
// their tests know them.
inline constexpr std::string_view kExitItem = "mnuExitItem";
inline constexpr std::string_view kStdMilItem = "StdMilItem";
inline constexpr std::string_view kDateItem = "DAEItem";
inline constexpr std::string_view kHfcItem = "HFCItem";
inline constexpr std::string_view kTapeItem = "TapeItem";
inline constexpr std::string_view kAboutItem = "mnuAboutItem";
inline constexpr std::string_view kContentsItem = "mnuContentsItem";

const Form& MainForm();

}  // namespace tempovex
