/*
 * Pairs a window's id with its layout in one switch and with its event handler in another; the two
 * must be kept in step, or a window gets a presenter that looks for controls its form lacks. Each
 * presenter is handed just the services it takes.
 */
#include "core/app/windows.h"

#include <memory>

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

// A window with no Help menu of its own answers F1 (kHelpAsked) by opening
// the manual at its own part.
std::unique_ptr<Presenter> WithHelpKey(WindowSet& windows, WindowId id,
                                       std::unique_ptr<Presenter> presenter) {
    // The id is captured by value because the parameter is gone when the key is pressed; windows
    // is captured by reference and must outlive the presenter.
    presenter->OnHelpAsked([&windows, id] { windows.OpenHelp(id); });
    return presenter;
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
        // StdMil leaves the switch together with kCount, so the return below serves both and no
        // path ends without a form.
        case WindowId::StdMil:
        case WindowId::kCount:
            break;
    }
    return StdMilForm();
}

// The caller owns the presenter. Main and Help keep references to windows and tape, so these must
// live longer than it does.
std::unique_ptr<Presenter> MakePresenter(WindowId id, View& view, WindowSet& windows,
                                         SystemAccess& system, TapeBook& tape, Settings& settings) {
    switch (id) {
        case WindowId::Main:
            return std::make_unique<MainPresenter>(view, windows, tape, settings);
        case WindowId::Date:
            return std::make_unique<DatePresenter>(view, windows);
        case WindowId::Information:
            return WithHelpKey(windows, id, std::make_unique<InformationPresenter>(view));
        case WindowId::About:
            return WithHelpKey(windows, id, std::make_unique<AboutPresenter>(view, system));
        case WindowId::Tape:
            return WithHelpKey(windows, id, std::make_unique<TapePresenter>(view, tape));
        case WindowId::Help:
            return std::make_unique<HelpPresenter>(view, windows, tape);
        case WindowId::StdMil:
        case WindowId::kCount:
            break;
    }
    // StdMil is named instead of passing id on, because kCount arrives here too and the manual has
    // no part for it.
    return WithHelpKey(windows, WindowId::StdMil, std::make_unique<StdMilPresenter>(view));
}

}  // namespace tempovex
