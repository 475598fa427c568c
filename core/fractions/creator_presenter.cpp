#include "core/fractions/creator_presenter.h"

#include <variant>

#include "core/fractions/fraction_rules.h"

namespace tempovex {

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
    v.SetText("Text8", std::get<CreatorResult>(outcome).result);
}

void CreatorPresenter::Command12Click() {
    ClearFracMaker();
}

void CreatorPresenter::ClearFracMaker() {
    for (std::string_view field : {"Text5", "Text6", "Text7", "Text8"}) view().SetText(field, "");
}

}  // namespace tempovex
