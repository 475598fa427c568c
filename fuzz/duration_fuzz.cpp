// Fuzz target for the durations of a paste and of the Tape: ParseDuration,
// IsPlainNumber and ReadPaste on any text, and every form FormsOf writes for
// any total.
//
// Input: one byte choosing the decimal separator and what the rest is: a
// pasted text; eight bytes of a double total; or seven bytes of a whole
// number of ten-millionths of a second below the clock's limit, the totals
// a clock text holds exactly.
//
// Properties: nothing crashes and no field or form is a non-finite number;
// the fields of a duration are whole hours, whole minutes below 60 and
// seconds below 60 with at most seven decimals, adding up to its total; a
// plain number is never a duration; a paste fills a set with texts its
// fields hold whole, the same duration to within the seconds' last digit
// there; and every duration text written reads back to the same duration:
// the clock and days texts to the same fields and clock text, the decimal
// forms to within their last digit.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/duration/duration_forms.h"
#include "core/duration/duration_text.h"
#include "fuzz/fuzz_check.h"

namespace {

using tempovex::DurationFields;
using tempovex::DurationForms;
using tempovex::fuzz::Shown;

using tempovex::fuzz::kSeparators;

constexpr double kSecondsLimit = tempovex::kDurationHoursLimit * 3600;
constexpr std::uint64_t kUnitsLimit = 3600000000000000;  // the limit in ten-millionths

std::string Fields(const DurationFields& f) {
    return Shown(f.hours) + " " + Shown(f.minutes) + " " + Shown(f.seconds) + " total " +
           Shown(f.totalSeconds);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whole hours and minutes, seconds with at most seven decimals, all below
// their limits and adding up to the total.
void CheckFields(const DurationFields& f, std::string_view sep, const std::string& context) {
    const std::string detail = context + " fields " + Fields(f);
    FUZZ_CHECK(AllDigits(f.hours) && (f.hours == "0" || f.hours[0] != '0'), detail);
    FUZZ_CHECK(
        AllDigits(f.minutes) && f.minutes.size() <= 2 && (f.minutes == "0" || f.minutes[0] != '0'),
        detail);
    const std::size_t point = f.seconds.find(sep);
    const std::string_view whole = std::string_view(f.seconds).substr(0, point);
    FUZZ_CHECK(AllDigits(whole) && whole.size() <= 2 && (whole == "0" || whole[0] != '0'), detail);
    if (point != std::string::npos) {
        const std::string_view decimals = std::string_view(f.seconds).substr(point + sep.size());
        FUZZ_CHECK(AllDigits(decimals) && decimals.size() <= 7 && decimals.back() != '0', detail);
    }
    const double h = tempovex::FieldValue(f.hours, sep);
    const double m = tempovex::FieldValue(f.minutes, sep);
    const double s = tempovex::FieldValue(f.seconds, sep);
    FUZZ_CHECK(h < tempovex::kDurationHoursLimit && m < 60 && s < 60, detail);
    FUZZ_CHECK(std::isfinite(f.totalSeconds) && f.totalSeconds >= 0, detail);
    FUZZ_CHECK(std::fabs((3600 * h + 60 * m + s) - f.totalSeconds) <= 1e-7, detail);
}

// The set's fields hold 3, 3 and 8 characters, and at most 999 hours.
constexpr double kHoursHeld = 1000;

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// What a paste fills a set with fits its fields whole.
void CheckPasted(const DurationFields& f, std::string_view sep, const std::string& context) {
    CheckFields(f, sep, context + " pasted");
    FUZZ_CHECK(f.hours.size() <= 3 && Characters(f.seconds) <= 8,
               context + " pastes what its fields cut: " + Fields(f));
}

// A clock text reads back to the fields it shows and is written again the
// same from their total.
DurationFields CheckClock(const std::string& clock, std::string_view sep,
                          const std::string& context) {
    const std::optional<DurationFields> read = tempovex::ParseDuration(clock, sep);
    FUZZ_CHECK(read.has_value(), context + " clock " + Shown(clock) + " is no duration");
    CheckFields(*read, sep, context + " clock " + Shown(clock));
    const std::optional<std::string> again = tempovex::ClockText(read->totalSeconds, sep);
    FUZZ_CHECK(again == clock, context + " clock " + Shown(clock) + " reads as " + Fields(*read) +
                                   ", written again " + Shown(again.value_or("(none)")));
    // The fields are the clock's parts without their leading zeros.
    const std::size_t first = clock.find(':');
    const std::size_t second = clock.find(':', first + 1);
    const auto unpadded = [](std::string part) {
        if (part.size() > 1 && part[0] == '0' && AllDigits(part.substr(0, 2))) part.erase(0, 1);
        return part;
    };
    FUZZ_CHECK(read->hours == clock.substr(0, first) &&
                   read->minutes == unpadded(clock.substr(first + 1, second - first - 1)) &&
                   read->seconds == unpadded(clock.substr(second + 1)),
               context + " clock " + Shown(clock) + " reads as " + Fields(*read));
    return *read;
}

void CheckForms(double total, std::string_view sep) {
    const DurationForms forms = tempovex::FormsOf(total, sep);
    const std::string context = "total " + Shown(total) + " separator " + Shown(sep);
    if (!std::isfinite(total)) {
        FUZZ_CHECK(forms == DurationForms{}, context + " has forms");
        return;
    }
    // Every number a form holds is finite.
    for (const std::string* number :
         {&forms.hours, &forms.minutes, &forms.wholeSeconds, &forms.seconds}) {
        FUZZ_CHECK_RESULT_TEXT(*number, 22, sep, context + " form " + Shown(*number));
    }
    const bool inRange = total >= 0 && tempovex::RoundToPlaces(total, 7) < kSecondsLimit - 5e-8;
    if (forms.clock.empty()) {
        FUZZ_CHECK(!inRange, context + " has no clock text");
        FUZZ_CHECK(forms.days.empty(), context + " has days but no clock");
        return;
    }
    const DurationFields clock = CheckClock(forms.clock, sep, context);
    FUZZ_CHECK(std::fabs(clock.totalSeconds - total) <= 5.1e-8 + total * 1e-15,
               context + " clock " + Shown(forms.clock));

    FUZZ_CHECK(forms.days.empty() == (tempovex::FieldValue(clock.hours) < 24),
               context + " days " + Shown(forms.days) + " clock " + Shown(forms.clock));
    if (!forms.days.empty()) {
        const std::optional<DurationFields> days = tempovex::ParseDuration(forms.days, sep);
        FUZZ_CHECK(days == clock, context + " days " + Shown(forms.days) + " read as " +
                                      (days ? Fields(*days) : "nothing"));
    }

    struct Decimal {
        const std::string& text;
        std::string_view unit;
        double unitSeconds;
        int places;
    };
    const Decimal decimals[] = {
        {forms.hours, tempovex::kHoursUnit, 3600, 9},
        {forms.minutes, tempovex::kMinutesUnit, 60, 9},
        {forms.seconds, tempovex::kSecondsUnit, 1, 7},
        {forms.wholeSeconds, tempovex::kSecondsUnit, 1, 0},
    };
    for (const Decimal& d : decimals) {
        const std::string text = d.text + " " + std::string(d.unit);
        const std::optional<DurationFields> read = tempovex::ParseDuration(text, sep);
        const double shown = tempovex::FieldValue(d.text, sep) * d.unitSeconds;
        if (!read) {
            // Only a form that rounds up to the limit.
            FUZZ_CHECK(shown >= kSecondsLimit - 0.5, context + " " + Shown(text) + " unread");
            continue;
        }
        CheckFields(*read, sep, context + " " + Shown(text));
        const double bound =
            d.unitSeconds * 0.5 * std::pow(10.0, -d.places) + total * 1e-14 + 5.1e-8;
        FUZZ_CHECK(std::fabs(read->totalSeconds - total) <= bound,
                   context + " " + Shown(text) + " reads as " + Fields(*read));
    }
}

void CheckText(std::string_view text, std::string_view sep) {
    const std::string context = "text " + Shown(text) + " separator " + Shown(sep);
    const std::optional<DurationFields> fields = tempovex::ParseDuration(text, sep);
    const bool plain = tempovex::IsPlainNumber(text, sep);
    FUZZ_CHECK(!(plain && fields), context + " is a plain number and a duration");

    const tempovex::PasteOutcome paste = tempovex::ReadPaste(text, sep);
    const auto* pasted = std::get_if<DurationFields>(&paste);
    const auto* refusal = std::get_if<tempovex::Refusal>(&paste);
    const bool excess =
        refusal && refusal->message == tempovex::Text(tempovex::TextId::ExcessHours);
    if (pasted) CheckPasted(*pasted, sep, context);
    if (fields) {
        CheckFields(*fields, sep, context);
        // The same duration, its seconds rounded to what their field holds,
        // or more hours than the set holds.
        FUZZ_CHECK(pasted || excess, context + " pastes otherwise");
        if (pasted) {
            FUZZ_CHECK(std::fabs(pasted->totalSeconds - fields->totalSeconds) <=
                           5.1e-6 + fields->totalSeconds * 1e-15,
                       context + " pastes as " + Fields(*pasted));
        } else {
            FUZZ_CHECK(fields->totalSeconds >= kHoursHeld * 3600 - 5.1e-6,
                       context + " refused with " + Fields(*fields));
        }
        // The duration's own clock text reads back to the same fields.
        const std::optional<std::string> clock = tempovex::ClockText(fields->totalSeconds, sep);
        FUZZ_CHECK(clock.has_value(), context + " has no clock text");
        FUZZ_CHECK(CheckClock(*clock, sep, context) == *fields,
                   context + " clock " + Shown(*clock));
    } else if (plain) {
        FUZZ_CHECK(std::holds_alternative<tempovex::PasteAsTyped>(paste), context);
    } else if (refusal) {
        FUZZ_CHECK(!refusal->clears && (excess || refusal->message.starts_with(tempovex::Format(
                                                      tempovex::TextId::NotADuration, {""}))),
                   context + " refused with " + Shown(refusal->message));
    } else if (!pasted) {
        // Pasted as typed although neither: only a text of blanks. (A row
        // of the Tape pastes as its result.)
        FUZZ_CHECK(
            std::holds_alternative<tempovex::PasteAsTyped>(paste) &&
                text.find_first_not_of(" \t\r\n\xC2\xA0\xE2\x80\xAF\xE3") == std::string_view::npos,
            context + " pastes as typed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tempovex::fuzz::Bytes bytes(data, size);
    const std::uint8_t choice = bytes.Byte();
    const std::string_view sep = kSeparators[choice % 3];
    switch ((choice / 3) % 4) {
        case 0:
            CheckForms(bytes.RawDouble(), sep);
            break;
        case 1: {
            std::uint64_t units = 0;
            for (int i = 0; i < 7; ++i) units = units << 8 | bytes.Byte();
            units %= kUnitsLimit;
            CheckForms(static_cast<double>(units) / 1e7, sep);
            break;
        }
        default:
            CheckText(bytes.Rest(), sep);
            break;
    }
    return 0;
}
