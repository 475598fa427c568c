// Fuzz target for the Standard\Military Time Converter, both ways.
//
// Input: one byte choosing the decimal separator, AM, PM or neither, and
// whether the texts are first cut to the characters their fields hold (2, 2
// and 5), then the hour text and the minutes text (a length byte each) and
// the military text (the rest). Each outcome is judged against the refusals
// in their order, with the shapes of the texts told apart by regular
// expressions and the clock as std::chrono keeps it, and every time
// converted one way is converted back.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/numbers.h"
#include "core/stdmil/stdmil_rules.h"
#include "fuzz/fuzz_check.h"

namespace {

using tempovex::Meridiem;
using tempovex::TimeOutcome;
using tempovex::TimeRefusal;
using tempovex::TimeResult;
using tempovex::fuzz::FieldUnits;
using tempovex::fuzz::Shown;

using tempovex::fuzz::kSeparators;
constexpr Meridiem kMeridiems[] = {Meridiem::None, Meridiem::AM, Meridiem::PM};
constexpr const char* kMeridiemNames[] = {"none", "AM", "PM"};

// Longest texts read apart from the field lengths.
constexpr std::size_t kLongestHourText = 24;

// What the converter reads. The blanks are those the number fields have
// always let stand around a value.
const std::regex kLeadingMinus("[ \t\n]*-");
// A standard field: digits, or nothing at all, between blanks.
const std::regex kStandardField("[ \t\n]*([0-9]*)[ \t\n]*");
// A military time: "HHMM", "HMM", "H:MM" or "HH:MM" between blanks.
const std::regex kMilitaryField(
    "[ \t\n]*(?:([0-9]{1,2})([0-9]{2})|([0-9]{1,2}):([0-9]{2}))[ \t\n]*");

bool LeadingMinus(const std::string& text) {
    return std::regex_search(text, kLeadingMinus, std::regex_constants::match_continuous);
}

bool HasDecimalPoint(std::string_view text, std::string_view sep) {
    return text.find('.') != std::string_view::npos || text.find(sep) != std::string_view::npos;
}

// The value of a run of digits as far as a clock cares: 100 stands for
// anything above two digits, beyond every range.
int ClockValue(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (digits.size() - first > 2) return 100;
    return std::stoi(digits.substr(first));
}

std::string Expected(const TimeRefusal& refusal) {
    return Shown(refusal.message) + (refusal.clears ? " (clears)" : " (keeps)");
}

void CheckRefusal(const TimeOutcome& outcome, const TimeRefusal& expected,
                  const std::string& context) {
    const auto* got = std::get_if<TimeRefusal>(&outcome);
    FUZZ_CHECK(got, context + " was converted, not refused with " + Expected(expected));
    FUZZ_CHECK(*got == expected,
               context + " refused with " + Expected(*got) + ", not " + Expected(expected));
}

const std::string& ResultText(const TimeOutcome& outcome, const std::string& context) {
    const auto* result = std::get_if<TimeResult>(&outcome);
    FUZZ_CHECK(result, context + " refused with " + Expected(std::get<TimeRefusal>(outcome)));
    return result->text;
}

// The military form of a time of day: hours and minutes, two digits each.
std::string MilitaryText(std::chrono::minutes sinceMidnight) {
    const std::chrono::hh_mm_ss<std::chrono::minutes> time{sinceMidnight};
    char text[8];
    std::snprintf(text, sizeof text, "%02d%02d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()));
    return text;
}

// The standard form: the hour of the 12-hour clock, two digits of minutes
// and the half of the day.
std::string StandardText(std::chrono::minutes sinceMidnight) {
    const std::chrono::hh_mm_ss<std::chrono::minutes> time{sinceMidnight};
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d %s",
                  static_cast<int>(std::chrono::make12(time.hours()).count()),
                  static_cast<int>(time.minutes().count()),
                  std::chrono::is_am(time.hours()) ? "AM" : "PM");
    return text;
}

void CheckStandardToMilitary(const std::string& hourText, const std::string& minuteText,
                             std::size_t meridiemIndex, std::string_view sep) {
    const Meridiem meridiem = kMeridiems[meridiemIndex];
    const auto outcome = tempovex::StandardToMilitary(hourText, minuteText, meridiem, sep);
    const std::string context = "standard " + Shown(hourText) + " " + Shown(minuteText) + " " +
                                kMeridiemNames[meridiemIndex] + " separator " + Shown(sep);

    if (LeadingMinus(hourText) || LeadingMinus(minuteText)) {
        return CheckRefusal(outcome, {"No Negative Values", true}, context);
    }
    if (HasDecimalPoint(hourText, sep) || HasDecimalPoint(minuteText, sep)) {
        return CheckRefusal(outcome, {"No Fractions Here", true}, context);
    }
    std::smatch hourDigits;
    const bool hourRead =
        std::regex_match(hourText, hourDigits, kStandardField) && hourDigits[1].length() > 0;
    const int h = hourRead ? ClockValue(hourDigits[1]) : 0;
    if (!hourRead || h < 1 || h > 12) {
        return CheckRefusal(outcome, {.message = "Hours Run From 1 To 12", .field = "Text1"},
                            context);
    }
    // Empty minutes are the full hour.
    std::smatch minuteDigits;
    const bool minutesRead = std::regex_match(minuteText, minuteDigits, kStandardField);
    const int m = minutesRead ? ClockValue(minuteDigits[1]) : 0;
    if (!minutesRead || m > 59) {
        return CheckRefusal(outcome, {.message = "Minutes Run From 0 To 59", .field = "Text2"},
                            context);
    }
    if (meridiem == Meridiem::None) {
        return CheckRefusal(outcome, {.message = "Select AM Or PM", .field = "Option1"}, context);
    }

    const std::string& text = ResultText(outcome, context);
    const std::string shown = context + " gave " + Shown(text);
    FUZZ_CHECK_RESULT_TEXT(text, tempovex::kMilitaryResultLength, sep, shown);
    const auto hour24 = std::chrono::make24(std::chrono::hours(h), meridiem == Meridiem::PM);
    const auto time = hour24 + std::chrono::minutes(m);
    FUZZ_CHECK(text == MilitaryText(time), shown + ", not " + Shown(MilitaryText(time)));

    // And back to the time typed.
    const auto back = tempovex::MilitaryToStandard(text, sep);
    const std::string& backText = ResultText(back, shown + " converted back");
    FUZZ_CHECK(backText == StandardText(time), shown + " converted back to " + Shown(backText) +
                                                   ", not " + Shown(StandardText(time)));
}

void CheckMilitaryToStandard(const std::string& militaryText, std::string_view sep) {
    const auto outcome = tempovex::MilitaryToStandard(militaryText, sep);
    const std::string context = "military " + Shown(militaryText) + " separator " + Shown(sep);

    if (LeadingMinus(militaryText)) {
        return CheckRefusal(outcome, {"No Negative Values", true}, context);
    }
    if (HasDecimalPoint(militaryText, sep)) {
        return CheckRefusal(outcome, {"No Fractions Here", true}, context);
    }
    std::smatch parts;
    if (!std::regex_match(militaryText, parts, kMilitaryField)) {
        return CheckRefusal(outcome, {"Enter A Time From 0000 To 2359", true}, context);
    }
    const bool withColon = parts[3].matched;
    const std::string hourDigits = withColon ? parts[3] : parts[1];
    const std::string minuteDigits = withColon ? parts[4] : parts[2];
    const int h = ClockValue(hourDigits);
    const int m = ClockValue(minuteDigits);
    if (h > 23 || m > 59) {
        return CheckRefusal(
            outcome, {.message = "Enter A Time From 0000 To 2359", .field = "Text4"}, context);
    }

    const auto time = std::chrono::hours(h) + std::chrono::minutes(m);
    const std::string& text = ResultText(outcome, context);
    const std::string shown = context + " gave " + Shown(text);
    const auto units = FieldUnits(text);
    FUZZ_CHECK(units && *units <= tempovex::kStandardResultLength, shown + ": does not fit");
    FUZZ_CHECK(text == StandardText(time), shown + ", not " + Shown(StandardText(time)));

    // Read the result the way a user types it into the other frame: the
    // hour, the minutes and the half of the day, and convert it back.
    const std::size_t colon = text.find(':');
    const std::size_t blank = text.find(' ');
    FUZZ_CHECK(colon != std::string::npos && blank != std::string::npos && colon < blank,
               shown + ": not hour, colon, minutes, blank, AM or PM");
    const std::string hour = text.substr(0, colon);
    const std::string minutes = text.substr(colon + 1, blank - colon - 1);
    const std::string half = text.substr(blank + 1);
    FUZZ_CHECK(hour.size() <= tempovex::kStandardHourLength &&
                   minutes.size() <= tempovex::kStandardMinuteLength &&
                   (half == "AM" || half == "PM"),
               shown + ": parts do not fit the standard fields");
    const auto back = tempovex::StandardToMilitary(hour, minutes,
                                                   half == "PM" ? Meridiem::PM : Meridiem::AM, sep);
    const std::string& backText = ResultText(back, shown + " converted back");
    FUZZ_CHECK(backText == MilitaryText(time), shown + " converted back to " + Shown(backText) +
                                                   ", not " + Shown(MilitaryText(time)));
    // The digits typed, whatever the blanks and the colon, the hour in two.
    const std::string typed = (hourDigits.size() == 1 ? "0" : "") + hourDigits + minuteDigits;
    FUZZ_CHECK(backText == typed, shown + " came back as " + Shown(backText));
    // And the other way of writing it reads the same.
    const std::string other = withColon ? typed : hourDigits + ":" + minuteDigits;
    const auto again = tempovex::MilitaryToStandard(other, sep);
    FUZZ_CHECK(ResultText(again, shown + ", as " + Shown(other)) == text,
               shown + ", but " + Shown(other) + " gave " + Shown(ResultText(again, shown)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    const std::uint8_t choice = bytes.Byte();
    const std::string_view sep = kSeparators[choice % 3];
    const std::size_t meridiemIndex = (choice / 3) % 3;
    const bool asTyped = (choice / 9) % 2 == 1;
    std::string hourText(bytes.Text(kLongestHourText));
    std::string minuteText(bytes.Text(kLongestHourText));
    std::string militaryText(bytes.Rest());
    if (asTyped) {
        hourText = tempovex::CutToLength(hourText, tempovex::kStandardHourLength);
        minuteText = tempovex::CutToLength(minuteText, tempovex::kStandardMinuteLength);
        militaryText = tempovex::CutToLength(militaryText, tempovex::kMilitaryInputLength);
    }

    CheckStandardToMilitary(hourText, minuteText, meridiemIndex, sep);
    CheckMilitaryToStandard(militaryText, sep);
    return 0;
}
