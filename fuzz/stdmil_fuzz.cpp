// Fuzz target for the Standard\Military Time Converter, both ways.
//
// Input: one byte choosing the decimal separator, AM, PM or neither, and
// whether the texts are first cut to the characters their fields hold (2, 2
// and 4), then the hour text and the minutes text (a length byte each) and
// the military text (the rest). Each outcome is judged against the refusals
// in their order and against the clock as std::chrono keeps it, and every
// time converted one way is converted back.

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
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

void CheckStandardToMilitary(std::string_view hourText, std::string_view minuteText,
                             std::size_t meridiemIndex, std::string_view sep) {
    const Meridiem meridiem = kMeridiems[meridiemIndex];
    const auto outcome = tempovex::StandardToMilitary(hourText, minuteText, meridiem, sep);
    const double h = tempovex::FieldValue(hourText, sep);
    const double m = tempovex::FieldValue(minuteText, sep);
    const std::string context = "standard " + Shown(hourText) + " " + Shown(minuteText) + " " +
                                kMeridiemNames[meridiemIndex] + " separator " + Shown(sep) +
                                " values " + Shown(h) + " " + Shown(m);

    if (h < 0 || m < 0) return CheckRefusal(outcome, {"No Negative Values", true}, context);
    if (std::floor(h) != h || std::floor(m) != m) {
        return CheckRefusal(outcome, {"No Fractions Here", true}, context);
    }
    if (h < 1 || h > 12) return CheckRefusal(outcome, {"Hours Run From 1 To 12", false}, context);
    if (m > 59) return CheckRefusal(outcome, {"Minutes Run From 0 To 59", false}, context);
    if (meridiem == Meridiem::None) {
        return CheckRefusal(outcome, {"Select AM Or PM", false}, context);
    }

    const std::string& text = ResultText(outcome, context);
    const std::string shown = context + " gave " + Shown(text);
    FUZZ_CHECK_RESULT_TEXT(text, tempovex::kMilitaryResultLength, sep, shown);
    const auto hour24 =
        std::chrono::make24(std::chrono::hours(static_cast<int>(h)), meridiem == Meridiem::PM);
    const auto time = hour24 + std::chrono::minutes(static_cast<int>(m));
    FUZZ_CHECK(text == MilitaryText(time), shown + ", not " + Shown(MilitaryText(time)));

    // And back to the time typed.
    const auto back = tempovex::MilitaryToStandard(text, sep);
    const std::string& backText = ResultText(back, shown + " converted back");
    FUZZ_CHECK(backText == StandardText(time), shown + " converted back to " + Shown(backText) +
                                                   ", not " + Shown(StandardText(time)));
}

void CheckMilitaryToStandard(std::string_view militaryText, std::string_view sep) {
    const auto outcome = tempovex::MilitaryToStandard(militaryText, sep);
    const double v = tempovex::FieldValue(militaryText, sep);
    const std::string context =
        "military " + Shown(militaryText) + " separator " + Shown(sep) + " value " + Shown(v);

    if (v < 0) return CheckRefusal(outcome, {"No Negative Values", true}, context);
    if (std::floor(v) != v) return CheckRefusal(outcome, {"No Fractions Here", true}, context);
    // Whole and from 0 on: beyond 2359 the value may not fit an int.
    if (v > 2359 || v - 100 * std::floor(v / 100) > 59) {
        return CheckRefusal(outcome, {"Enter A Time From 0000 To 2359", false}, context);
    }

    const int value = static_cast<int>(v);
    const auto time = std::chrono::hours(value / 100) + std::chrono::minutes(value % 100);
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
    // The value typed, whatever its leading zeros or blanks.
    FUZZ_CHECK(tempovex::FieldValue(backText, sep) == v, shown + " came back as another value");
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
