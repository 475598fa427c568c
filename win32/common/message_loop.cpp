/*
 * Takes messages from the thread's queue and offers each to the form window's key bindings, then
 * to the dialog manager, before ordinary dispatch.
 */
#include "win32/common/message_loop.h"

#include "win32/common/form_window.h"

namespace tempovex {

void HandleMessage(MSG& message) {
    if (FormWindow* form = FormWindow::FromHandle(message.hwnd)) {
        if (form->HandleKeyBinding(message)) return;
        // A true answer means the message has already been dispatched, so going on would deliver
        // it twice.
        if (form->Handle() && IsDialogMessageW(form->Handle(), &message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool HandleWaitingMessages(int* exitCode) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            if (exitCode) *exitCode = static_cast<int>(message.wParam);
            return false;
        }
        HandleMessage(message);
    }
    return true;
}

int RunMessageLoop() {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        // GetMessageW gives -1 on failure, when message holds nothing to handle.
        if (got == -1) return 1;
        HandleMessage(message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace tempovex
