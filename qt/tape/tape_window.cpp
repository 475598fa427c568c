/*
 * Builds the window from its form, then attaches a presenter given book.
 */
#include "qt/tape/tape_window.h"

#include "core/tape/tape_form.h"

namespace tempovex {

TapeWindow::TapeWindow(TapeBook& book, QWidget* owner)
    : FormWindow(TapeForm(), owner), presenter_(view(), book) {
    Attach(presenter_);
}

}  // namespace tempovex
