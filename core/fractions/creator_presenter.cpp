#include "core/fractions/creator_presenter.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/common/spoken.h"
#include "core/common/texts.h"
#include "core/fractions/creator_form.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"

namespace tempovex {

namespace {

constexpr std::array<std::string_view, 3> kSet = {kCreatorHours, kCreatorMinutes, kCreatorSeconds};
constexpr std::array<std::string_view, 4> kFields = {kCreatorHours, kCreatorMinutes,
                                                     kCreatorSeconds, kCreatorResult};
constexpr std::array<std::pair<CreatorUnit, std::string_view>, 3> kUnitOptions = {{
    {CreatorUnit::Hours, kCreatorInHours},
    {CreatorUnit::Minutes, kCreatorInMinutes},
    {CreatorUnit::Seconds, kCreatorInSeconds},
}};

// "Result 1.5 hours": the result in the unit it was made in.
std::string SpokenFraction(std::string_view result, CreatorUnit unit) {
    return Format(TextId::ResultSpoken,
                  {SpokenCount(result, unit == CreatorUnit::Hours     ? SpokenUnit::Hour
                                       : unit == CreatorUnit::Minutes ? SpokenUnit::Minute
                                                                      : SpokenUnit::Second)});
}

}  // namespace

void CreatorPresenter::Click(std::string_view control) {
    if (control == kCreate) Command11Click();
    if (control == kClearCreator) Command12Click();
    if (control == kCopyCreatorResult) CopyResultClick();
    if (control == kCopyCreatorValue) CopyValueClick();
    if (control == kCreatorInHours || control == kCreatorInMinutes || control == kCreatorInSeconds)
        UnitClick();
    if (control == kUndoEmptying) UndoKey();
}

CreatorUnit CreatorPresenter::ChosenUnit() {
    View& v = view();
    return v.Checked(kCreatorInHours)     ? CreatorUnit::Hours
           : v.Checked(kCreatorInMinutes) ? CreatorUnit::Minutes
           : v.Checked(kCreatorInSeconds) ? CreatorUnit::Seconds
                                          : CreatorUnit::None;
}

void CreatorPresenter::UnitClick() {
    // "1.5" under "Sec" would be a different duration from the one made.
    if (resultUnit_ != CreatorUnit::None && ChosenUnit() != resultUnit_) {
        // The click has moved the choice already: before it, the unit was
        // the result's.
        KeepStep(resultUnit_);
        ClearResult();
    }
}

void CreatorPresenter::ClearResult() {
    view().SetText(kCreatorResult, "");
    resultUnit_ = CreatorUnit::None;
    ForgetResult();
}

bool CreatorPresenter::Paste(std::string_view control, std::string_view text) {
    if (control != kSet[0] && control != kSet[1] && control != kSet[2]) return false;
    return PasteIntoSet(kSet, control, text);
}

void CreatorPresenter::CopyValueClick() {
    View& v = view();
    const std::string value = v.Text(kCreatorResult);
    if (value.empty()) return v.Beep();
    v.CopyText(value);
}

void CreatorPresenter::Command11Click() {
    View& v = view();
    const CreatorUnit unit = ChosenUnit();
    const std::string hours = v.Text(kSet[0]);
    const std::string minutes = v.Text(kSet[1]);
    const std::string seconds = v.Text(kSet[2]);
    const std::string separator = v.DecimalSeparator();
    const CreatorOutcome outcome = CreateFraction(hours, minutes, seconds, unit, separator);
    if (const auto* refusal = std::get_if<FractionRefusal>(&outcome)) {
        Refuse(*refusal, kSet[0], [this, unit] {
            KeepStep(unit);
            ClearFracMaker();
        });
        return;
    }
    const CreatorResult& created = std::get<CreatorResult>(outcome);
    v.SetText(kCreatorResult, created.result);
    resultUnit_ = unit;
    resultInputs_ = {hours, minutes, seconds};
    v.Announce(SpokenFraction(created.result, unit));
    RecordResult(CreatorEntry(Now(), hours, minutes, seconds, unit, created, separator));
}

void CreatorPresenter::Command12Click() {
    KeepStep(ChosenUnit());
    ClearFracMaker();
}

void CreatorPresenter::KeepStep(CreatorUnit unit) {
    View& v = view();
    Emptied step{.fields = {}, .unit = unit, .resultUnit = resultUnit_, .result = KeptResult()};
    bool loses = false;
    for (std::size_t k = 0; k < kFields.size(); ++k) {
        step.fields[k] = v.Text(kFields[k]);
        loses = loses || !step.fields[k].empty();
    }
    if (!loses) return;
    // A result comes back only beside the inputs it was made of, in its
    // unit; one that stood beside inputs changed since does not.
    bool belongs = resultUnit_ != CreatorUnit::None && unit == resultUnit_;
    for (std::size_t k = 0; k < resultInputs_.size(); ++k)
        belongs = belongs && step.fields[k] == resultInputs_[k];
    if (!belongs) {
        for (std::size_t k = resultInputs_.size(); k < kFields.size(); ++k) step.fields[k].clear();
        step.resultUnit = CreatorUnit::None;
        step.result.reset();
    }
    emptied_ = std::move(step);
}

void CreatorPresenter::UndoKey() {
    if (!UndoTypingInFocus()) UndoClick();
}

void CreatorPresenter::UndoClick() {
    if (!emptied_) return;
    const Emptied step = *std::exchange(emptied_, std::nullopt);
    View& v = view();
    for (std::size_t k = 0; k < kFields.size(); ++k) v.SetText(kFields[k], step.fields[k]);
    // The unit comes back with the fields; where none was chosen then, a
    // choice made since stays (an option button cannot be taken back to no
    // choice at all). The others go off first, as a group does.
    if (step.unit != CreatorUnit::None) {
        for (const auto& [unit, option] : kUnitOptions) {
            if (unit != step.unit) v.SetChecked(option, false);
        }
        for (const auto& [unit, option] : kUnitOptions) {
            if (unit == step.unit) v.SetChecked(option, true);
        }
    }
    // The result was made of these fields in this unit.
    resultUnit_ = step.resultUnit;
    PutBackResult(step.result);
}

void CreatorPresenter::ClearFracMaker() {
    for (std::string_view field : kSet) view().SetText(field, "");
    ClearResult();
}

}  // namespace tempovex
