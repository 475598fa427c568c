// The window tests' program: COM and the common controls as the program
// has them, the box watcher, then every test.
// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on

#include <gtest/gtest.h>

#include "tests/win32/windows/support/box_watcher.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    int result = 0;
    {
        tempovex::testing::BoxWatcher watcher;
        result = RUN_ALL_TESTS();
    }
    CoUninitialize();
    return result;
}
