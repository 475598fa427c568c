// The About window: the program's icon, name and version, the credit line,
// the feedback mail link, OK and System Info.
#pragma once

#include <string_view>

#include "core/common/form.h"

namespace tempovex {

// The names of the controls the presenter speaks to, as the windows and
// their tests know them.
inline constexpr std::string_view kAboutOk = "cmdOK";
inline constexpr std::string_view kAboutSysInfo = "cmdSysInfo";
inline constexpr std::string_view kAboutMailLink = "Label3";

const Form& AboutForm();

}  // namespace tempovex
