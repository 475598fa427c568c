/*
 * Turns the date window's control events into handler calls, passes the fields to AnalyzeDate and
 * writes the outcome back through the View. Clear, Reset and a refused date share one pattern:
 * Current is taken before anything is emptied and KeepStep receives it last, so that UndoClick can
 * write it back. Between events the presenter remembers the light flags, that single undo step and
 * the inputs of the last answer, which decide whether a restored step may carry its answer.
 */
#include "core/dates/date_presenter.h"

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

#include "core/common/numbers.h"
#include "core/common/texts.h"
#include "core/dates/date_form.h"
#include "core/dates/day_of_week.h"
#include "core/duration/field_paste.h"

namespace tempovex {

namespace {

// Reset puts the range at 1583, not back at its start position 1980.
constexpr int kResetRange = 1583;

}  // namespace

void DatePresenter::Click(std::string_view control) {
    if (control == kAnalyze) AnalyzeClick();
    if (control == kClearDate) ClearClick();
    if (control == kReset) ResetClick();
    if (control == kInfoItem) mnuInfoItemClick();
    if (control == kDateContentsItem) mnuContentsItemClick();
    if (control == kUndoEmptying) UndoKey();
}

void DatePresenter::Change(std::string_view control) {
    if (control == kRange) RangeChange();
}

bool DatePresenter::Paste(std::string_view control, std::string_view text) {
    if (control != kYear) return false;
    return PasteOneNumber(view(), control, text, FieldReads::Digits);
}

void DatePresenter::Load() {
    View& v = view();
    v.SetEntries(kDayList, kDayEntries);
    v.SetEntries(kMonthList, MonthEntries());
    v.SetCurrentEntry(kDayList, 0);
    v.SetCurrentEntry(kMonthList, 0);
    v.SetChecked(kDisplayCalendar, true);
    // RangeChange runs only once the bar moves, so the starting position is written here.
    v.SetText(kMinimum, IntegerText(v.Position(kRange)));
    OffLights();
}

// Current reads the lights from the two flags, so a light must be switched through here to reach
// an undo step. Any name but kTheoreticalLight counts as the factual light.
void DatePresenter::SetLight(std::string_view light, bool on) {
    view().SetLight(light, on);
    (light == kTheoreticalLight ? theoreticalOn_ : factualOn_) = on;
    const TextId name = light == kTheoreticalLight
                            ? (on ? TextId::DateTheoreticalOn : TextId::DateTheoreticalOff)
                            : (on ? TextId::DateFactualOn : TextId::DateFactualOff);
    view().SetSpokenName(light, Text(name));
}

void DatePresenter::EraseDisplay() {
    View& v = view();
    for (std::size_t k = 0; k < kGridCells; ++k) v.SetText(DisplayName(k), "");
    v.SetText(kMonthLabel, "");
    v.SetText(kYearLabel, "");
}

void DatePresenter::ClearValues() {
    view().SetText(kYear, "");
    view().SetText(kOutput, "");
    OffLights();
}

void DatePresenter::OffLights() {
    SetLight(kTheoreticalLight, false);
    SetLight(kFactualLight, false);
}

void DatePresenter::AnalyzeClick() {
    Shown before = Current();
    EraseDisplay();
    View& v = view();
    // DateRequest holds only views of these texts, so the strings must live until AnalyzeDate
    // returns; what the outcome keeps of them is copied.
    const std::string day = v.Text(kDayList);
    const std::string month = v.Text(kMonthList);
    const std::string year = v.Text(kYear);
    const std::string separator = v.DecimalSeparator();
    const DateOutcome outcome = AnalyzeDate({.day = day,
                                             .month = month,
                                             .year = year,
                                             .range = v.Position(kRange),
                                             .calendar = v.Checked(kDisplayCalendar),
                                             .decimalSeparator = separator});
    if (const auto* refusal = std::get_if<DateRefusal>(&outcome)) {
        // The refused date stays in view until the box is closed; then the
        // focus goes to the first control put back.
        const std::string_view first = refusal->firstDay     ? kDayList
                                       : refusal->firstMonth ? kMonthList
                                                             : kYear;
        // The lambda points into the local outcome, so it is valid only while this handler runs.
        Refuse(refusal->refusal, first, [this, refusal] { PutBack(*refusal); });
        // The grid has gone even where the refusal leaves the fields.
        KeepStep(std::move(before));
    } else if (const auto* answer = std::get_if<DateAnswer>(&outcome)) {
        ShowAnswer(*answer);
        // Recorded for KeepStep, which later tells from it whether the fields still match the
        // answer.
        answered_ = Current().Inputs();
    }
}

// 31 April sets only firstDay, so the month and year stay; 29 February of a common year sets all
// three flags, and a year out of range only clearYear.
void DatePresenter::PutBack(const DateRefusal& refusal) {
    View& v = view();
    if (refusal.firstDay) v.SetCurrentEntry(kDayList, 0);
    if (refusal.firstMonth) v.SetCurrentEntry(kMonthList, 0);
    if (refusal.clearYear) {
        ClearValues();
    } else {
        v.SetText(kOutput, "");
        OffLights();
    }
}

void DatePresenter::ShowAnswer(const DateAnswer& answer) {
    View& v = view();
    v.SetText(kOutput, answer.dayName);
    const bool theoretical = answer.light == DateLight::Theoretical;
    // The light that goes on first, then the other off.
    if (theoretical) {
        SetLight(kTheoreticalLight, true);
        SetLight(kFactualLight, false);
    } else {
        SetLight(kFactualLight, true);
        SetLight(kTheoreticalLight, false);
    }
    // A 31-day month that starts on a Wednesday fills Display(3) to Display(33). With no grid in
    // the answer the display stays empty, as AnalyzeClick left it.
    if (answer.grid) {
        // EraseDisplay has emptied every cell already.
        for (std::size_t k = 0; k < kGridCells; ++k) {
            if (!answer.grid->cells[k].empty()) v.SetText(DisplayName(k), answer.grid->cells[k]);
        }
        v.SetText(kMonthLabel, answer.grid->monthLabel);
        v.SetText(kYearLabel, answer.grid->yearLabel);
    }
    // The day and which light went on, heard once everything is in view.
    v.Announce(Format(theoretical ? TextId::DateTheoreticalAnnounced : TextId::DateFactualAnnounced,
                      {answer.dayName}));
}

void DatePresenter::ClearClick() {
    Shown before = Current();
    EraseDisplay();
    ClearValues();
    OffLights();
    KeepStep(std::move(before));
}

void DatePresenter::ResetClick() {
    View& v = view();
    Shown before = Current();
    EraseDisplay();
    v.SetCurrentEntry(kDayList, 0);
    v.SetCurrentEntry(kMonthList, 0);
    // Moving the bar counts as its change, at once, but only when it moves.
    const bool moves = v.Position(kRange) != kResetRange;
    // The comparison has to come before this call, after which the two positions would be equal
    // and Minimum would keep the old bound.
    v.SetPosition(kRange, kResetRange);
    if (moves) RangeChange();
    v.SetChecked(kDisplayCalendar, true);
    ClearValues();
    OffLights();
    KeepStep(std::move(before));
}

void DatePresenter::RangeChange() {
    view().SetText(kMinimum, IntegerText(view().Position(kRange)));
}

DatePresenter::Shown DatePresenter::Current() const {
    const View& v = view();
    Shown shown{.day = v.CurrentEntry(kDayList),
                .month = v.CurrentEntry(kMonthList),
                .year = v.Text(kYear),
                .range = v.Position(kRange),
                .calendar = v.Checked(kDisplayCalendar),
                .output = v.Text(kOutput),
                .theoretical = theoreticalOn_,
                .factual = factualOn_,
                .grid = {}};
    // The grid holds 39 texts: the cells at 0 to 36, the month label at 37 and the year label at
    // 38. UndoClick writes them back by these indexes.
    shown.grid.reserve(kGridCells + 2);
    for (std::size_t k = 0; k < kGridCells; ++k) shown.grid.push_back(v.Text(DisplayName(k)));
    shown.grid.push_back(v.Text(kMonthLabel));
    shown.grid.push_back(v.Text(kYearLabel));
    return shown;
}

// Compares the state from before the emptying with the window as it is now. With no difference the
// older step stays, so a second Clear in a row does not cost the user the first one's undo.
void DatePresenter::KeepStep(Shown before) {
    if (before == Current()) return;
    // An answer comes back only beside the date it was made of; one that
    // stood beside a date changed since does not.
    if (!answered_ || before.Inputs() != *answered_) {
        // With an answer for 2000 in view, typing 2001 and pressing Clear keeps 2001 but no
        // result. The grid texts are emptied, not removed, so the step still has its 39 elements.
        before.output.clear();
        before.theoretical = false;
        before.factual = false;
        for (std::string& text : before.grid) text.clear();
    }
    emptied_ = std::move(before);
}

void DatePresenter::UndoKey() {
    if (!UndoTypingInFocus()) UndoClick();
}

void DatePresenter::UndoClick() {
    if (!emptied_) return;
    // The step is taken out before the fields are written, so a second Ctrl+Z finds nothing.
    // answered_ stays as it was, so an answer that comes back still matches its inputs and can
    // survive another Clear.
    const Shown step = *std::exchange(emptied_, std::nullopt);
    View& v = view();
    v.SetCurrentEntry(kDayList, step.day);
    v.SetCurrentEntry(kMonthList, step.month);
    v.SetText(kYear, step.year);
    // The bar's change runs as the user's move of it would, and only when
    // it moves: the lower bound beside it follows.
    const bool moves = v.Position(kRange) != step.range;
    v.SetPosition(kRange, step.range);
    if (moves) RangeChange();
    v.SetChecked(kDisplayCalendar, step.calendar);
    v.SetText(kOutput, step.output);
    SetLight(kTheoreticalLight, step.theoretical);
    SetLight(kFactualLight, step.factual);
    // The grid is the month of the answer that comes back with it.
    for (std::size_t k = 0; k < kGridCells; ++k) v.SetText(DisplayName(k), step.grid[k]);
    v.SetText(kMonthLabel, step.grid[kGridCells]);
    v.SetText(kYearLabel, step.grid[kGridCells + 1]);
}

void DatePresenter::mnuInfoItemClick() {
    windows_.Open(WindowId::Information);
}

void DatePresenter::mnuContentsItemClick() {
    windows_.OpenHelp(WindowId::Date);
}

}  // namespace tempovex
