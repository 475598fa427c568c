/*
 * Builds the window from InformationForm and attaches the presenter made on its view.
 */
#include "qt/dates/information_window.h"

#include "core/dates/information_form.h"

namespace tempovex {

Information::Information() : FormWindow(InformationForm()), presenter_(view()) {
    Attach(presenter_);
}

}  // namespace tempovex
