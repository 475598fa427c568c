/*
 * Carries durations between a tool's fields, the Tape and the clipboard. RecordResult keeps the
 * duration that CopyResultClick later turns into text, while PasteIntoSet writes fields without
 * itself touching that kept result.
 */
#include "core/tape/tool_presenter.h"

#include <string>
#include <utility>
#include <variant>

#include "core/duration/duration_forms.h"
#include "core/duration/duration_text.h"
#include "core/duration/field_paste.h"

namespace tempovex {

void ToolPresenter::CopyResultClick() {
    View& v = view();
    const std::optional<std::string> clock =
        result_ ? ClockText(*result_, v.DecimalSeparator()) : std::nullopt;
    // Reached both with no result and when ClockText gives no text; nothing is copied then.
    if (!clock) return v.Beep();
    v.CopyText(*clock);
}

void ToolPresenter::RecordResult(TapeEntry entry) {
    // Taken before the move below, which may leave entry emptied.
    result_ = entry.result;
    tape_.Add(std::move(entry));
}

bool ToolPresenter::PasteIntoSet(const std::array<std::string_view, 3>& set,
                                 std::string_view control, std::string_view text) {
    View& v = view();
    const PasteOutcome outcome = ReadPaste(text, v.DecimalSeparator());
    if (std::holds_alternative<PasteAsTyped>(outcome)) {
        return PasteOneNumber(v, control, text, FieldReads::Number);
    }
    if (const auto* fields = std::get_if<DurationFields>(&outcome)) {
        // Each text fits its field: ReadPaste fills a set of these lengths.
        v.SetText(set[0], fields->hours);
        v.SetText(set[1], fields->minutes);
        v.SetText(set[2], fields->seconds);
    } else {
        // A refusal still returns true, so the field does not paste the text itself.
        ShowRefusal(std::get<Refusal>(outcome));
    }
    return true;
}

}  // namespace tempovex
