#include "core/fractions/creator_presenter.h"

#include <string>
#include <variant>

#include "core/fractions/fraction_rules.h"

namespace tempovex {

namespace {

// "Result 1.5 hours": the result in the unit it was made in; only a plain 1
// takes the singular, as in the spoken durations.
std::string SpokenFraction(std::string_view result, CreatorUnit unit) {
    std::string words = "Result " + std::string(result);
    words += unit == CreatorUnit::Hours     ? " hour"
             : unit == CreatorUnit::Minutes ? " minute"
                                            : " second";
    if (result != "1") words += 's';
    return words;
}

}  // namespace

void CreatorPresenter::Click(std::string_view control) {
    if (control == "Command11") Command11Click();
    if (control == "Command12") Command12Click();
}

void CreatorPresenter::Command11Click() {
    View& v = view();
    const CreatorUnit unit = v.Checked("Option3")   ? CreatorUnit::Hours
                             : v.Checked("Option4") ? CreatorUnit::Minutes
                             : v.Checked("Option5") ? CreatorUnit::Seconds
                                                    : CreatorUnit::None;
    const CreatorOutcome outcome = CreateFraction(v.Text("Text5"), v.Text("Text6"), v.Text("Text7"),
                                                  unit, v.DecimalSeparator());
    if (const auto* refusal = std::get_if<FractionRefusal>(&outcome)) {
        Refuse(*refusal, [this] { ClearFracMaker(); });
        return;
    }
    const std::string& result = std::get<CreatorResult>(outcome).result;
    v.SetText("Text8", result);
    v.Announce(SpokenFraction(result, unit));
}

void CreatorPresenter::Command12Click() {
    ClearFracMaker();
}

void CreatorPresenter::ClearFracMaker() {
    for (std::string_view field : {"Text5", "Text6", "Text7", "Text8"}) view().SetText(field, "");
}

}  // namespace tempovex
