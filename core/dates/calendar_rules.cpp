#include "core/dates/calendar_rules.h"

namespace tempovex {

std::int16_t LeapYearCheck(std::int16_t TestYear) {
    // The remainder of a negative multiple is 0 too, so the same tests serve
    // every 16-bit year.
    const int year = TestYear;
    if (year % 100 == 0) return year % 400 == 0 ? 1 : 0;
    return year % 4 == 0 ? 1 : 0;
}

std::int16_t Limits(int TempMonth, std::int16_t TestYear) {
    constexpr int kFebruary = 2;
    std::int16_t count = 31;
    // April, June, September and November.
    if (TempMonth == 4 || TempMonth == 6 || TempMonth == 9 || TempMonth == 11) count = 30;
    if (TempMonth == kFebruary) count = LeapYearCheck(TestYear) == 1 ? 29 : 28;
    return count;
}

}  // namespace tempovex
