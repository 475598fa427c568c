#include "qt/app/qt_desktop.h"

#include <QApplication>
#include <future>

#include "core/app/windows.h"
#include "qt/common/program_icon.h"
#include "qt/platform/tape_file.h"

namespace tempovex {

namespace {

std::unique_ptr<TapeFile> TapeFileOr(std::unique_ptr<TapeFile> file) {
    if (file) return file;
    return std::make_unique<QtTapeFile>();
}

}  // namespace

QtDesktop::QtDesktop(SystemAccess& system, std::unique_ptr<TapeFile> tapeFile)
    : system_(system),
      tapeFile_(TapeFileOr(std::move(tapeFile))),
      tape_(*tapeFile_, kTapeLimit, TapeStart::Later) {
    // A change that could not be written is tried again, and what another
    // running copy writes comes in, while the program runs.
    QObject::connect(&poll_, &QTimer::timeout, &events_, [this] { PollTape(); });
    poll_.start(kTapePollMs);
    // The tape is read beside the first picture, not before it; the book
    // opens on the poll that follows, or at once where a result needs it.
    tape_.OpenWhenRead(std::async(std::launch::async, [this] {
        TapePrefetch ahead = TapeBook::Prefetch(*tapeFile_);
        QMetaObject::invokeMethod(
            &events_, [this] { PollTape(); }, Qt::QueuedConnection);
        return ahead;
    }));
}

QtDesktop::~QtDesktop() {
    poll_.stop();
    // What still waits is written now, or beside the tape for the next start.
    tape_.Flush();
    // Every window's presenter holds the set and the Tape: the windows go
    // first.
    for (QPointer<FormWindow>& window : open_) delete window.data();
}

Presenter* QtDesktop::PresenterOf(WindowId id) const {
    const FormWindow* window = Window(id);
    return window ? window->presenter() : nullptr;
}

void QtDesktop::PollTape() {
    tape_.Poll();
}

void QtDesktop::SendIcon() {
    if (!iconPending_) return;
    iconPending_ = false;
    // The icon goes to the window system once the first window has been
    // painted, for every window of the program at once: its pictures are
    // read and sent then, not before the first picture.
    QMetaObject::invokeMethod(
        &events_,
        [] {
            // Hands the finished picture to the window system first.
            QGuiApplication::sync();
            QApplication::setWindowIcon(ProgramIcon());
        },
        Qt::QueuedConnection);
}

QWidget* QtDesktop::Acting() const {
    for (auto it = acting_.rbegin(); it != acting_.rend(); ++it) {
        if (*it) return *it;
    }
    return nullptr;
}

void QtDesktop::Build(WindowId id) {
    const auto at = static_cast<std::size_t>(id);
    FormWindow::Hooks hooks;
    hooks.acting = [this, at](bool acting) {
        if (acting) {
            acting_.emplace_back(open_[at]);
        } else if (!acting_.empty()) {
            acting_.pop_back();
        }
    };
    if (iconPending_) hooks.painted = [this] { SendIcon(); };
    QWidget* opener = Acting();
    auto* window = new FormWindow(FormOf(id), opener, std::move(hooks));
    open_[at] = window;
    window->Attach(MakePresenter(id, window->view(), windows_, system_, tape_, settings_));
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QObject::destroyed, &events_, [this, id] { windows_.Closed(id); });
    window->show();
    // One opened from another window comes to the front of it; the first
    // is left to the window system, which gives it the focus as it maps it.
    if (!opener) return;
    window->raise();
    window->activateWindow();
}

void QtDesktop::Raise(WindowId id) {
    FormWindow* window = Window(id);
    if (!window) return;
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void QtDesktop::Quit() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace tempovex
