#include "core/fractions/converter_presenter.h"

#include <string>
#include <variant>

#include "core/common/spoken.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"

namespace tempovex {

void ConverterPresenter::Click(std::string_view control) {
    if (control == "Command9") Command9Click();
    if (control == "Command8") Command8Click();
    if (control == "CopyConverterResult") CopyResultClick();
    if (control == "Option1" || control == "Option2") UnitClick();
}

ConverterUnit ConverterPresenter::ChosenUnit() {
    View& v = view();
    return v.Checked("Option1")   ? ConverterUnit::Hours
           : v.Checked("Option2") ? ConverterUnit::Minutes
                                  : ConverterUnit::None;
}

void ConverterPresenter::UnitClick() {
    // A result never stands under a unit it was not made in.
    if (resultUnit_ != ConverterUnit::None && ChosenUnit() != resultUnit_) ClearResult();
}

void ConverterPresenter::ClearResult() {
    for (std::string_view field : {"Text2", "Text3", "Text4"}) view().SetText(field, "");
    resultUnit_ = ConverterUnit::None;
    ForgetResult();
}

void ConverterPresenter::Command9Click() {
    View& v = view();
    const ConverterUnit unit = ChosenUnit();
    const std::string value = v.Text("Text1");
    const std::string separator = v.DecimalSeparator();
    const ConverterOutcome outcome = ConvertFraction(value, unit, separator);
    if (const auto* refusal = std::get_if<FractionRefusal>(&outcome)) {
        Refuse(*refusal, [this] { ClearFrac(); });
        return;
    }
    const auto& result = std::get<ConverterResult>(outcome);
    v.SetText("Text2", result.hours);
    v.SetText("Text3", result.minutes);
    v.SetText("Text4", result.seconds);
    resultUnit_ = unit;
    v.Announce(SpokenResult(result.hours, result.minutes, result.seconds));
    RecordResult(ConverterEntry(Now(), value, unit, result, separator));
}

void ConverterPresenter::Command8Click() {
    ClearFrac();
}

void ConverterPresenter::ClearFrac() {
    view().SetText("Text1", "");
    ClearResult();
}

}  // namespace tempovex
