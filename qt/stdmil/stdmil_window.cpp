/*
 * Builds the window from its form, then attaches its presenter.
 */
#include "qt/stdmil/stdmil_window.h"

#include "core/stdmil/stdmil_form.h"

namespace tempovex {

StdMil::StdMil() : FormWindow(StdMilForm()), presenter_(view()) {
    Attach(presenter_);
}

}  // namespace tempovex
