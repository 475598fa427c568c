// Main's handlers: its menus, and the three tools of its frames, whose own
// presenters it holds and hands their events to.
#pragma once

#include <string_view>

#include "core/app/window_set.h"
#include "core/calculator/calculator_presenter.h"
#include "core/common/presenter.h"
#include "core/fractions/converter_presenter.h"
#include "core/fractions/creator_presenter.h"

namespace tempovex {

// Main's outer widths, frame included, with the fraction section shown and
// hidden.
inline constexpr int kWideOuterWidth = 9880;
inline constexpr int kNarrowOuterWidth = 4680;

class MainPresenter : public Presenter {
  public:
    MainPresenter(View& view, WindowSet& windows);

    void Click(std::string_view control) override;

    void mnuExitItemClick();
    void StdMilItemClick();
    void DAEItemClick();
    void HFCItemClick();
    void mnuAboutItemClick();

    CalculatorPresenter& Calculator() { return calculator_; }
    ConverterPresenter& Converter() { return converter_; }
    CreatorPresenter& Creator() { return creator_; }

  private:
    WindowSet& windows_;
    CalculatorPresenter calculator_;
    ConverterPresenter converter_;
    CreatorPresenter creator_;
};

}  // namespace tempovex
