#include "qt/app/main_window.h"

#include <QApplication>
#include <QIcon>

#include "core/app/main_form.h"

namespace tempovex {

Main::Main(QWidget* parent)
    : FormWindow(MainForm()), desktop_(this), presenter_(view(), desktop_.windows()) {
    Q_UNUSED(parent);
    Attach(presenter_);
}

void Main::paintEvent(QPaintEvent* event) {
    FormWindow::paintEvent(event);
    if (iconPending_) {
        iconPending_ = false;
        // The program's icon is drawn from SVG, whose plugin takes a good
        // part of the start-up time; it is loaded once the window has first
        // been painted, for every window of the program at once.
        QMetaObject::invokeMethod(
            this,
            [] {
                // Hands the finished picture to the window system first.
                QGuiApplication::sync();
                QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tempovex.svg")));
            },
            Qt::QueuedConnection);
    }
}

}  // namespace tempovex
