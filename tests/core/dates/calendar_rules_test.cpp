#include "core/dates/calendar_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tempovex {
namespace {

TEST(LeapYearCheck, FollowsTheGregorianRuleForEverySixteenBitYear) {
    struct Row {
        std::int16_t year;
        std::int16_t leap;
    };
    const Row rows[] = {
        {2000, 1},  {1600, 1},  {2004, 1},   {0, 1},      {-4, 1},   {-400, 1}, {2400, 1},
        {1900, 0},  {2100, 0},  {1999, 0},   {1, 0},      {3000, 0}, {-100, 0}, {-1, 0},
        {32767, 0}, {32764, 1}, {-32768, 1}, {-32767, 0}, {1700, 0}, {1584, 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(LeapYearCheck(row.year), row.leap) << "year " << row.year;
    }
}

TEST(Limits, GivesTheDaysOfEachMonth) {
    struct Row {
        const char* month;
        std::int16_t year;
        std::int16_t days;
    };
    const Row rows[] = {
        {"January", 1999, 31},
        {"February", 2000, 29},
        {"February", 1900, 28},
        {"February", 2004, 29},
        {"February", 2001, 28},
        {"February", 0, 29},
        {"March", 2001, 31},
        {"April", 2000, 30},
        {"May", 1, 31},
        {"June", 3000, 30},
        {"July", 1583, 31},
        {"August", -5, 31},
        {"September", 1752, 30},
        {"October", 1582, 31},
        {"November", 2024, 30},
        {"December", 2000, 31},
        {"December", 1900, 31},
        // Anything that is not one of the exact names counts as a 31-day
        // month, without a leap-year test.
        {"february", 2001, 31},
        {"february", 2000, 31},
        {"", 1900, 31},
        {"FEBRUARY", 2004, 31},
        {"April ", 2000, 31},
        {"Feb", 2001, 31},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Limits(row.month, row.year), row.days) << '"' << row.month << "\" " << row.year;
    }
}

}  // namespace
}  // namespace tempovex
