/*
 * Owns the program's open windows with their presenters, one slot for each WindowId, and the tape
 * they share. Build fills a slot; Closed empties it into closed_, and Release frees what waits
 * there once it is no longer busy. A hidden message-only window, releaser_, brings the release
 * requests, the poll timer and the news from the reading thread to Procedure, so that this work
 * runs from the message loop.
 */
#include "win32/app/win32_desktop.h"

#include <future>

#include "core/app/windows.h"

namespace tempovex {

namespace {

constexpr wchar_t kReleaserClass[] = L"TempovexReleaser";
constexpr UINT kRelease = WM_APP + 1;
constexpr UINT_PTR kTapePoll = 1;
// The tape has been read on its own thread.
constexpr UINT kTapeRead = WM_APP + 2;

Win32TapeFile TapeFileIn(const std::string& folder) {
    return folder.empty() ? Win32TapeFile() : Win32TapeFile(folder);
}

}  // namespace

Win32Desktop::Win32Desktop(SystemAccess& system, std::function<void()> lastClosed,
                           const std::string& tapeFolder)
    : system_(system), lastClosed_(std::move(lastClosed)), tapeFile_(TapeFileIn(tapeFolder)) {
    // By default the last close ends the message loop with exit code 0.
    if (!lastClosed_) lastClosed_ = [] { PostQuitMessage(0); };
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // The class stays registered for the whole process, so a second desktop finds it and does not
    // register it again.
    if (!GetClassInfoExW(instance, kReleaserClass, &existing)) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = Procedure;
        wc.hInstance = instance;
        wc.lpszClassName = kReleaserClass;
        RegisterClassExW(&wc);
    }
    releaser_ = CreateWindowExW(0, kReleaserClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                instance, nullptr);
    // Messages sent while the window is being created arrive before this, which is why Procedure
    // checks self for null.
    SetWindowLongPtrW(releaser_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // A change that could not be written is tried again, and what another
    // running copy writes comes in, while the program runs.
    SetTimer(releaser_, kTapePoll, kTapePollMs, nullptr);
    // The tape is read beside the first picture, not before it; the book
    // opens when told it is read, or at once where a result needs it.
    tape_.OpenWhenRead(std::async(std::launch::async, [file = &tapeFile_, told = releaser_] {
        TapePrefetch ahead = TapeBook::Prefetch(*file);
        // Posting does not wait for the window's thread, and the tape is opened there, not on this
        // one.
        PostMessageW(told, kTapeRead, 0, 0);
        return ahead;
    }));
}

Win32Desktop::~Win32Desktop() {
    // What still waits is written now, or beside the tape for the next start.
    tape_.Flush();
    // Closing windows during the teardown must not report a last close any more.
    lastClosed_ = [] {};
    for (Open& open : open_) {
        if (open.window && open.window->Handle()) DestroyWindow(open.window->Handle());
    }
    for (Open& open : open_) {
        // The presenter was made with a reference to its window, so it goes first, here and in
        // Release.
        open.presenter.reset();
        open.window.reset();
    }
    while (!closed_.empty()) {
        closed_.back().presenter.reset();
        closed_.pop_back();
    }
    // Destroyed last, since the windows' releasable hooks post to it.
    DestroyWindow(releaser_);
}

LRESULT CALLBACK Win32Desktop::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<Win32Desktop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kRelease) {
        if (self) self->Release();
        return 0;
    }
    if (message == kTapeRead || (message == WM_TIMER && wParam == kTapePoll)) {
        if (self) self->PollTape();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

FormWindow* Win32Desktop::Window(WindowId id) const {
    return open_[static_cast<std::size_t>(id)].window.get();
}

Presenter* Win32Desktop::PresenterOf(WindowId id) const {
    return open_[static_cast<std::size_t>(id)].presenter.get();
}

void Win32Desktop::Build(WindowId id) {
    Open& open = open_[static_cast<std::size_t>(id)];
    FormWindow::Hooks hooks{
        .acting = [this, &open] { acting_ = open.window ? open.window->Handle() : nullptr; },
        .closed = [this, id] { Closed(id); },
        .releasable = [this] { PostMessageW(releaser_, kRelease, 0, 0); },
    };
    // The window that acted last becomes the opener; its handle may have been destroyed since,
    // hence the check.
    HWND opener = IsWindow(acting_) ? acting_ : nullptr;
    open.window = std::make_unique<FormWindow>(FormOf(id), opener, std::move(hooks));
    open.presenter = MakePresenter(id, *open.window, windows_, system_, tape_, settings_);
    open.window->Attach(*open.presenter);
    open.window->Show();
}

void Win32Desktop::Raise(WindowId id) {
    if (FormWindow* window = Window(id)) window->Raise();
}

void Win32Desktop::Quit() {
    // The handles are copied first because a close can empty slots of open_ through Closed.
    // Destroying a window also destroys those it owns, so each handle is checked again before its
    // turn.
    std::vector<HWND> shown;
    for (const Open& open : open_) {
        if (open.window && open.window->Handle()) shown.push_back(open.window->Handle());
    }
    for (HWND window : shown) {
        if (IsWindow(window)) DestroyWindow(window);
    }
}

void Win32Desktop::Closed(WindowId id) {
    Open& open = open_[static_cast<std::size_t>(id)];
    if (acting_ == nullptr || !IsWindow(acting_)) acting_ = nullptr;
    // The close is reported by the window's own hook, so the object is parked, not deleted while
    // its code may still be running.
    closed_.push_back(std::move(open));
    open = {};
    windows_.Closed(id);
    for (const Open& other : open_) {
        if (other.window) return;
    }
    lastClosed_();
}

void Win32Desktop::PollTape() {
    tape_.Poll();
}

void Win32Desktop::Release() {
    for (auto it = closed_.begin(); it != closed_.end();) {
        // A busy window stays in closed_ for a later kRelease.
        if (it->window && it->window->Busy()) {
            ++it;
            continue;
        }
        it->presenter.reset();
        it = closed_.erase(it);
    }
}

}  // namespace tempovex
