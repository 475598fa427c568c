// A paste into a field that holds one number, as any window's presenter
// takes it: the field gets the whole number pasted or nothing at all.
#pragma once

#include <string_view>

#include "core/common/view.h"
#include "core/duration/duration_text.h"

namespace tempovex {

// Writes what ReadNumberPaste leaves in the field, or beeps and leaves the
// field as it was. False for a text of nothing but blanks, which the field
// pastes as usual.
bool PasteOneNumber(View& view, std::string_view control, std::string_view text, FieldReads reads);

}  // namespace tempovex
