#include "core/fractions/converter_presenter.h"

#include <string>
#include <variant>

#include "core/common/spoken.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/fraction_entries.h"
#include "core/fractions/fraction_rules.h"

namespace tempovex {

void ConverterPresenter::Click(std::string_view control) {
    if (control == kConvert) Command9Click();
    if (control == kClearConverter) Command8Click();
    if (control == kCopyConverterResult) CopyResultClick();
}

void ConverterPresenter::Command9Click() {
    View& v = view();
    const ConverterUnit unit = v.Checked(kConverterInHours)     ? ConverterUnit::Hours
                               : v.Checked(kConverterInMinutes) ? ConverterUnit::Minutes
                                                                : ConverterUnit::None;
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
    v.Announce(SpokenResult(result.hours, result.minutes, result.seconds));
    RecordResult(ConverterEntry(Now(), value, unit, result, separator));
}

void ConverterPresenter::Command8Click() {
    ClearFrac();
}

void ConverterPresenter::ClearFrac() {
    for (std::string_view field :
         {kConverterValue, kConverterHours, kConverterMinutes, kConverterSeconds})
        view().SetText(field, "");
    ForgetResult();
}

}  // namespace tempovex
