/*
 * Builds the window from DateForm, then attaches the presenter, which needs desktop_ built first.
 */
#include "qt/dates/date_window.h"

#include "core/dates/date_form.h"

namespace tempovex {

Date::Date(QWidget* centreOver)
    : FormWindow(DateForm(), centreOver), desktop_(this), presenter_(view(), desktop_.windows()) {
    Attach(presenter_);
}

}  // namespace tempovex
