/*
 * One flag per window decides whether Open builds or raises it.
 */
#include "core/common/window_set.h"

namespace tempovex {

void WindowSet::Open(WindowId id) {
    bool& open = open_[static_cast<std::size_t>(id)];
    if (open) {
        desktop_.Raise(id);
        return;
    }
    open = true;
    desktop_.Build(id);
}

void WindowSet::Closed(WindowId id) {
    open_[static_cast<std::size_t>(id)] = false;
}

void WindowSet::OpenHelp(WindowId from) {
    // Stored before Open, so that a Help window being built can already read it.
    helpFrom_ = from;
    if (IsOpen(WindowId::Help) && helpAsked_) helpAsked_(from);
    Open(WindowId::Help);
}

void WindowSet::Exit() {
    desktop_.Quit();
}

}  // namespace tempovex
