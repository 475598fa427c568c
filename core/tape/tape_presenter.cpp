#include "core/tape/tape_presenter.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/common/numbers.h"
#include "core/common/spoken.h"
#include "core/common/texts.h"
#include "core/common/time_split.h"
#include "core/duration/duration_forms.h"
#include "core/duration/expression.h"
#include "core/tape/expression_entry.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_entry.h"
#include "core/tape/tape_form.h"
#include "core/tape/tape_merge.h"

namespace tempovex {

namespace {

// The Tape's own CSV, which reads the same everywhere, and one in the
// separators of this computer's spreadsheet.
constexpr FileType kSaveTypes[] = {
    {TextId::TapeCsvType, "csv"},
    {TextId::TapeSpreadsheetType, "csv"},
};
constexpr std::size_t kSpreadsheet = 1;

// The path with "." and the extension after it where its name has none.
std::string WithExtension(std::string_view path, std::string_view extension) {
    const std::size_t name = path.find_last_of("/\\");
    const std::string_view last = name == std::string_view::npos ? path : path.substr(name + 1);
    std::string full(path);
    if (last.find('.') == std::string_view::npos) {
        full += '.';
        full += extension;
    }
    return full;
}

// "Total: 2:15:30; 2.258333333 Hrs; 135.5 Min; 8130 Sec": line is TapeTotalLine
// or TapeAverageLine.
std::string FiguresText(TextId line, double seconds, std::string_view separator) {
    return Format(line, {FormsLine(FormsOf(seconds, separator))});
}

// "Total 2 hours 15 minutes 30 seconds", as a screen reader says a result:
// spoken is TapeTotalSpoken or TapeAverageSpoken.
std::string SpokenFigures(TextId spoken, double seconds, std::string_view separator) {
    const SplitTime split = SplitTotalSeconds(seconds);
    return Format(spoken,
                  {SpokenDuration(NumberText(split.hours, separator), IntegerText(split.minutes),
                                  NumberText(split.seconds, separator))});
}

std::string NoticeText(const TapeBook& book) {
    std::vector<std::string> said;
    if (book.LimitReached()) {
        said.push_back(
            Format(TextId::TapeLimitNotice, {IntegerText(static_cast<std::int64_t>(kTapeLimit))}));
    }
    if (book.Stopped()) {
        said.emplace_back(Text(TextId::TapeMemoryNotice));
    } else if (book.Unsaved() && book.InUse()) {
        said.emplace_back(Text(TextId::TapeInUseNotice));
    } else if (book.Unsaved()) {
        said.emplace_back(Text(TextId::TapeUnsavedNotice));
    }
    std::string text;
    for (const std::string& line : said) text += (text.empty() ? "" : " ") + line;
    return text;
}

// A number of an evaluation ("1.5") in the locale's decimal separator.
std::string LocalNumber(std::string_view number, std::string_view separator) {
    std::string local;
    for (char c : number) {
        if (c == '.') {
            local += separator;
        } else {
            local += c;
        }
    }
    return local;
}

// The value in every form the Tape shows: a duration it can keep as its
// rows show one, any other (below zero, beyond a double) from the value's
// own texts; a number as itself.
std::string ValueText(const Evaluation& value, bool onTape, std::string_view separator) {
    if (!value.isDuration) return LocalNumber(value.text, separator);
    if (onTape) return FormsLine(FormsOf(value.totalSeconds, separator));
    return FormsLine({.clock = LocalNumber(value.text, separator),
                      .days = {},
                      .hours = LocalNumber(value.hours, separator),
                      .minutes = LocalNumber(value.minutes, separator),
                      .wholeSeconds = LocalNumber(value.seconds, separator),
                      .seconds = LocalNumber(value.seconds, separator)});
}

// The value as a screen reader hears a result: "Result 2 hours 15 minutes
// 30 seconds", "Result minus 1 hour 30 minutes 0 seconds", "Result 0.375".
std::string SpokenValue(const Evaluation& value, std::string_view separator) {
    if (!value.isDuration || !std::isfinite(value.totalSeconds)) {
        return Format(TextId::ResultSpoken, {LocalNumber(value.text, separator)});
    }
    const SplitTime split = SplitTotalSeconds(std::fabs(value.totalSeconds));
    const std::string words =
        SpokenDuration(NumberText(split.hours, separator), IntegerText(split.minutes),
                       NumberText(split.seconds, separator));
    const bool negative = !value.text.empty() && value.text.front() == '-';
    return Format(TextId::ResultSpoken,
                  {negative ? Format(TextId::NegativeSpoken, {words}) : words});
}

}  // namespace

TapePresenter::TapePresenter(View& view, TapeBook& book) : Presenter(view), book_(book) {
    book_.Listen(*this);
}

TapePresenter::~TapePresenter() {
    book_.Forget(*this);
    // The list lets go of the rows this presenter writes.
    view().SetRows(kTapeList, 0, 0, {});
}

void TapePresenter::Load() {
    // What another running copy has written since this one last wrote.
    book_.Reload();
    Refresh(-1);
}

void TapePresenter::Click(std::string_view control) {
    if (control == kTapeCopy) TapeCopyClick();
    if (control == kTapeSave) TapeSaveClick();
    if (control == kTapeDelete) TapeDeleteClick();
    if (control == kTapeClear) TapeClearClick();
    if (control == kTapeSelectAll) TapeSelectAllClick();
    if (control == kTapeUndo) TapeUndoClick();
    if (control == kTapeExpressionEnter) TapeExpressionEnter();
    if (control == kTapeExpressionUp) TapeExpressionUp();
    if (control == kTapeExpressionDown) TapeExpressionDown();
    if (control == kTapeUse) TapeUseClick();
}

void TapePresenter::TapeChanged() {
    Refresh(std::exchange(inView_, -1));
}

bool TapePresenter::TellNotice(std::string_view notice) {
    view().ShowBox(BoxIcon::Warning, Text(TextId::TapeTitle), notice);
    return true;
}

void TapePresenter::Refresh(int inView) {
    View& v = view();
    const std::vector<TapeEntry>& entries = book_.Entries();

    // New results at the end leave the rows before them as they were: only
    // the new rows are written, and the selection stays where it is.
    const bool appended = book_.Edits() == shownEdits_ && entries.size() >= shown_.size();
    if (appended) {
        const std::size_t kept = shown_.size();
        for (std::size_t i = kept; i < entries.size(); ++i)
            shown_.push_back(EntryHash{}(entries[i]));
        SetRows(kept);
    } else {
        // The selected rows are found again by what they hold: entries of
        // another copy may have come in between them.
        std::vector<std::size_t> selected;
        for (int row : v.SelectedEntries(kTapeList)) {
            if (row >= 0 && static_cast<std::size_t>(row) < shown_.size()) {
                selected.push_back(shown_[static_cast<std::size_t>(row)]);
            }
        }
        shown_.clear();
        shown_.reserve(entries.size());
        for (const TapeEntry& entry : entries) shown_.push_back(EntryHash{}(entry));
        shownEdits_ = book_.Edits();
        SetRows(0);
        // Both lists keep the order of time; a selected entry that has gone
        // is passed by.
        std::vector<int> reselected;
        std::size_t from = 0;
        for (std::size_t entry : selected) {
            for (std::size_t i = from; i < shown_.size(); ++i) {
                if (shown_[i] == entry) {
                    reselected.push_back(static_cast<int>(i));
                    from = i + 1;
                    break;
                }
            }
        }
        if (!reselected.empty()) v.SelectEntries(kTapeList, reselected);
    }

    if (!entries.empty()) {
        const int last = static_cast<int>(entries.size()) - 1;
        v.ShowEntry(kTapeList, inView < 0 || inView > last ? last : inView);
    }
    Figures();
}

void TapePresenter::SetRows(std::size_t kept) {
    // The rows are written as the list shows them, from the book's entries
    // as they are then: a long tape costs only the rows in view. The book
    // tells of every change at once, so the list's count is the book's by
    // the time a row is drawn.
    view().SetRows(kTapeList, shown_.size(), kept,
                   [this, separator = view().DecimalSeparator()](std::size_t row) {
                       const std::vector<TapeEntry>& entries = book_.Entries();
                       return row < entries.size() ? EntryLine(entries[row], separator)
                                                   : std::string();
                   });
}

void TapePresenter::Figures() {
    View& v = view();
    const std::string separator = v.DecimalSeparator();
    const double total = book_.Total();
    v.SetText(kTapeTotal, FiguresText(TextId::TapeTotalLine, total, separator));
    v.SetSpokenName(kTapeTotal, SpokenFigures(TextId::TapeTotalSpoken, total, separator));
    if (const std::optional<double> average = book_.Average()) {
        v.SetText(kTapeAverage, FiguresText(TextId::TapeAverageLine, *average, separator));
        v.SetSpokenName(kTapeAverage,
                        SpokenFigures(TextId::TapeAverageSpoken, *average, separator));
    } else {
        v.SetText(kTapeAverage, Text(TextId::TapeNoAverage));
        v.SetSpokenName(kTapeAverage, Text(TextId::TapeNoAverage));
    }

    const std::string notice = NoticeText(book_);
    v.SetText(kTapeNotice, notice);
    v.SetVisible(kTapeNotice, !notice.empty());
}

void TapePresenter::TapeCopyClick() {
    View& v = view();
    const std::vector<TapeEntry>& entries = book_.Entries();
    if (entries.empty()) return v.Beep();
    std::vector<int> rows = v.SelectedEntries(kTapeList);
    if (rows.empty()) {
        for (std::size_t i = 0; i < entries.size(); ++i) rows.push_back(static_cast<int>(i));
    }
    const std::string separator = v.DecimalSeparator();
    std::string text;
    for (int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= entries.size()) continue;
        if (!text.empty()) text += '\n';
        text += EntryLine(entries[static_cast<std::size_t>(row)], separator);
    }
    v.CopyText(text);
}

