// Main's handlers: its menus, and the three tools of its frames, whose own
// presenters it holds and hands their events to; the tools put their
// results on the Tape.
#pragma once

#include <string_view>

#include "core/calculator/calculator_presenter.h"
#include "core/common/presenter.h"
#include "core/common/window_set.h"
#include "core/fractions/converter_presenter.h"
#include "core/fractions/creator_presenter.h"
#include "core/tape/tape_book.h"

namespace tempovex {

// Main's outer widths, frame included, with the fraction section shown and
// hidden.
inline constexpr int kWideOuterWidth = 9880;
inline constexpr int kNarrowOuterWidth = 4680;

class MainPresenter : public Presenter {
  public:
    // tape must outlive the presenter.
    MainPresenter(View& view, WindowSet& windows, TapeBook& tape);

    // Tells of a tape file that could not be read as the program starts.
    void Load() override;
    void Click(std::string_view control) override;
    bool Paste(std::string_view control, std::string_view text) override;

    void mnuExitItemClick();
    void StdMilItemClick();
    void DAEItemClick();
    void HFCItemClick();
    void mnuAboutItemClick();
    void TapeItemClick();

    CalculatorPresenter& Calculator() { return calculator_; }
    ConverterPresenter& Converter() { return converter_; }
    CreatorPresenter& Creator() { return creator_; }

  private:
    WindowSet& windows_;
    TapeBook& tape_;
    CalculatorPresenter calculator_;
    ConverterPresenter converter_;
    CreatorPresenter creator_;
};

}  // namespace tempovex
