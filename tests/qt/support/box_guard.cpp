// Built into every window test program: from the start of the application
// on, a modal window that appears while no BoxCloser is waiting for one is a
// box nobody expected. Its title and text are printed and the program stops
// at once, so the test fails there instead of hanging.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "tests/qt/support/box_closer.h"

namespace {

void WatchForUnexpectedBoxes() {
    // A test without windows runs no QApplication and shows no box.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (tempovex::testing::BoxCloser::Alive() > 0) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        qFatal("a box nobody expected: \"%s\": \"%s\"", qPrintable(modal->windowTitle()),
               qPrintable(box ? box->text() : modal->objectName()));
    });
    timer->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForUnexpectedBoxes)
