#include "core/app/windows.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/app/about_form.h"
#include "core/app/about_presenter.h"
#include "core/app/help_form.h"
#include "core/app/help_presenter.h"
#include "core/app/main_form.h"
#include "core/app/main_presenter.h"
#include "core/dates/date_form.h"
#include "core/dates/date_presenter.h"
#include "core/dates/information_form.h"
#include "core/dates/information_presenter.h"
#include "core/stdmil/stdmil_form.h"
#include "core/stdmil/stdmil_presenter.h"
#include "core/tape/tape_form.h"
#include "core/tape/tape_presenter.h"

namespace tempovex {

namespace {

// A window with no Help menu of its own answers F1 (kHelpAsked) here: the
// manual opens at the window's own part. Everything else is its own
// presenter's.
class HelpKeyPresenter final : public Presenter {
  public:
    HelpKeyPresenter(View& view, WindowSet& windows, WindowId id, std::unique_ptr<Presenter> own)
        : Presenter(view), windows_(windows), id_(id), own_(std::move(own)) {}

    void Load() override { own_->Load(); }
    void Click(std::string_view control) override {
        if (control == kHelpAsked) return windows_.OpenHelp(id_);
        own_->Click(control);
    }
    void Change(std::string_view control) override { own_->Change(control); }
    bool Paste(std::string_view control, std::string_view text) override {
        return own_->Paste(control, text);
    }

  private:
    WindowSet& windows_;
    WindowId id_;
    std::unique_ptr<Presenter> own_;
};

std::unique_ptr<Presenter> WithHelpKey(View& view, WindowSet& windows, WindowId id,
                                       std::unique_ptr<Presenter> own) {
    return std::make_unique<HelpKeyPresenter>(view, windows, id, std::move(own));
}

}  // namespace

const Form& FormOf(WindowId id) {
    switch (id) {
        case WindowId::Main:
            return MainForm();
        case WindowId::Date:
            return DateForm();
        case WindowId::Information:
            return InformationForm();
        case WindowId::About:
            return AboutForm();
        case WindowId::Tape:
            return TapeForm();
        case WindowId::Help:
            return HelpForm();
        case WindowId::StdMil:
        case WindowId::kCount:
            break;
    }
    return StdMilForm();
}

std::unique_ptr<Presenter> MakePresenter(WindowId id, View& view, WindowSet& windows,
                                         SystemAccess& system, TapeBook& tape, Settings& settings) {
    switch (id) {
        case WindowId::Main:
            return std::make_unique<MainPresenter>(view, windows, tape, settings);
        case WindowId::Date:
            return std::make_unique<DatePresenter>(view, windows);
        case WindowId::Information:
            return WithHelpKey(view, windows, id, std::make_unique<InformationPresenter>(view));
        case WindowId::About:
            return WithHelpKey(view, windows, id, std::make_unique<AboutPresenter>(view, system));
        case WindowId::Tape:
            return WithHelpKey(view, windows, id, std::make_unique<TapePresenter>(view, tape));
        case WindowId::Help:
            return std::make_unique<HelpPresenter>(view, windows, tape);
        case WindowId::StdMil:
        case WindowId::kCount:
            break;
    }
    return WithHelpKey(view, windows, WindowId::StdMil, std::make_unique<StdMilPresenter>(view));
}

}  // namespace tempovex
