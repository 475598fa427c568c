#include "core/duration/duration_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/calculator/calculator_entry.h"
#include "core/calculator/time_arithmetic.h"
#include "core/common/numbers.h"
#include "core/duration/duration_text.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"
#include "core/tape/tape_entry.h"

namespace tempovex {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Show(const DurationForms& f) {
    return f.clock + " | " + f.days + " | " + f.hours + " | " + f.minutes + " | " + f.wholeSeconds +
           " | " + f.seconds;
}

TEST(FormsOf, WritesEveryForm) {
    struct FormsCase {
        double total;
        const char* separator;
        DurationForms expected;
    };
    const FormsCase cases[] = {
        {8130, ".", {"2:15:30", "", "2.258333333", "135.5", "8130", "8130"}},
        {0, ".", {"0:00:00", "", "0", "0", "0", "0"}},
        {-0.0, ".", {"0:00:00", "", "0", "0", "0", "0"}},
        {5400.25, ".", {"1:30:00.25", "", "1.500069444", "90.004166667", "5400", "5400.25"}},
        {5400.25, ",", {"1:30:00,25", "", "1,500069444", "90,004166667", "5400", "5400,25"}},
        // From 24 hours up, days too.
        {98130.5,
         ".",
         {"27:15:30.5", "1 day 3:15:30.5", "27.258472222", "1635.508333333", "98131", "98130.5"}},
        // The whole seconds round halves away from zero, never to even.
        {13612.5, ".", {"3:46:52.5", "", "3.78125", "226.875", "13613", "13612.5"}},
        {15330.5, ".", {"4:15:30.5", "", "4.258472222", "255.508333333", "15331", "15330.5"}},
        {0.5, ".", {"0:00:00.5", "", "0.000138889", "0.008333333", "1", "0.5"}},
        {0.49999999999999994, ".", {"0:00:00.5", "", "0.000138889", "0.008333333", "0", "0.5"}},
        {86400, ".", {"24:00:00", "1 day 0:00:00", "24", "1440", "86400", "86400"}},
        {183600, ".", {"51:00:00", "2 days 3:00:00", "51", "3060", "183600", "183600"}},
        {86399.99999999, ".", {"24:00:00", "1 day 0:00:00", "24", "1440", "86400", "86400"}},
        {86399.9999999,
         ".",
         {"23:59:59.9999999", "", "24", "1439.999999998", "86400", "86399.9999999"}},
        // The clock's seconds in plain digits; the decimal forms are the
        // program's number texts, which write an exponent below 1E-04.
        {0.0000001, ".", {"0:00:00.0000001", "", "0", "2E-09", "0", "1E-07"}},
        {0.003, ".", {"0:00:00.003", "", "8.33E-07", "5E-05", "0", "0.003"}},
        {0.00000004, ".", {"0:00:00", "", "0", "1E-09", "0", "0"}},
        // The clock's limit.
        {359999999.9999999,
         ".",
         {"99999:59:59.9999999", "4166 days 15:59:59.9999999", "100000", "6000000", "360000000",
          "360000000"}},
        {360000000, ".", {"", "", "100000", "6000000", "360000000", "360000000"}},
        {1e99, ".", {"", "", "2.77777777777778E+95", "1.66666666666667E+97", "1E+99", "1E+99"}},
        // No duration is negative; a non-finite total has no forms.
        {-5, ".", {"", "", "-0.001388889", "-0.083333333", "-5", "-5"}},
        // Less than a second below zero is no clock either, and rounds away
        // from zero too.
        {-0.5, ".", {"", "", "-0.000138889", "-0.008333333", "-1", "-0.5"}},
        {kInf, ".", {}},
        {std::nan(""), ".", {}},
    };
    for (const FormsCase& c : cases) {
        EXPECT_EQ(Show(FormsOf(c.total, c.separator)), Show(c.expected))
            << "total " << c.total << " separator \"" << c.separator << "\"";
    }
}

TEST(FormsLine, JoinsTheFormsAndNamesWholeSecondsWhereTheyDiffer) {
    EXPECT_EQ(FormsLine(FormsOf(8130)), "2:15:30; 2.258333333 Hrs; 135.5 Min; 8130 Sec");
    EXPECT_EQ(FormsLine(FormsOf(98130.5, ",")),
              "27:15:30,5; 1 day 3:15:30,5; 27,258472222 Hrs; 1635,508333333 Min; 98130,5 Sec "
              "(98131 whole)");
    EXPECT_EQ(FormsLine(FormsOf(1e99)),
              "2.77777777777778E+95 Hrs; 1.66666666666667E+97 Min; 1E+99 Sec");
    EXPECT_EQ(FormsLine(FormsOf(kInf)), "");
}

// The Tape's forms of a tool's result are the result's own: each rounded
// once from what the tool computed, never from its fields' seven places.
TEST(FormsOf, ComeFromTheToolsOwnResult) {
    constexpr std::int64_t kTime = 1714566896;
    struct ToolCase {
        const char* name;
        TapeEntry entry;
        DurationForms expected;
    };
    const ToolCase cases[] = {
        {"a seventh of an hour",
         CalculatorEntry(kTime, std::get<CalculationResult>(Calculate(
                                    {Operator::Divide, {"1", "0", "0"}, {"", "", ""}, "7"}))),
         {"0:08:34.2857143", "", "0.142857143", "8.571428571", "514", "514.2857143"}},
        {"a third of ten seconds",
         CalculatorEntry(kTime, std::get<CalculationResult>(Calculate(
                                    {Operator::Divide, {"0", "0", "10"}, {"", "", ""}, "3"}))),
         {"0:00:03.3333333", "", "0.000925926", "0.055555556", "3", "3.3333333"}},
        {"a sum to half a second",
         CalculatorEntry(kTime, std::get<CalculationResult>(Calculate(
                                    {Operator::Add, {"3", "46", "52"}, {"0", "0", "0.5"}, ""}))),
         {"3:46:52.5", "", "3.78125", "226.875", "13613", "13612.5"}},
        {"hours the converter's fields cut",
         ConverterEntry(
             kTime, "0.00345678", ConverterUnit::Hours,
             std::get<ConverterResult>(ConvertFraction("0.00345678", ConverterUnit::Hours)), "."),
         {"0:00:12.444408", "", "0.00345678", "0.2074068", "12", "12.444408"}},
        {"seconds below the seventh place",
         CreatorEntry(
             kTime, "0", "0", "0.00000004", CreatorUnit::Seconds,
             std::get<CreatorResult>(CreateFraction("0", "0", "0.00000004", CreatorUnit::Seconds)),
             "."),
         {"0:00:00", "", "0", "1E-09", "0", "0"}},
    };
    for (const ToolCase& c : cases) {
        EXPECT_EQ(Show(FormsOf(c.entry.result)), Show(c.expected)) << c.name;
    }
}

// The parts of a clock text as a paste types them: "07" is "7".
DurationFields PartsOf(const std::string& clock) {
    const std::size_t first = clock.find(':');
    const std::size_t second = clock.find(':', first + 1);
    const auto unpadded = [](std::string part) {
        if (part.size() > 1 && part[0] == '0' && part.find_first_not_of("0123456789") > 1) {
            part.erase(0, 1);
        }
        return part;
    };
    DurationFields parts;
    parts.hours = clock.substr(0, first);
    parts.minutes = unpadded(clock.substr(first + 1, second - first - 1));
    parts.seconds = unpadded(clock.substr(second + 1));
    return parts;
}

// Every duration text the Tape writes reads back as the duration it shows:
// the clock and days texts to the same clock text and the same fields, the
// decimal forms to within their last digit.
void CheckRoundTrip(double total, const std::string& separator) {
    const DurationForms forms = FormsOf(total, separator);
    const auto context = [&] {
        return "total " + NumberText(total) + " separator \"" + separator + "\"";
    };
    ASSERT_FALSE(forms.clock.empty()) << context();
    const std::optional<DurationFields> clock = ParseDuration(forms.clock, separator);
    ASSERT_TRUE(clock) << context() << " clock " << forms.clock;
    EXPECT_EQ(ClockText(clock->totalSeconds, separator), forms.clock) << context();
    const DurationFields parts = PartsOf(forms.clock);
    EXPECT_EQ(clock->hours, parts.hours) << context() << " clock " << forms.clock;
    EXPECT_EQ(clock->minutes, parts.minutes) << context() << " clock " << forms.clock;
    EXPECT_EQ(clock->seconds, parts.seconds) << context() << " clock " << forms.clock;
    EXPECT_LE(std::fabs(clock->totalSeconds - total), 5e-8 + total * 1e-15) << context();

    if (!forms.days.empty()) {
        const std::optional<DurationFields> days = ParseDuration(forms.days, separator);
        ASSERT_TRUE(days) << context() << " days " << forms.days;
        EXPECT_EQ(*days, *clock) << context() << " days " << forms.days;
    }

    struct Decimal {
        const std::string& text;
        std::string_view unit;
        double unitSeconds;
        int places;
    };
    const Decimal decimals[] = {
        {forms.hours, kHoursUnit, 3600, 9},
        {forms.minutes, kMinutesUnit, 60, 9},
        {forms.seconds, kSecondsUnit, 1, 7},
        {forms.wholeSeconds, kSecondsUnit, 1, 0},
    };
    for (const Decimal& d : decimals) {
        const std::string text = d.text + " " + std::string(d.unit);
        const std::optional<DurationFields> read = ParseDuration(text, separator);
        // Hours that round up to the limit are no duration any more.
        if (!read) {
            EXPECT_GE(FieldValue(d.text, separator) * d.unitSeconds, 359999999.5) << context();
            continue;
        }
        // Half of the form's last place and its fifteenth digit, and half
        // of the seconds' seventh decimal as the text is read.
        const double bound = d.unitSeconds * 0.5 * std::pow(10, -d.places) + total * 1e-14 + 5.1e-8;
        EXPECT_LE(std::fabs(read->totalSeconds - total), bound) << context() << " " << text;
    }
}

TEST(DurationForms, ReadBackAsTheDurationTheyShow) {
    std::vector<double> totals = {
        0,
        0.0000001,
        0.00000005,
        0.5,
        59.9999999,
        59.99999995,
        60,
        3599.9999999,
        3600,
        8130.25,
        86399.9999999,
        86400,
        3599999.9999999,
        359999999.9999999,
        359999999.99999994,
        // Just above and below whole hours and minutes, far up.
        359996400,
        359996400.0000001,
        359996399.9999999,
        359999940.0000001,
        359999939.9999999,
        123456789.1234567,
        1e-300,
    };
    // Totals of whole ten-millionths of a second, as the clock texts hold
    // them, over every size up to the limit, and totals of any bits.
    std::mt19937_64 random(15);
    std::uniform_int_distribution<std::int64_t> tenMillionths(0, 3599999999999999);
    std::uniform_int_distribution<int> digits(0, 15);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t units = tenMillionths(random);
        const auto scale = static_cast<std::int64_t>(std::pow(10, digits(random)));
        totals.push_back(static_cast<double>(units / scale) / 1e7);
        totals.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) *
                         std::pow(2.0, digits(random) * 2 - 4));
    }
    for (double total : totals) {
        if (!ClockText(total)) continue;
        for (const char* separator : {".", ",", "\xD9\xAB"}) CheckRoundTrip(total, separator);
    }
}

}  // namespace
}  // namespace tempovex
