/*
 * Polls from a thread of its own for dialogs of this process, notes what each one shows and closes
 * it, so that a test waiting inside a box can go on. For each box the thread reads the parts, runs
 * the test's callback, stores the record and only then posts the answer, so the record is there by
 * the time the test's click returns. The mutex guards the callback, the answer and the records,
 * which both threads use. Boxes() may be called only while a BoxWatcher exists.
 */
#include "tests/win32/windows/support/box_watcher.h"

#include <chrono>

#include "tests/win32/windows/support/window_driver.h"

namespace tempovex::testing {

namespace {

BoxWatcher* watcher = nullptr;

struct Found {
    std::vector<HWND> boxes;
};

// The process check keeps other programs' dialogs untouched. #32770 is the class of dialogs in
// general, so the system's Save As box is caught as well as message boxes.
BOOL CALLBACK CollectBoxes(HWND window, LPARAM data) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
        ClassOf(window) == "#32770") {
        reinterpret_cast<Found*>(data)->boxes.push_back(window);
    }
    return TRUE;
}

struct Parts {
    std::vector<HWND> buttons;
    HWND icon = nullptr;
};

BOOL CALLBACK CollectParts(HWND child, LPARAM data) {
    auto* parts = reinterpret_cast<Parts*>(data);
    if (!IsWindowVisible(child)) return TRUE;
    const std::string kind = ClassOf(child);
    if (kind == "Button") parts->buttons.push_back(child);
    // The low bits of a static control's style hold one type number, not separate flags, so they
    // are masked and compared as a whole.
    if (kind == "Static" && (Style(child) & SS_TYPEMASK) == SS_ICON) parts->icon = child;
    return TRUE;
}

// System icons are shared, so loading one again gives the same handle and comparing handles is
// enough.
SeenIcon IconOf(HWND iconControl) {
    if (!iconControl) return SeenIcon::None;
    const auto shown = reinterpret_cast<HICON>(SendMessageW(iconControl, STM_GETICON, 0, 0));
    if (!shown) return SeenIcon::None;
    if (shown == LoadIconW(nullptr, IDI_WARNING)) return SeenIcon::Warning;
    if (shown == LoadIconW(nullptr, IDI_QUESTION)) return SeenIcon::Question;
    return SeenIcon::Other;
}

std::string WithoutAmpersands(std::string text) {
    std::erase(text, '&');
    return text;
}

}  // namespace

BoxWatcher& Boxes() {
    return *watcher;
}

// The thread starts in the initializer list; thread_ is declared last in the class so that the
// mutex and the other members exist before Watch uses them.
BoxWatcher::BoxWatcher() : thread_([this] { Watch(); }) {
    watcher = this;
}

BoxWatcher::~BoxWatcher() {
    stop_ = true;
    // Joined before the pointer is cleared, since a callback still running on the thread may call
    // Boxes().
    thread_.join();
    watcher = nullptr;
}

void BoxWatcher::OnBox(std::function<void(const SeenBox&)> inspect) {
    const std::lock_guard lock(mutex_);
    inspect_ = std::move(inspect);
}

void BoxWatcher::AnswerWith(BoxAnswer answer) {
    const std::lock_guard lock(mutex_);
    answer_ = answer;
}

std::vector<SeenBox> BoxWatcher::Take() {
    const std::lock_guard lock(mutex_);
    std::vector<SeenBox> out;
    out.swap(seen_);
    return out;
}

void BoxWatcher::Watch() {
    while (!stop_) {
        Found found;
        EnumWindows(CollectBoxes, reinterpret_cast<LPARAM>(&found));
        for (HWND box : found.boxes) Close(box);
        // A short sleep while nothing is open keeps the test's wait small; after a box the thread
        // rests longer.
        std::this_thread::sleep_for(std::chrono::milliseconds(found.boxes.empty() ? 5 : 50));
    }
}

void BoxWatcher::Close(HWND box) {
    Parts parts;
    EnumChildWindows(box, CollectParts, reinterpret_cast<LPARAM>(&parts));
    SeenBox seen;
    seen.title = Text(box);
    // A message box holds its text in the static control numbered 0xFFFF.
    if (HWND text = GetDlgItem(box, 0xFFFF)) seen.text = Text(text);
    seen.icon = IconOf(parts.icon);
    for (HWND button : parts.buttons) seen.buttons.push_back(WithoutAmpersands(Text(button)));
    std::function<void(const SeenBox&)> inspect;
    BoxAnswer answer = BoxAnswer::Ok;
    {
        const std::lock_guard lock(mutex_);
        // Copied under the lock and called outside it, so a callback may itself call OnBox,
        // AnswerWith or Take without a deadlock. An answer it sets there counts from the next box
        // on.
        inspect = inspect_;
        answer = answer_;
    }
    if (inspect) inspect(seen);
    {
        const std::lock_guard lock(mutex_);
        seen_.push_back(seen);
    }
    // The button as the user clicks it; Enter goes through the box's own
    // dialog manager, to the button that is the default. A box without the
    // button is closed all the same, so that no test hangs.
    const int id = answer == BoxAnswer::Cancel ? IDCANCEL : IDOK;
    HWND button = GetDlgItem(box, id);
    if (answer == BoxAnswer::Enter) {
        PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(box, WM_KEYUP, VK_RETURN, 1 | (1u << 30) | (1u << 31));
    } else if (button) {
        // Posted, not sent, so that this thread does not wait on whatever the click sets off.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    } else {
        PostMessageW(box, WM_CLOSE, 0, 0);
    }
    // Wait until it has gone before looking for the next.
    for (int i = 0; i < 200 && IsWindow(box) && IsWindowVisible(box); ++i) {
        // Without the wait the next round could find the same box again and record it twice. 200
        // turns of 5 ms limit it to about a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace tempovex::testing
