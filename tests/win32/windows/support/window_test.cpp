/*
 * Opens windows for a test, plays its steps through the window driver and checks what is left at
 * the end. Members of the fixture are built in the order declared, so remembered places are
 * forgotten before the desktop exists. TearDown closes the windows first and collects boxes last,
 * so a box shown while closing also counts.
 */
#include "tests/win32/windows/support/window_test.h"

#include "win32/common/window_place.h"
#include "win32/platform/registry_settings.h"

namespace tempovex::testing {

ForgottenPlaces::ForgottenPlaces() {
    // Only under the tests' own wine prefix: the key is the program's own.
    RegDeleteTreeW(HKEY_CURRENT_USER, kPlacesKey);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"HideFractionSection");
}

HWND WindowTest::Open(WindowId id) {
    if (!desktop.windows().IsOpen(id)) desktop.windows().Open(id);
    Pump();
    FormWindow* window = desktop.Window(id);
    return window ? window->Handle() : nullptr;
}

void WindowTest::TearDown() {
    desktop.Quit();
    Pump();
    // The watcher outlives the test, so its callback and answer are reset here or they would act
    // on the next test's boxes.
    Boxes().OnBox({});
    Boxes().AnswerWith(BoxAnswer::Ok);
    for (const SeenBox& box : Boxes().Take()) {
        ADD_FAILURE() << "a box nobody expected: \"" << box.title << "\": \"" << box.text << "\"";
    }
}

}  // namespace tempovex::testing

namespace tempovex::testing {

void Do(HWND window, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        const std::size_t colon = step.find(':');
        if (colon != std::string::npos && colon > 0) {
            // Only the first colon splits, so "Text1:1:30" types "1:30" into Text1.
            Type(Find(window, step.substr(0, colon)), step.substr(colon + 1));
        } else if (step == "Ctrl+Z") {
            // Where the focus is, as the user presses it.
            const HWND focus = GetFocus();
            Press(focus && IsChild(window, focus) ? focus : window, 'Z', false, true);
        } else {
            Click(Find(window, step));
        }
    }
}

std::vector<std::string> Texts(HWND window, const std::vector<std::string>& names) {
    std::vector<std::string> texts;
    for (const std::string& name : names) texts.push_back(Text(Find(window, name)));
    return texts;
}

bool Checked(HWND control) {
    return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Looks at the control's own style bit, so it can be true even while the parent window is hidden.
bool Shown(HWND control) {
    return (Style(control) & WS_VISIBLE) != 0;
}

void ExpectOneWarning(const std::vector<SeenBox>& boxes, std::string_view text,
                      std::string_view title) {
    // Stops this function before boxes[0] is read from an empty list; the calling test itself goes
    // on.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, title);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].icon, SeenIcon::Warning);
    EXPECT_EQ(boxes[0].buttons, std::vector<std::string>{"OK"});
}

}  // namespace tempovex::testing
