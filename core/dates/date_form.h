// The Date Analysis window.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/common/form.h"

namespace tempovex {

// The names of the controls the presenter speaks to, as the windows and
// their tests know them.
inline constexpr std::string_view kDayList = "Day";
inline constexpr std::string_view kMonthList = "Month";
inline constexpr std::string_view kYear = "Year";
inline constexpr std::string_view kRange = "Range";
inline constexpr std::string_view kMinimum = "Minimum";
inline constexpr std::string_view kDisplayCalendar = "DisplayCalendar";
inline constexpr std::string_view kAnalyze = "Analyze";
inline constexpr std::string_view kOutput = "Output";
inline constexpr std::string_view kTheoreticalLight = "Light1";
inline constexpr std::string_view kFactualLight = "Light2";
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kClearDate = "Clear";
inline constexpr std::string_view kMonthLabel = "MonthLabel";
inline constexpr std::string_view kYearLabel = "YearLabel";
inline constexpr std::string_view kInfoItem = "mnuInfoItem";
inline constexpr std::string_view kDateContentsItem = "mnuContentsItem";

const Form& DateForm();

// The name of calendar cell k (0 to 36), "Display(0)" to "Display(36)".
std::string_view DisplayName(std::size_t cell);

}  // namespace tempovex
