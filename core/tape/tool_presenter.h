// What the calculator, the Fraction Converter and the Fraction Creator do
// alike besides their own rule: each result goes on the Tape at once and is
// kept as the duration it stands for, which the result's context menu
// copies whole as h:mm:ss; and a duration pasted into one field of a set of
// hours, minutes and seconds fills the whole set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/common/presenter.h"
#include "core/tape/tape_book.h"
#include "core/tape/tape_entry.h"

namespace tempovex {

class ToolPresenter : public Presenter {
  public:
    // tape gets every result and must outlive the presenter.
    ToolPresenter(View& view, TapeBook& tape) : Presenter(view), tape_(tape) {}

    // The result's context menu: "Copy As h:mm:ss", every decimal of the
    // seconds even where a field cuts them; a beep while there is no result.
    void CopyResultClick();

  protected:
    // The time a result comes at, for its entry.
    std::int64_t Now() const { return tape_.Now(); }
    // Puts a result's entry on the Tape; its duration is the one copied
    // from now on.
    void RecordResult(TapeEntry entry);
    // The tool was emptied: there is no result to copy.
    void ForgetResult() { result_.reset(); }
    // The duration of the result in view, kept with the rest of the tool's
    // state where an emptying may have to bring it back; putting it back
    // adds nothing to the Tape, which has the result already.
    std::optional<double> KeptResult() const { return result_; }
    void PutBackResult(std::optional<double> result) { result_ = result; }

    // A duration pasted into control, one of the set's hours, minutes and
    // seconds fields, fills all three as if typed (ReadPaste); a plain
    // number goes into control alone, whole or not at all
    // (PasteOneNumber); anything else is refused with its box. False for a
    // text of blanks, which the field pastes as usual.
    bool PasteIntoSet(const std::array<std::string_view, 3>& set, std::string_view control,
                      std::string_view text);

  private:
    TapeBook& tape_;
    // The duration of the result the fields show.
    std::optional<double> result_;
};

}  // namespace tempovex
