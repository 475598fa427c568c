#include "core/fractions/creator_presenter.h"

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "core/common/spoken.h"
#include "core/duration/duration_forms.h"
#include "core/duration/duration_text.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"
#include "core/tape/tape_entry.h"

namespace tempovex {

namespace {

constexpr std::array<std::string_view, 3> kSet = {"Text5", "Text6", "Text7"};

// "Result 1.5 hours": the result in the unit it was made in.
std::string SpokenFraction(std::string_view result, CreatorUnit unit) {
    return "Result " + SpokenCount(result, unit == CreatorUnit::Hours     ? "hour"
                                           : unit == CreatorUnit::Minutes ? "minute"
                                                                          : "second");
}

}  // namespace

void CreatorPresenter::Click(std::string_view control) {
    if (control == "Command11") Command11Click();
    if (control == "Command12") Command12Click();
    if (control == "CopyCreatorResult") CopyResultClick();
    if (control == "CopyCreatorValue") CopyValueClick();
}

bool CreatorPresenter::Paste(std::string_view control, std::string_view text) {
    if (control != kSet[0] && control != kSet[1] && control != kSet[2]) return false;
    View& v = view();
    const PasteOutcome outcome = ReadPaste(text, v.DecimalSeparator());
    if (std::holds_alternative<PasteAsTyped>(outcome)) return false;
    if (const auto* fields = std::get_if<DurationFields>(&outcome)) {
        // The fields' lengths cut what lands, as they cut what is typed.
        v.SetText(kSet[0], fields->hours);
        v.SetText(kSet[1], fields->minutes);
        v.SetText(kSet[2], fields->seconds);
    } else {
        ShowRefusal(std::get<Refusal>(outcome));
    }
    return true;
}

void CreatorPresenter::CopyResultClick() {
    View& v = view();
    const std::optional<std::string> clock =
        result_ ? ClockText(*result_, v.DecimalSeparator()) : std::nullopt;
    if (!clock) return v.Beep();
    v.CopyText(*clock);
}

void CreatorPresenter::CopyValueClick() {
    View& v = view();
    const std::string value = v.Text("Text8");
    if (value.empty()) return v.Beep();
    v.CopyText(value);
}

void CreatorPresenter::Command11Click() {
    View& v = view();
    const CreatorUnit unit = v.Checked("Option3")   ? CreatorUnit::Hours
                             : v.Checked("Option4") ? CreatorUnit::Minutes
                             : v.Checked("Option5") ? CreatorUnit::Seconds
                                                    : CreatorUnit::None;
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
    v.SetText("Text8", created.result);
    v.Announce(SpokenFraction(created.result, unit));
    TapeEntry entry = CreatorEntry(tape_.Now(), hours, minutes, seconds, unit, created, separator);
    result_ = entry.result;
    tape_.Add(std::move(entry));
}

void CreatorPresenter::Command12Click() {
    ClearFracMaker();
}

void CreatorPresenter::ClearFracMaker() {
    for (std::string_view field : {"Text5", "Text6", "Text7", "Text8"}) view().SetText(field, "");
    result_.reset();
}

}  // namespace tempovex