void TapePresenter::TapeSaveClick() {
    View& v = view();
    const SaveChoice choice = v.AskSavePath(Text(TextId::TapeSaveTitle), kTapeFileName, kSaveTypes);
    if (choice.path.empty()) return;
    SaveTapeAs(WithExtension(choice.path, kSaveTypes[0].extension), choice.type == kSpreadsheet);
}

void TapePresenter::SaveTapeAs(std::string_view path, bool forSpreadsheet) {
    const std::string separator = view().DecimalSeparator();
    // The locale's spreadsheet splits on ";" where "," is its decimal point.
    const std::string_view list = separator == "," ? ";" : ",";
    if (book_.SaveAs(path, forSpreadsheet ? SpreadsheetCsv(book_.Entries(), list, separator)
                                          : TapeCsv(book_.Entries()))) {
        return;
    }
    view().ShowBox(BoxIcon::Warning, Text(TextId::TapeTitle),
                   Format(TextId::TapeNotSavedAs, {path}));
}

void TapePresenter::TapeDeleteClick() {
    View& v = view();
    const std::vector<int> rows = v.SelectedEntries(kTapeList);
    if (rows.empty()) return v.Beep();
    std::vector<std::size_t> positions;
    for (int row : rows) {
        if (row >= 0) positions.push_back(static_cast<std::size_t>(row));
    }
    // One entry goes at a key; more than one is asked for, as Clear is.
    if (positions.size() > 1 &&
        !v.Confirm(BoxIcon::Question, Text(TextId::TapeTitle),
                   Format(TextId::DeleteEntries,
                          {IntegerText(static_cast<std::int64_t>(positions.size()))}))) {
        return;
    }
    // The list shows where the first of them was.
    inView_ = rows.front();
    v.SelectEntries(kTapeList, {});
    book_.Delete(positions);
    inView_ = -1;
}

