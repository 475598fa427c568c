// The Help window's one handler: it writes the manual, starting with the
// part about the window help was asked for in, and turns to another part
// when help is asked for again from another window.
#pragma once

#include <string>
#include <string_view>

#include "core/common/presenter.h"
#include "core/common/window_set.h"
#include "core/tape/tape_book.h"

namespace tempovex {

// The manual as the Help window shows it when asked for from the window
// `from`; tapePath is where this run keeps the Tape, empty when in memory.
std::string HelpManual(WindowId from, std::string_view tapePath);

class HelpPresenter : public Presenter {
  public:
    HelpPresenter(View& view, WindowSet& windows, const TapeBook& tape);
    ~HelpPresenter() override;

    void Load() override;
    void Click(std::string_view) override {}

  private:
    void ShowFrom(WindowId from);

    WindowSet& windows_;
    const TapeBook& tape_;
};

}  // namespace tempovex
