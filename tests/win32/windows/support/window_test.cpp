#include "tests/win32/windows/support/window_test.h"

namespace tempovex::testing {

HWND WindowTest::Open(WindowId id) {
    if (!desktop.windows().IsOpen(id)) desktop.windows().Open(id);
    Pump();
    FormWindow* window = desktop.Window(id);
    return window ? window->Handle() : nullptr;
}

void WindowTest::TearDown() {
    desktop.Quit();
    Pump();
    Boxes().OnBox({});
    for (const SeenBox& box : Boxes().Take()) {
        ADD_FAILURE() << "a box nobody expected: \"" << box.title << "\": \"" << box.text << "\"";
    }
}

}  // namespace tempovex::testing
