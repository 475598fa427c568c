#include "qt/app/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <future>

#include "core/app/main_form.h"
#include "qt/app/program_icon.h"

namespace tempovex {

Main::Main(QWidget* parent)
    : FormWindow(MainForm()),
      desktop_(this, &tape_),
      presenter_(view(), desktop_.windows(), tape_) {
    Q_UNUSED(parent);
    Attach(presenter_);
    // A change that could not be written is tried again, and what another
    // running copy writes comes in, while the program runs.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this] { tape_.Poll(); });
    poll->start(kTapePollMs);
    // The tape is read beside the first picture, not before it; the book
    // opens on the poll that follows, or at once where a result needs it.
    tape_.OpenWhenRead(std::async(std::launch::async, [this] {
        TapePrefetch ahead = TapeBook::Prefetch(tapeFile_);
        QMetaObject::invokeMethod(
            this, [this] { tape_.Poll(); }, Qt::QueuedConnection);
        return ahead;
    }));
}

Main::~Main() {
    // What still waits is written now, or beside the tape for the next start.
    tape_.Flush();
    // The Tape window shows this window's Tape: it cannot outlive it.
    delete desktop_.Window(WindowId::Tape);
}

void Main::paintEvent(QPaintEvent* event) {
    FormWindow::paintEvent(event);
    if (iconPending_) {
        iconPending_ = false;
        // The icon goes to the window system once the window has first been
        // painted, for every window of the program at once: its pictures
        // are read and sent then, not before the first picture.
        QMetaObject::invokeMethod(
            this,
            [] {
                // Hands the finished picture to the window system first.
                QGuiApplication::sync();
                QApplication::setWindowIcon(ProgramIcon());
            },
            Qt::QueuedConnection);
    }
}

}  // namespace tempovex
