// A paste into a field that holds one number, as any window's presenter
// takes it: what is pasted goes in whole where the caret is, or not at all.
#pragma once

#include <string_view>

#include "core/common/view.h"
#include "core/duration/duration_text.h"

namespace tempovex {

// Puts what ReadNumberPaste gives in place of the field's selection, the
// caret after it, where the field has room for it beside the rest of its
// text; otherwise beeps and leaves the field as it was. False for a text of
// nothing but blanks, which the field pastes as usual.
bool PasteOneNumber(View& view, std::string_view control, std::string_view text, FieldReads reads);

}  // namespace tempovex
