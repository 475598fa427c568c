/*
 * Builds a repeatable tape by running generated inputs through the program's own calculator,
 * converter and creator. BenchEntries starts a fresh Inputs from a fixed seed and calls NextEntry,
 * which picks the tool by the index, until enough entries are kept; BenchTapeFile turns them into
 * the tape file's text. The draws of one tape share one Inputs, so adding, dropping or reordering
 * a draw shifts the values after it.
 */
#include "bench/tape_driver/bench_tape.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/calculator/calculator_entry.h"
#include "core/calculator/time_arithmetic.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"
#include "core/tape/tape_csv.h"

namespace tempovex::bench {

namespace {

// 2020-01-01T00:00:00Z: a hundred thousand minutes later is still long ago.
constexpr std::int64_t kFirstEntryTime = 1577836800;

// A fixed sequence of inputs (a linear congruential generator), so that
// every run measures the same tape.
class Inputs {
  public:
    // The result lies in 0 to limit - 1, so limit must not be 0. The shift keeps the upper 31
    // bits, because the low bits of such a generator repeat after short periods.
    std::uint32_t Below(std::uint32_t limit) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33) % limit;
    }
    std::string Whole(std::uint32_t limit) { return std::to_string(Below(limit)); }
    // A number with a fraction, "12.25".
    std::string Fraction(std::uint32_t wholeLimit) {
        // The digits are not padded: a draw of 5 gives "12.5", not "12.05".
        return Whole(wholeLimit) + "." + std::to_string(Below(100));
    }

  private:
    std::uint64_t state_ = 20240501;
};

constexpr Operator kOperators[] = {Operator::Add, Operator::Subtract, Operator::Multiply,
                                   Operator::Divide};

// Gives nullopt when the tool returns an error instead of a result; the draws made for it stay
// used up.
std::optional<TapeEntry> NextEntry(std::int64_t time, std::size_t i, Inputs& in) {
    switch (i % 3) {
        case 0: {
            // i is a multiple of 3 here, so 0, 3, 6 and 9 take the four operators in turn.
            const Operator op = kOperators[(i / 3) % 4];
            const bool additive = op == Operator::Add || op == Operator::Subtract;
            // The second set no larger than the first, so "-" gives a result.
            const std::string h1 = std::to_string(10 + in.Below(90));
            const std::string m1 = in.Whole(60);
            const std::string s1 = in.Fraction(60);
            // At most 9 hours against at least 10 in h1. Multiplying and dividing leave this set
            // empty and draw k instead.
            const std::string h2 = additive ? in.Whole(10) : "";
            const std::string m2 = additive ? in.Whole(60) : "";
            const std::string s2 = additive ? in.Whole(60) : "";
            // From 1 to 9, so a division never gets a zero.
            const std::string k = additive ? "" : std::to_string(1 + in.Below(9));
            const CalculationOutcome outcome = Calculate({op, {h1, m1, s1}, {h2, m2, s2}, k});
            const auto* result = std::get_if<CalculationResult>(&outcome);
            if (!result) return std::nullopt;
            return CalculatorEntry(time, *result);
        }
        case 1: {
            const ConverterUnit unit = in.Below(2) ? ConverterUnit::Hours : ConverterUnit::Minutes;
            const std::string value = in.Fraction(unit == ConverterUnit::Hours ? 100 : 600);
            const ConverterOutcome outcome = ConvertFraction(value, unit);
            const auto* result = std::get_if<ConverterResult>(&outcome);
            if (!result) return std::nullopt;
            return ConverterEntry(time, value, unit, *result, ".");
        }
        default: {
            constexpr CreatorUnit kUnits[] = {CreatorUnit::Hours, CreatorUnit::Minutes,
                                              CreatorUnit::Seconds};
            const CreatorUnit unit = kUnits[in.Below(3)];
            const std::string h = in.Whole(100);
            const std::string m = in.Whole(60);
            const std::string s = in.Whole(60);
            const CreatorOutcome outcome = CreateFraction(h, m, s, unit);
            const auto* result = std::get_if<CreatorResult>(&outcome);
            if (!result) return std::nullopt;
            return CreatorEntry(time, h, m, s, unit, *result, ".");
        }
    }
}

}  // namespace

std::vector<TapeEntry> BenchEntries(std::size_t count) {
    std::vector<TapeEntry> entries;
    entries.reserve(count);
    Inputs in;
    for (std::size_t i = 0; entries.size() < count; ++i) {
        // Counts the entries kept, not i, so an input that gave no result leaves no gap: the third
        // entry is always 120 seconds after the first.
        const auto time = kFirstEntryTime + 60 * static_cast<std::int64_t>(entries.size());
        if (std::optional<TapeEntry> entry = NextEntry(time, i, in)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

std::string BenchTapeFile(std::size_t count) {
    return TapeCsv(BenchEntries(count));
}

}  // namespace tempovex::bench
