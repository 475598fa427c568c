// The program's one message loop. Keys for a form window go through the
// dialog manager first (IsDialogMessageW), which gives every window Tab,
// Enter, Esc, the arrows and access letters as a dialog has them.
#pragma once

#include <windows.h>

namespace tempovex {

// Handles one message taken from the queue.
void HandleMessage(MSG& message);
// Takes and handles every message already waiting; false once WM_QUIT has
// come, with its exit code in *exitCode.
bool HandleWaitingMessages(int* exitCode = nullptr);
// Runs until WM_QUIT and returns its exit code.
int RunMessageLoop();

}  // namespace tempovex
