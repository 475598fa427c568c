#include "core/stdmil/stdmil_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace tempovex {
namespace {

TimeOutcome Result(const char* text) {
    return TimeResult{text};
}
// A refusal that keeps the fields names the one to mend.
TimeOutcome Refusal(const char* message, bool clears, std::string_view field = {}) {
    return TimeRefusal{.message = message, .clears = clears, .field = field};
}

const TimeOutcome kNegative = Refusal("No Negative Values", true);
const TimeOutcome kFraction = Refusal("No Fractions Here", true);

std::string Shown(const TimeOutcome& outcome) {
    if (const auto* result = std::get_if<TimeResult>(&outcome)) return "\"" + result->text + "\"";
    const auto& refusal = std::get<TimeRefusal>(outcome);
    return refusal.message + (refusal.clears ? " (clears)" : " (keeps ") +
           std::string(refusal.field) + (refusal.clears ? "" : ")");
}

struct StandardCase {
    const char* hour;
    const char* minute;
    Meridiem meridiem;
    const char* separator;
    TimeOutcome expected;
};

TEST(StandardToMilitary, ConvertsOrRefusesInTheOrderOfItsChecks) {
    const TimeOutcome hours = Refusal("Hours Run From 1 To 12", false, "Text1");
    const TimeOutcome minutes = Refusal("Minutes Run From 0 To 59", false, "Text2");
    const TimeOutcome select = Refusal("Select AM Or PM", false, "Option1");
    const StandardCase cases[] = {
        {"12", "00", Meridiem::AM, ".", Result("0000")},
        {"12", "30", Meridiem::AM, ".", Result("0030")},
        {"9", "05", Meridiem::AM, ".", Result("0905")},
        {"9", "5", Meridiem::AM, ".", Result("0905")},
        // No minutes at all is the full hour.
        {"1", "", Meridiem::AM, ".", Result("0100")},
        {"1", "  ", Meridiem::AM, ".", Result("0100")},
        {"11", "59", Meridiem::AM, ".", Result("1159")},
        {"12", "00", Meridiem::PM, ".", Result("1200")},
        {"12", "59", Meridiem::PM, ".", Result("1259")},
        {"1", "0", Meridiem::PM, ".", Result("1300")},
        {"3", "45", Meridiem::PM, ".", Result("1545")},
        {"11", "59", Meridiem::PM, ".", Result("2359")},
        // Blanks around the digits are allowed; leading zeros are digits.
        {" 7", "30 ", Meridiem::AM, ".", Result("0730")},
        {"\t12\n", " 0 ", Meridiem::PM, ".", Result("1200")},
        {"012", "005", Meridiem::AM, ".", Result("0005")},
        // Negative values first, then fractions, both before the ranges and
        // before the AM/PM choice. A "-" is negative even before a zero, and
        // a decimal point is a fraction even when a zero follows it.
        {"-1", "0", Meridiem::AM, ".", kNegative},
        {"1", "-1", Meridiem::PM, ".", kNegative},
        {" -1", "0", Meridiem::PM, ".", kNegative},
        {"-0", "0", Meridiem::PM, ".", kNegative},
        {"12", "-0", Meridiem::AM, ".", kNegative},
        {"-0.5", "", Meridiem::AM, ".", kNegative},
        {"1.5", "-1", Meridiem::AM, ".", kNegative},
        {"abc", "-1", Meridiem::AM, ".", kNegative},
        {"-1", "99", Meridiem::None, ".", kNegative},
        {"1.5", "0", Meridiem::AM, ".", kFraction},
        {"1", ".5", Meridiem::PM, ".", kFraction},
        {"1.", "0", Meridiem::PM, ".", kFraction},
        {"1", "0.0", Meridiem::PM, ".", kFraction},
        {"abc", "1.5", Meridiem::PM, ".", kFraction},
        {"13.5", "99", Meridiem::None, ".", kFraction},
        // The locale's separator is a decimal point too; elsewhere it is
        // just another character.
        {"1,5", "0", Meridiem::AM, ",", kFraction},
        {"1", "5\xD9\xAB", Meridiem::AM, "\xD9\xAB", kFraction},
        {"1,5", "0", Meridiem::AM, ".", hours},
        {"12", "0\xD9\xAB", Meridiem::AM, ".", minutes},
        // Then the hour's range, the minutes' range and the choice.
        {"", "", Meridiem::AM, ".", hours},
        {"0", "0", Meridiem::PM, ".", hours},
        {"13", "0", Meridiem::AM, ".", hours},
        {"13", "60", Meridiem::None, ".", hours},
        {"12", "60", Meridiem::AM, ".", minutes},
        {"1", "99", Meridiem::None, ".", minutes},
        {"12", "59", Meridiem::None, ".", select},
        // Anything but digits is refused with the field's range: no number
        // is read off the front of a text any more.
        {"abc", "0", Meridiem::AM, ".", hours},
        {"7x", "30x", Meridiem::AM, ".", hours},
        {"7", "30x", Meridiem::AM, ".", minutes},
        {" 7", "3 0", Meridiem::AM, ".", minutes},
        {"1 2", "0", Meridiem::AM, ".", hours},
        {"&HB", "&O7", Meridiem::PM, ".", hours},
        {"11", "&O7", Meridiem::PM, ".", minutes},
        {"1e1", "0", Meridiem::PM, ".", hours},
        {"+1", "0", Meridiem::PM, ".", hours},
        {"1", "+5", Meridiem::PM, ".", minutes},
        {"1-", "0", Meridiem::PM, ".", hours},
        {"\xD9\xA1", "0", Meridiem::PM, ".", hours},  // an Arabic-Indic one
        // Beyond any integer: refused, never converted.
        {"99999999999999999999", "0", Meridiem::AM, ".", hours},
        {"1", "99999999999999999999", Meridiem::AM, ".", minutes},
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
    // A time past 2359 keeps the field for mending; a text that is no time
    // at all is cleared.
    const TimeOutcome range = Refusal("Enter A Time From 0000 To 2359", false, "Text4");
    const TimeOutcome notATime = Refusal("Enter A Time From 0000 To 2359", true);
    const MilitaryCase cases[] = {
        {"0000", ".", Result("12:00 AM")},
        {"0059", ".", Result("12:59 AM")},
        {"0100", ".", Result("1:00 AM")},
        {"0905", ".", Result("9:05 AM")},
        {"0930", ".", Result("9:30 AM")},
        {"1159", ".", Result("11:59 AM")},
        {"1200", ".", Result("12:00 PM")},
        {"1259", ".", Result("12:59 PM")},
        {"1300", ".", Result("1:00 PM")},
        {"1545", ".", Result("3:45 PM")},
        {"2359", ".", Result("11:59 PM")},
        // With a colon, and the hour in one digit or two.
        {"12:30", ".", Result("12:30 PM")},
        {"9:05", ".", Result("9:05 AM")},
        {"09:05", ".", Result("9:05 AM")},
        {"0:00", ".", Result("12:00 AM")},
        {"00:00", ".", Result("12:00 AM")},
        {"23:59", ".", Result("11:59 PM")},
        // Three digits: an hour before ten without its zero.
        {"930", ".", Result("9:30 AM")},
        {"905", ".", Result("9:05 AM")},
        {"000", ".", Result("12:00 AM")},
        {"100", ".", Result("1:00 AM")},
        {"959", ".", Result("9:59 AM")},
        {" 930", ".", Result("9:30 AM")},
        // Blanks around the time are allowed.
        {" 0930", ".", Result("9:30 AM")},
        {"1545 ", ".", Result("3:45 PM")},
        {"\t12:30\n", ".", Result("12:30 PM")},
        // A "-" first, then a decimal point anywhere, then the time's shape.
        {"-1", ".", kNegative},
        {"-0", ".", kNegative},
        {" -12:30", ".", kNegative},
        {"-0.5", ".", kNegative},
        {"-2400", ".", kNegative},
        {"-1e999", ".", kNegative},
        {"-abc", ".", kNegative},
        {"9.5", ".", kFraction},
        {"2400.5", ".", kFraction},
        {"12.30", ".", kFraction},
        {"12:30.5", ".", kFraction},
        {"9,5", ",", kFraction},
        {"12,3", ",", kFraction},
        {"12\xD9\xAB"
         "30",
         "\xD9\xAB", kFraction},
        // Past 2359, or minutes past 59.
        {"2400", ".", range},
        {"1260", ".", range},
        {"2360", ".", range},
        {"9999", ".", range},
        {"24:00", ".", range},
        {"12:60", ".", range},
        {"9:60", ".", range},
        {"99:99", ".", range},
        {"960", ".", range},
        {"099", ".", range},
        // Anything else is no time: too few digits or too many, letters,
        // other ways of writing a number, blanks inside, nothing at all.
        {"", ".", notATime},
        {"   ", ".", notATime},
        {"0", ".", notATime},
        {"60", ".", notATime},
        {"99", ".", notATime},
        {"9 30", ".", notATime},
        {"12345", ".", notATime},
        {"12:3", ".", notATime},
        {"1:230", ".", notATime},
        {"123:0", ".", notATime},
        {":30", ".", notATime},
        {"12:", ".", notATime},
        {"1:2:3", ".", notATime},
        {"12::3", ".", notATime},
        {"12 30", ".", notATime},
        {"abc", ".", notATime},
        {"abcd", ".", notATime},
        {"&H3A2", ".", notATime},
        {"9e2", ".", notATime},
        {"1e999", ".", notATime},
        {"1e300", ".", notATime},
        {"+1230", ".", notATime},
        {"12-30", ".", notATime},
        {"9,5", ".", notATime},
        {"12,3", ".", notATime},
        {"12\xD9\xAB"
         "30",
         ".", notATime},
        {"\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA0", ".", notATime},  // Arabic-Indic digits
    };
    for (const MilitaryCase& c : cases) {
        const TimeOutcome got = MilitaryToStandard(c.text, c.separator);
        EXPECT_EQ(got, c.expected)
            << "text \"" << c.text << "\", separator \"" << c.separator << "\": got " << Shown(got)
            << ", expected " << Shown(c.expected);
    }
}

// Every minute of the day goes to the 12-hour clock and back to the digits
// typed, and the military time reads the same with a colon. The 12-hour
// text is checked against the standard library's own 12-hour clock, so the
// rule is not measured against itself.
TEST(StandardMilitary, EveryMinuteOfTheDayComesBackAsTyped) {
    using namespace std::chrono;
    std::set<std::string> standardTexts;
    for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
        const hh_mm_ss<minutes> clock{minutes{minuteOfDay}};
        const int hour = static_cast<int>(clock.hours().count());
        const int minute = static_cast<int>(clock.minutes().count());
        char military[8];
        std::snprintf(military, sizeof military, "%02d%02d", hour, minute);
        char paddedColon[8];
        std::snprintf(paddedColon, sizeof paddedColon, "%02d:%02d", hour, minute);
        char shortColon[8];
        std::snprintf(shortColon, sizeof shortColon, "%d:%02d", hour, minute);
        // Three digits where the hour has one.
        char shortDigits[8];
        std::snprintf(shortDigits, sizeof shortDigits, "%d%02d", hour, minute);
        const char* meridiemText = is_am(clock.hours()) ? "AM" : "PM";
        const std::string hourText = std::to_string(make12(clock.hours()).count());
        char minuteText[4];
        std::snprintf(minuteText, sizeof minuteText, "%02d", minute);
        const std::string expectedStandard = hourText + ":" + minuteText + " " + meridiemText;

        const TimeOutcome expected{TimeResult{expectedStandard}};
        ASSERT_EQ(MilitaryToStandard(military), expected) << military;
        ASSERT_EQ(MilitaryToStandard(paddedColon), expected) << paddedColon;
        ASSERT_EQ(MilitaryToStandard(shortColon), expected) << shortColon;
        if (hour < 10) {
            ASSERT_EQ(MilitaryToStandard(shortDigits), expected) << shortDigits;
        }
        ASSERT_LE(expectedStandard.size(), kStandardResultLength) << military;
        ASSERT_LE(std::string_view(paddedColon).size(), kMilitaryInputLength) << paddedColon;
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
