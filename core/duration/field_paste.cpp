#include "core/duration/field_paste.h"

#include <cstddef>
#include <limits>
#include <string>
#include <variant>

namespace tempovex {

bool PasteOneNumber(View& view, std::string_view control, std::string_view text, FieldReads reads) {
    const int length = view.MaxLength(control);
    const std::size_t most = length > 0 && length < kNoLimit
                                 ? static_cast<std::size_t>(length)
                                 : std::numeric_limits<std::size_t>::max();
    const NumberPasteOutcome outcome = ReadNumberPaste(text, reads, most, view.DecimalSeparator());
    if (std::holds_alternative<PasteAsTyped>(outcome)) return false;
    if (const auto* number = std::get_if<std::string>(&outcome)) {
        view.SetText(control, *number);
    } else {
        view.Beep();
    }
    return true;
}

}  // namespace tempovex
