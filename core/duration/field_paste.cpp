/*
 * Splices a pasted number into a field's text after working out how many characters the field can
 * still take. Selections, limits and the caret count characters while strings hold UTF-8 bytes, so
 * the helpers convert between the two. The outcome of ReadNumberPaste decides between an ordinary
 * paste, a beep and the splice.
 */
#include "core/duration/field_paste.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <variant>

namespace tempovex {

namespace {

bool StartsCharacter(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The byte at which the character of that position starts (the end past
// the last).
std::size_t ByteOf(std::string_view text, std::size_t character) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The count moves on at starting bytes only: in "é5", character 1 is byte 2.
        if (StartsCharacter(text[i]) && count++ == character) return i;
    }
    return text.size();
}

}  // namespace

bool PasteOneNumber(View& view, std::string_view control, std::string_view text, FieldReads reads) {
    const std::string held = view.Text(control);
    const std::size_t count = Characters(held);
    TextRange selection = view.Selection(control);
    // The end is clamped before the start, so a stale or reversed selection cannot wrap the
    // unsigned subtraction below.
    selection.to = std::min(selection.to, count);
    selection.from = std::min(selection.from, selection.to);
    const std::size_t kept = count - (selection.to - selection.from);
    const int length = view.MaxLength(control);
    const std::size_t most = length > 0 && length < kNoLimit
                                 ? static_cast<std::size_t>(length)
                                 : std::numeric_limits<std::size_t>::max();
    // For "12.5" with 1 to 3 selected and a limit of 5, two characters stay and three fit; a text
    // already over the limit gives 0.
    const std::size_t room = most > kept ? most - kept : 0;

    const NumberPasteOutcome outcome = ReadNumberPaste(text, reads, room, view.DecimalSeparator());
    if (std::holds_alternative<PasteAsTyped>(outcome)) return false;
    const auto* pasted = std::get_if<std::string>(&outcome);
    if (!pasted) {
        view.Beep();
        return true;
    }
    const std::size_t from = ByteOf(held, selection.from);
    const std::size_t to = ByteOf(held, selection.to);
    std::string after = held.substr(0, from);
    after += *pasted;
    after += std::string_view(held).substr(to);
    view.SetText(control, after);
    const std::size_t caret = selection.from + Characters(*pasted);
    view.SetSelection(control, {caret, caret});
    return true;
}

}  // namespace tempovex
