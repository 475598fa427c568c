#include "core/calculator/calculator_entry.h"

#include <string>

#include "core/common/numbers.h"

namespace tempovex {

TapeEntry CalculatorEntry(std::int64_t time, std::string_view sign, std::string_view H1,
                          std::string_view M1, std::string_view S1, std::string_view H2,
                          std::string_view M2, std::string_view S2, std::string_view K,
                          const CalculationResult& result, std::string_view decimalSeparator) {
    // The result fields hold the seconds rounded to seven places; the Tape
    // keeps the total they were split from, and only where the texts give
    // no result at all does it fall back on the fields.
    const double total =
        CalculatedSeconds(sign, H1, M1, S1, H2, M2, S2, K, decimalSeparator)
            .value_or(SetSeconds(result.hours, result.minutes, result.seconds, decimalSeparator));
    const bool constant = sign == "x" || sign == "/";
    const std::string second = constant ? PointNumber(K, decimalSeparator)
                                        : OperandText(SetSeconds(H2, M2, S2, decimalSeparator));
    std::string operation = OperandText(SetSeconds(H1, M1, S1, decimalSeparator));
    operation += " ";
    operation += sign;
    operation += " " + second + " = " + OperandText(total);
    return {ClampedEntryTime(time), operation, total};
}

}  // namespace tempovex
