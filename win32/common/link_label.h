// A label that looks and acts like a link (the mail link): a click, or
// Space while it has the focus, presses it, so the keyboard reaches it too;
// it takes the focus when clicked, as a button does, shows the hand over it
// and a focus rectangle while it has the focus. Enter is left to the
// window, whose form has it press the focused link too.
#pragma once

#include <windows.h>

#include <functional>

namespace tempovex {

struct LinkHooks {
    // Space pressed it (a click comes to the window as STN_CLICKED).
    std::function<void()> press;
    // A client asks for the link's accessible object.
    std::function<void()> asked;
};

// Makes the static control label act as a link, until it goes.
void MakeLink(HWND label, LinkHooks hooks);

}  // namespace tempovex
