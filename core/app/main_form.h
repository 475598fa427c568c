// Main: the program's main window, its menus and its three frames.
#pragma once

#include <array>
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
// Options > Language: the menu, then its entries, the system's language
// first and each of Languages() after it in that order.
inline constexpr std::string_view kLanguageMenu = "LanguageItem";
inline constexpr std::array<std::string_view, 5> kLanguageItems = {
    "LanguageItem(0)", "LanguageItem(1)", "LanguageItem(2)", "LanguageItem(3)", "LanguageItem(4)"};

const Form& MainForm();

}  // namespace tempovex
