// Main's handlers: its menus, and the three tools of its frames, whose own
// presenters it holds and hands their events to; the tools put their
// results on the Tape. Main tells the user of the Tape's notices, whichever
// window's change met them.
#pragma once

#include <string>
#include <string_view>

#include "core/calculator/calculator_presenter.h"
#include "core/common/presenter.h"
#include "core/common/window_set.h"
#include "core/fractions/converter_presenter.h"
#include "core/fractions/creator_presenter.h"
#include "core/platform/settings.h"
#include "core/tape/tape_book.h"

namespace tempovex {

// The setting that keeps whether the fraction section was hidden: "1" while
// hidden, "0" while shown.
inline constexpr std::string_view kHideFractionSetting = "HideFractionSection";

// Main's outer widths, frame included, with the fraction section shown and
// hidden.
inline constexpr int kWideOuterWidth = 9880;
inline constexpr int kNarrowOuterWidth = 4680;

class MainPresenter : public Presenter, private TapeListener {
  public:
    // tape and settings must outlive the presenter.
    MainPresenter(View& view, WindowSet& windows, TapeBook& tape, Settings& settings);
    ~MainPresenter() override;

    // Hides the fraction section where the user left it hidden, and tells
    // of a tape file that could not be read as the program starts.
    void Load() override;
    void Click(std::string_view control) override;
    bool Paste(std::string_view control, std::string_view text) override;

    void mnuExitItemClick();
    void StdMilItemClick();
    void DAEItemClick();
    void HFCItemClick();
    void mnuAboutItemClick();
    void mnuContentsItemClick();
    void TapeItemClick();
    // Ctrl+Z: the focused field's own undo where it has typing to take
    // back, else the step of the tool that holds the focus.
    void UndoKey();
    // Options > Language: keeps the choice, which the next start speaks,
    // and says so; index as kLanguageItems.
    void LanguageItemClick(std::size_t index);

    CalculatorPresenter& Calculator() { return calculator_; }
    ConverterPresenter& Converter() { return converter_; }
    CreatorPresenter& Creator() { return creator_; }

  private:
    void TapeChanged() override {}
    bool TellNotice(std::string_view notice) override;
    // A result chosen on the Tape goes into the calculator's first set, and
    // Main comes to the front with the focus in it.
    bool UseResult(double seconds) override;
    void HideFractionSection(bool hide);
    void CheckLanguageItem(std::string_view setting);

    WindowSet& windows_;
    TapeBook& tape_;
    Settings& settings_;
    CalculatorPresenter calculator_;
    ConverterPresenter converter_;
    CreatorPresenter creator_;
};

}  // namespace tempovex
