// A picture of a window as it stands on the screen, frame and menu bar
// included, saved as PNG through the Windows Imaging Component.
#pragma once

#include <windows.h>

#include <string>

namespace tempovex::testing {

// True when the picture was saved. colours counts the distinct colours in
// it, so that a caller can tell a blank picture.
bool SaveScreenshot(HWND window, const std::wstring& path, int* colours = nullptr);

}  // namespace tempovex::testing
