// Every window of the program by its id: its form and its presenter. Both
// front ends build their windows through these, so neither knows more of a
// window than its controls.
#pragma once

#include <memory>

#include "core/common/form.h"
#include "core/common/presenter.h"
#include "core/common/window_set.h"
#include "core/platform/settings.h"
#include "core/platform/system_access.h"
#include "core/tape/tape_book.h"

namespace tempovex {

const Form& FormOf(WindowId id);

// The presenter of a newly built window. windows opens and closes the other
// windows; system serves the About window; tape is the program's one Tape,
// which Main's tools add to and the Tape window shows; settings keep what
// Main remembers from one run to the next.
std::unique_ptr<Presenter> MakePresenter(WindowId id, View& view, WindowSet& windows,
                                         SystemAccess& system, TapeBook& tape, Settings& settings);

}  // namespace tempovex
