// What a screen reader learns of a form window beyond what the system's
// standard accessible objects tell it: each control's spoken name and its
// description (its tooltip, or the form's description), the roles of the
// window, its lights and its link, and an announcer, a live region without a
// place of its own whose text is spoken the moment it changes.
#pragma once

#include <windows.h>

#include <string_view>

#include "win32/common/built_form.h"

struct IAccPropServices;

namespace tempovex {

class Accessibility {
  public:
    Accessibility() = default;
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;
    ~Accessibility();

    // The names and descriptions of every control and the announcer's live
    // setting, set once: the first time a client asks for the window's
    // accessible objects, or at once where a screen reader runs.
    void Start(const BuiltForm& built);
    // The control's name and description again, after a change; nothing
    // before Start.
    void Name(const BuiltControl& b) const;
    // Takes back what Start set, for controls about to go.
    void Forget(const BuiltForm& built) const;

  private:
    IAccPropServices* services_ = nullptr;
};

// A screen reader runs now.
bool ScreenReaderRunning();
// The window's announcer, with that control number.
HWND MakeAnnouncer(HWND window, int id);
// Has a screen reader say text at once.
void AnnounceIn(HWND announcer, std::string_view text);

}  // namespace tempovex
