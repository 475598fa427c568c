// Windows other than Main are built on first opening, raised unchanged when
// opened again and deleted when closed; the QPointer forgets a closed one, so
// the next opening builds it afresh.
#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>

namespace tempovex {

template <typename Window, typename... Args>
Window* OpenWindow(QPointer<Window>& slot, Args&&... args) {
    if (!slot) {
        slot = new Window(std::forward<Args>(args)...);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        slot->show();
    } else {
        if (slot->isMinimized()) slot->showNormal();
        slot->show();
    }
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace tempovex