void TapePresenter::TapeClearClick() {
    View& v = view();
    if (book_.Entries().empty()) return v.Beep();
    if (!v.Confirm(BoxIcon::Question, Text(TextId::TapeTitle), Text(TextId::ClearTape))) return;
    book_.Clear();
}

void TapePresenter::TapeUndoClick() {
    if (!book_.CanUndo()) return view().Beep();
    book_.Undo();
}

void TapePresenter::TapeUseClick() {
    View& v = view();
    const std::vector<int> rows = v.SelectedEntries(kTapeList);
    const std::vector<TapeEntry>& entries = book_.Entries();
    if (rows.size() != 1 || rows[0] < 0 || static_cast<std::size_t>(rows[0]) >= entries.size()) {
        return v.Beep();
    }
    if (!book_.UseResult(entries[static_cast<std::size_t>(rows[0])].result)) v.Beep();
}

void TapePresenter::TapeSelectAllClick() {
    std::vector<int> rows(book_.Entries().size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
    view().SelectEntries(kTapeList, rows);
}

void TapePresenter::TapeExpressionEnter() {
    View& v = view();
    const std::string typed = v.Text(kTapeExpression);
    if (TrimmedExpression(typed).empty()) {
        v.SetText(kTapeExpressionResult, "");
        v.SetSpokenName(kTapeExpressionResult, Text(TextId::TapeExpressionResultSpoken));
        return v.Beep();
    }
    Remember(typed);
    const std::string separator = v.DecimalSeparator();
    const std::variant<Evaluation, ExpressionError> outcome = EvaluateExpression(typed);
    if (const auto* error = std::get_if<ExpressionError>(&outcome)) {
        // The text stays for the user to mend, the caret before the
        // character at fault.
        const std::string line = ErrorLine(*error);
        v.SetText(kTapeExpressionResult, line);
        v.SetSpokenName(kTapeExpressionResult, line);
        v.Announce(line);
        v.SetFocus(kTapeExpression);
        v.SetCaret(kTapeExpression,
                   error->position > 0 ? static_cast<int>(error->position) - 1 : 0);
        return;
    }
    const Evaluation& value = std::get<Evaluation>(outcome);
    std::variant<TapeEntry, OffTape> entry = ExpressionEntry(typed, value, book_.Now());
    const std::string spoken = SpokenValue(value, separator);
    // The field is emptied for the next one, as a shell's prompt is; Up
    // brings it back.
    v.SetText(kTapeExpression, "");
    if (const auto* off = std::get_if<OffTape>(&entry)) {
        v.SetText(kTapeExpressionResult,
                  Format(TextId::TapeExpressionOffTape,
                         {ValueText(value, false, separator), Text(off->why)}));
        const std::string said =
            Format(TextId::TapeExpressionOffTapeSpoken, {spoken, Text(off->why)});
        v.SetSpokenName(kTapeExpressionResult, said);
        v.Announce(said);
        return;
    }
    v.SetText(kTapeExpressionResult,
              Format(TextId::TapeExpressionValue, {ValueText(value, true, separator)}));
    v.SetSpokenName(kTapeExpressionResult, spoken);
    book_.Add(std::move(std::get<TapeEntry>(entry)));
    v.Announce(spoken);
}

void TapePresenter::Remember(const std::string& expression) {
    if (history_.empty() || history_.back() != expression) history_.push_back(expression);
    walk_ = history_.size();
    draft_.clear();
}

void TapePresenter::Recall(std::size_t at) {
    View& v = view();
    // What was being typed is kept while the user walks away from it.
    if (walk_ == history_.size()) draft_ = v.Text(kTapeExpression);
    walk_ = at;
    const std::string& text = at < history_.size() ? history_[at] : draft_;
    v.SetText(kTapeExpression, text);
    v.SetCaret(kTapeExpression, static_cast<int>(text.size()));
}

void TapePresenter::TapeExpressionUp() {
    if (walk_ == 0 || history_.empty()) return;
    Recall(walk_ - 1);
}

void TapePresenter::TapeExpressionDown() {
    if (walk_ >= history_.size()) return;
    Recall(walk_ + 1);
}

}  // namespace tempovex
