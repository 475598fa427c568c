// Closes the real message boxes (#32770) that a window test makes appear,
// after noting their title, text, icon and buttons. A thread of its own
// watches for them all through the test program's life, since the window
// that shows a box waits in the box's own loop until it is closed. A box no
// test has taken counts against the test that was running (see
// WindowTest::TearDown): a box nobody expected fails the test.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tempovex::testing {

enum class SeenIcon { None, Warning, Question, Other };

// How the watcher closes a box: its OK button, or Enter as the user presses
// it (the default button takes it), or its Cancel button.
enum class BoxAnswer { Ok, Enter, Cancel };

struct SeenBox {
    std::string title;
    std::string text;
    SeenIcon icon = SeenIcon::None;
    std::vector<std::string> buttons;  // their texts, "&" removed
};

class BoxWatcher {
  public:
    BoxWatcher();
    ~BoxWatcher();
    BoxWatcher(const BoxWatcher&) = delete;
    BoxWatcher& operator=(const BoxWatcher&) = delete;

    // Runs on the watcher's thread while the box is still open, before it
    // is closed: the place to look at the window behind it. It may only
    // read the window through messages.
    void OnBox(std::function<void(const SeenBox&)> inspect);
    // How the boxes from now on are closed; OK until said otherwise.
    void AnswerWith(BoxAnswer answer);
    // The boxes seen so far, emptied by the call.
    std::vector<SeenBox> Take();

  private:
    void Watch();
    void Close(HWND box);

    std::mutex mutex_;
    std::vector<SeenBox> seen_;
    std::function<void(const SeenBox&)> inspect_;
    BoxAnswer answer_ = BoxAnswer::Ok;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The program-wide watcher, made by the test program's main.
BoxWatcher& Boxes();

}  // namespace tempovex::testing
