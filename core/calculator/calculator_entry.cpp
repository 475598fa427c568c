/*
 * Writes a calculation as one line of text and returns it with its time and total.
 */
#include "core/calculator/calculator_entry.h"

#include <string>

#include "core/common/numbers.h"

namespace tempovex {

TapeEntry CalculatorEntry(std::int64_t time, const CalculationResult& result) {
    // Under these signs the second operand is a plain number: 2.5 stays "2.5" and is not written
    // as a duration.
    const bool constant = result.op == Operator::Multiply || result.op == Operator::Divide;
    std::string operation = OperandText(result.firstSeconds);
    operation += ' ';
    operation += SignText(result.op);
    operation += ' ';
    operation += constant ? NumberText(result.second) : OperandText(result.second);
    operation += " = ";
    operation += OperandText(result.totalSeconds);
    return {ClampedEntryTime(time), operation, result.totalSeconds};
}

}  // namespace tempovex
