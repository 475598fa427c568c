#include "core/fractions/converter_presenter.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/common/spoken.h"
#include "core/duration/field_paste.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"

namespace tempovex {

void ConverterPresenter::Click(std::string_view control) {
    if (control == kConvert) Command9Click();
    if (control == kClearConverter) Command8Click();
    if (control == kCopyConverterResult) CopyResultClick();
    if (control == kConverterInHours || control == kConverterInMinutes) UnitClick();
    if (control == kUndoEmptying) UndoKey();
}

namespace {

constexpr std::array<std::string_view, 4> kFields = {kConverterValue, kConverterHours,
                                                     kConverterMinutes, kConverterSeconds};

}  // namespace

bool ConverterPresenter::Paste(std::string_view control, std::string_view text) {
    if (control != kConverterValue) return false;
    return PasteOneNumber(view(), control, text, FieldReads::Number);
}

ConverterUnit ConverterPresenter::ChosenUnit() {
    View& v = view();
    return v.Checked(kConverterInHours)     ? ConverterUnit::Hours
           : v.Checked(kConverterInMinutes) ? ConverterUnit::Minutes
                                            : ConverterUnit::None;
}

void ConverterPresenter::UnitClick() {
    // A result never stands under a unit it was not made in.
    if (resultUnit_ != ConverterUnit::None && ChosenUnit() != resultUnit_) {
        // The click has moved the choice already: before it, the unit was
        // the result's.
        KeepStep(resultUnit_);
        ClearResult();
    }
}

void ConverterPresenter::ClearResult() {
    for (std::string_view field : {kConverterHours, kConverterMinutes, kConverterSeconds})
        view().SetText(field, "");
    resultUnit_ = ConverterUnit::None;
    ForgetResult();
}

void ConverterPresenter::Command9Click() {
    View& v = view();
    const ConverterUnit unit = ChosenUnit();
    const std::string value = v.Text(kConverterValue);
    const std::string separator = v.DecimalSeparator();
    const ConverterOutcome outcome = ConvertFraction(value, unit, separator);
    if (const auto* refusal = std::get_if<FractionRefusal>(&outcome)) {
        Refuse(*refusal, kConverterValue, [this, unit] {
            KeepStep(unit);
            ClearFrac();
        });
        return;
    }
    const auto& result = std::get<ConverterResult>(outcome);
    v.SetText(kConverterHours, result.hours);
    v.SetText(kConverterMinutes, result.minutes);
    v.SetText(kConverterSeconds, result.seconds);
    resultUnit_ = unit;
    resultInputs_ = {value};
    v.Announce(SpokenResult(result.hours, result.minutes, result.seconds));
    RecordResult(ConverterEntry(Now(), value, unit, result, separator));
}

void ConverterPresenter::Command8Click() {
    KeepStep(ChosenUnit());
    ClearFrac();
}

void ConverterPresenter::KeepStep(ConverterUnit unit) {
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
    bool belongs = resultUnit_ != ConverterUnit::None && unit == resultUnit_;
    for (std::size_t k = 0; k < resultInputs_.size(); ++k)
        belongs = belongs && step.fields[k] == resultInputs_[k];
    if (!belongs) {
        for (std::size_t k = resultInputs_.size(); k < kFields.size(); ++k) step.fields[k].clear();
        step.resultUnit = ConverterUnit::None;
        step.result.reset();
    }
    emptied_ = std::move(step);
}

void ConverterPresenter::UndoKey() {
    if (!UndoTypingInFocus()) UndoClick();
}

void ConverterPresenter::UndoClick() {
    if (!emptied_) return;
    const Emptied step = *std::exchange(emptied_, std::nullopt);
    View& v = view();
    for (std::size_t k = 0; k < kFields.size(); ++k) v.SetText(kFields[k], step.fields[k]);
    // The unit the value was typed in comes back with it; where none was
    // chosen then, a choice made since stays (an option button cannot be
    // taken back to no choice at all).
    if (step.unit != ConverterUnit::None) {
        const bool hours = step.unit == ConverterUnit::Hours;
        v.SetChecked(hours ? kConverterInMinutes : kConverterInHours, false);
        v.SetChecked(hours ? kConverterInHours : kConverterInMinutes, true);
    }
    // The result was made of this value in this unit.
    resultUnit_ = step.resultUnit;
    PutBackResult(step.result);
}

void ConverterPresenter::ClearFrac() {
    view().SetText(kConverterValue, "");
    ClearResult();
}

}  // namespace tempovex
