#include "core/common/presenter.h"

#include <string>

namespace tempovex {

void Presenter::ShowRefusal(const Refusal& refusal) {
    view_.ShowBox(BoxIcon::Warning, refusal.title, refusal.message);
}

bool Presenter::UndoTypingInFocus() {
    // The one rule for Ctrl+Z in every tool, the same in both front ends,
    // which hand the key over wherever the focus is: a field that holds
    // typing of the user's own since the program last set its text keeps
    // the key for its own undo, as a field does anywhere. Everywhere else
    // (a button, an option, a list, the range bar, a field whose text the
    // program set and the user has left alone since, a read-only result)
    // the key goes to the tool and brings back what its last emptying took.
    // An emptying sets the text of every field it empties, so just after
    // one the key is always the tool's.
    View& v = view();
    const std::string focused = v.Focused();
    if (focused.empty() || !v.CanUndoTyping(focused)) return false;
    v.UndoTyping(focused);
    return true;
}

}  // namespace tempovex
