// The Tape window's handlers. The window shows the book's entries as they
// come and go, their total and average in every form, and a notice when the
// oldest went to keep the limit or the Tape could not be saved; Copy, Save
// As, Delete and Clear work on the book. Its expression field works out an
// expression and adds its value to the book.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/presenter.h"
#include "core/tape/tape_book.h"

namespace tempovex {

class TapePresenter : public Presenter, private TapeListener {
  public:
    TapePresenter(View& view, TapeBook& book);
    ~TapePresenter() override;

    void Load() override;
    void Click(std::string_view control) override;

    // The selected entries, or all when none is selected, one a line.
    void TapeCopyClick();
    // The whole Tape as a CSV file where the user chooses; ".csv" is added
    // to a name without an extension.
    void TapeSaveClick();
    // Writes the whole Tape to the path the user chose, as the Tape's own
    // CSV or for this computer's spreadsheet; a box says so when it cannot
    // be written.
    void SaveTapeAs(std::string_view path, bool forSpreadsheet = false);
    // Asks first when more than one entry is selected.
    void TapeDeleteClick();
    // Asks first.
    void TapeClearClick();
    // Brings back what the last Delete or Clear removed.
    void TapeUndoClick();
    void TapeSelectAllClick();
    // Enter in the expression field: its value in the result line, in every
    // form the Tape shows, and on the Tape where it is a duration of zero or
    // more; an error in the result line, the caret where it went wrong.
    // Either way the expression goes to the field's history.
    void TapeExpressionEnter();
    // Up and Down in the field: the expression entered before, or after,
    // as a shell walks its history; past the newest, what was being typed.
    void TapeExpressionUp();
    void TapeExpressionDown();
    // The one selected entry's result into the calculator's first set, as
    // a paste of it would fill it; a beep with no row or several selected,
    // or with no calculator to take it.
    void TapeUseClick();

  private:
    void TapeChanged() override;
    // Main tells the book's notices while it is open; a Tape window left
    // open after Main closed tells them itself.
    bool TellNotice(std::string_view notice) override;
    // The list, the figures and the notice as the book has them now; the
    // entries that were selected stay selected, and the row at inView (the
    // newest where it is negative) is scrolled into view.
    void Refresh(int inView);
    // Gives the list as many rows as shown_ holds, written from the book's
    // entries as the list shows them, the first kept unchanged.
    void SetRows(std::size_t kept);
    // The total, the average, the notice and Undo.
    void Figures();
    void Remember(const std::string& expression);
    void Recall(std::size_t at);

    TapeBook& book_;
    // What the list shows, row by row, as each entry's EntryHash: enough to
    // find a selected entry again after a change, at a few bytes a row.
    std::vector<std::size_t> shown_;
    // The book's edits when shown_ was last taken whole.
    std::uint64_t shownEdits_ = static_cast<std::uint64_t>(-1);
    // Where the list is to show once the book tells of a change: -1 for
    // the newest entry.
    int inView_ = -1;
    // The expressions entered, oldest first, none twice in a row; walk_ is
    // the one the field shows (history_.size(): what was being typed,
    // draft_).
    std::vector<std::string> history_;
    std::size_t walk_ = 0;
    std::string draft_;
};

}  // namespace tempovex
