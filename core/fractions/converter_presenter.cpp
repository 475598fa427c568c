#include "core/fractions/converter_presenter.h"

#include <string>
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
}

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
    if (resultUnit_ != ConverterUnit::None && ChosenUnit() != resultUnit_) ClearResult();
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
        Refuse(*refusal, [this] { ClearFrac(); });
        return;
    }
    const auto& result = std::get<ConverterResult>(outcome);
    v.SetText(kConverterHours, result.hours);
    v.SetText(kConverterMinutes, result.minutes);
    v.SetText(kConverterSeconds, result.seconds);
    resultUnit_ = unit;
    v.Announce(SpokenResult(result.hours, result.minutes, result.seconds));
    RecordResult(ConverterEntry(Now(), value, unit, result, separator));
}

void ConverterPresenter::Command8Click() {
    ClearFrac();
}

void ConverterPresenter::ClearFrac() {
    view().SetText(kConverterValue, "");
    ClearResult();
}

}  // namespace tempovex
