#include "core/stdmil/stdmil_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>

namespace tempovex {
namespace {

TimeOutcome Result(const char* text) {
    return TimeResult{text};
}
TimeOutcome Refusal(const char* message, bool clears) {
    return TimeRefusal{message, clears};
}

const TimeOutcome kNegative = Refusal("No Negative Values", true);
const TimeOutcome kFraction = Refusal("No Fractions Here", true);

std::string Shown(const TimeOutcome& outcome) {
    if (const auto* result = std::get_if<TimeResult>(&outcome)) return "\"" + result->text + "\"";
    const auto& refusal = std::get<TimeRefusal>(outcome);
    return refusal.message + (refusal.clears ? " (clears)" : " (keeps)");
}

struct StandardCase {
    const char* hour;
    const char* minute;
    Meridiem meridiem;
    const char* separator;
    TimeOutcome expected;
};

TEST(StandardToMilitary, ConvertsOrRefusesInTheOrderOfItsChecks) {
    const TimeOutcome hours = Refusal("Hours Run From 1 To 12", false);
    const TimeOutcome minutes = Refusal("Minutes Run From 0 To 59", false);
    const TimeOutcome select = Refusal("Select AM Or PM", false);
    const StandardCase cases[] = {
        {"12", "00", Meridiem::AM, ".", Result("0000")},
        {"12", "30", Meridiem::AM, ".", Result("0030")},
        {"9", "05", Meridiem::AM, ".", Result("0905")},
        {"9", "5", Meridiem::AM, ".", Result("0905")},
        {"1", "", Meridiem::AM, ".", Result("0100")},
        {"11", "59", Meridiem::AM, ".", Result("1159")},
        {"12", "00", Meridiem::PM, ".", Result("1200")},
        {"12", "59", Meridiem::PM, ".", Result("1259")},
        {"1", "0", Meridiem::PM, ".", Result("1300")},
        {"3", "45", Meridiem::PM, ".", Result("1545")},
        {"11", "59", Meridiem::PM, ".", Result("2359")},
        // The field-value rule reads the fields.
        {" 7", "3 0", Meridiem::AM, ".", Result("0730")},
        {"7x", "30x", Meridiem::AM, ".", Result("0730")},
        {"&HB", "&O7", Meridiem::PM, ".", Result("2307")},
        {"1e1", "0", Meridiem::PM, ".", Result("2200")},
        {"12", "-0", Meridiem::AM, ".", Result("0000")},
        {"1,5", "0", Meridiem::AM, ".", Result("0100")},
        {"1,5", "0", Meridiem::AM, ",", kFraction},
        // Negative values first, then fractions, both before the ranges and
        // before the AM/PM choice.
        {"-1", "0", Meridiem::AM, ".", kNegative},
        {"1", "-1", Meridiem::PM, ".", kNegative},
        {"-0.5", "", Meridiem::AM, ".", kNegative},
        {"1.5", "-1", Meridiem::AM, ".", kNegative},
        {"-1", "99", Meridiem::None, ".", kNegative},
        {"1.5", "0", Meridiem::AM, ".", kFraction},
        {"1", ".5", Meridiem::PM, ".", kFraction},
        {"13.5", "99", Meridiem::None, ".", kFraction},
        // Then the hour's range, the minutes' range and the choice.
        {"", "", Meridiem::AM, ".", hours},
        {"abc", "0", Meridiem::AM, ".", hours},
        {"0", "0", Meridiem::PM, ".", hours},
        {"-0", "0", Meridiem::PM, ".", hours},
        {"13", "0", Meridiem::AM, ".", hours},
        {"13", "60", Meridiem::None, ".", hours},
        {"12", "60", Meridiem::AM, ".", minutes},
        {"1", "99", Meridiem::None, ".", minutes},
        {"12", "59", Meridiem::None, ".", select},
        // Beyond the double range: refused, never converted to an integer.
        {"1e999", "0", Meridiem::AM, ".", hours},
        {"1", "1e999", Meridiem::AM, ".", minutes},
        {"-1e999", "0", Meridiem::AM, ".", kNegative},
        {"1e20", "1e20", Meridiem::PM, ".", hours},
    };
    for (const StandardCase& c : cases) {
        const TimeOutcome got = StandardToMilitary(c.hour, c.minute, c.meridiem, c.separator);
        EXPECT_EQ(got, c.expected)
            << "hour \"" << c.hour << "\", minutes \"" << c.minute << "\", meridiem "
            << static_cast<int>(c.meridiem) << ", separator \"" << c.separator << "\": got "
            << Shown(got) << ", expected " << Shown(c.expected);
    }
}

struct MilitaryCase {
    const char* text;
    const char* separator;
    TimeOutcome expected;
};

TEST(MilitaryToStandard, ConvertsOrRefusesInTheOrderOfItsChecks) {
    const TimeOutcome range = Refusal("Enter A Time From 0000 To 2359", false);
    const MilitaryCase cases[] = {
        {"0", ".", Result("12:00 AM")},
        {"0000", ".", Result("12:00 AM")},
        {"0059", ".", Result("12:59 AM")},
        {"100", ".", Result("1:00 AM")},
        {"905", ".", Result("9:05 AM")},
        {"0930", ".", Result("9:30 AM")},
        {"930", ".", Result("9:30 AM")},
        {" 930", ".", Result("9:30 AM")},
        {"1159", ".", Result("11:59 AM")},
        {"1200", ".", Result("12:00 PM")},
        {"1259", ".", Result("12:59 PM")},
        {"1300", ".", Result("1:00 PM")},
        {"1545", ".", Result("3:45 PM")},
        {"2359", ".", Result("11:59 PM")},
        // An empty field, or one that begins with no number, reads as 0.
        {"", ".", Result("12:00 AM")},
        {"abc", ".", Result("12:00 AM")},
        {"-0", ".", Result("12:00 AM")},
        {"&H3A2", ".", Result("9:30 AM")},
        {"9e2", ".", Result("9:00 AM")},
        {"9,5", ".", Result("12:09 AM")},
        {"9,5", ",", kFraction},
        {"-1", ".", kNegative},
        {"-0.5", ".", kNegative},
        {"-2400", ".", kNegative},
        {"9.5", ".", kFraction},
        {"2400.5", ".", kFraction},
        {"2400", ".", range},
        {"1260", ".", range},
        {"60", ".", range},
        {"2360", ".", range},
        {"9999", ".", range},
        {"1e999", ".", range},
        {"-1e999", ".", kNegative},
        {"1e300", ".", range},
    };
    for (const MilitaryCase& c : cases) {
        const TimeOutcome got = MilitaryToStandard(c.text, c.separator);
        EXPECT_EQ(got, c.expected)
            << "text \"" << c.text << "\", separator \"" << c.separator << "\": got " << Shown(got)
            << ", expected " << Shown(c.expected);
    }
}

// Every minute of the day goes to the 12-hour clock and back to the digits
// typed. The 12-hour text is checked against the standard library's own
// 12-hour clock, so the rule is not measured against itself.
TEST(StandardMilitary, EveryMinuteOfTheDayComesBackAsTyped) {
    using namespace std::chrono;
    std::set<std::string> standardTexts;
    for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
        const hh_mm_ss<minutes> clock{minutes{minuteOfDay}};
        char military[8];
        std::snprintf(military, sizeof military, "%02d%02d",
                      static_cast<int>(clock.hours().count()),
                      static_cast<int>(clock.minutes().count()));
        const char* meridiemText = is_am(clock.hours()) ? "AM" : "PM";
        const std::string hourText = std::to_string(make12(clock.hours()).count());
        char minuteText[4];
        std::snprintf(minuteText, sizeof minuteText, "%02d",
                      static_cast<int>(clock.minutes().count()));
        const std::string expectedStandard = hourText + ":" + minuteText + " " + meridiemText;

        const TimeOutcome standard = MilitaryToStandard(military);
        ASSERT_EQ(standard, TimeOutcome{TimeResult{expectedStandard}}) << military;
        ASSERT_LE(expectedStandard.size(), kStandardResultLength) << military;
        standardTexts.insert(expectedStandard);

        const Meridiem meridiem = is_am(clock.hours()) ? Meridiem::AM : Meridiem::PM;
        ASSERT_EQ(StandardToMilitary(hourText, minuteText, meridiem),
                  TimeOutcome{TimeResult{military}})
            << expectedStandard;
    }
    EXPECT_EQ(standardTexts.size(), 24u * 60u);
}

}  // namespace
}  // namespace tempovex
