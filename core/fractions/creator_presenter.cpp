#include "core/fractions/creator_presenter.h"

#include <array>
#include <string>
#include <variant>

#include "core/common/spoken.h"
#include "core/common/texts.h"
#include "core/fractions/creator_form.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"

namespace tempovex {

namespace {

constexpr std::array<std::string_view, 3> kSet = {kCreatorHours, kCreatorMinutes, kCreatorSeconds};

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
    if (resultUnit_ != CreatorUnit::None && ChosenUnit() != resultUnit_) ClearResult();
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
        Refuse(*refusal, [this] { ClearFracMaker(); });
        return;
    }
    const CreatorResult& created = std::get<CreatorResult>(outcome);
    v.SetText(kCreatorResult, created.result);
    resultUnit_ = unit;
    v.Announce(SpokenFraction(created.result, unit));
    RecordResult(CreatorEntry(Now(), hours, minutes, seconds, unit, created, separator));
}

void CreatorPresenter::Command12Click() {
    ClearFracMaker();
}

void CreatorPresenter::ClearFracMaker() {
    for (std::string_view field : kSet) view().SetText(field, "");
    ClearResult();
}

}  // namespace tempovex
