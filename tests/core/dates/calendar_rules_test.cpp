#include "core/dates/calendar_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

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
        int month;
        std::int16_t year;
        std::int16_t days;
    };
    // The months by their numbers only: no name goes in, so the list's
    // words, in whatever language, cannot change a length.
    const Row rows[] = {
        {1, 1999, 31},
        {2, 2000, 29},
        {2, 1900, 28},
        {2, 2004, 29},
        {2, 2001, 28},
        {2, 0, 29},
        {3, 2001, 31},
        {4, 2000, 30},
        {5, 1, 31},
        {6, 3000, 30},
        {7, 1583, 31},
        {8, -5, 31},
        {9, 1752, 30},
        {10, 1582, 31},
        {11, 2024, 30},
        {12, 2000, 31},
        {12, 1900, 31},
        // Anything that is not a month's number counts as a 31-day month,
        // without a leap-year test.
        {0, 2001, 31},
        {0, 2000, 31},
        {13, 1900, 31},
        {-2, 2001, 31},
        {14, 2001, 31},
        {102, 2001, 31},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Limits(row.month, row.year), row.days)
            << "month " << row.month << " " << row.year;
    }
}

}  // namespace
}  // namespace tempovex
