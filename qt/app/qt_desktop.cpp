#include "qt/app/qt_desktop.h"

#include <QApplication>

#include "qt/app/about_window.h"
#include "qt/app/main_window.h"
#include "qt/dates/date_window.h"
#include "qt/dates/information_window.h"
#include "qt/stdmil/stdmil_window.h"
#include "qt/tape/tape_window.h"

namespace tempovex {

namespace {

QWidget* MakeWindow(WindowId id, QWidget* opener, TapeBook* tape) {
    switch (id) {
        case WindowId::Main:
            return new Main;
        case WindowId::Date:
            return new Date(opener);
        case WindowId::Information:
            return new Information;
        case WindowId::About:
            return new frmAbout;
        case WindowId::Tape:
            return tape ? new TapeWindow(*tape, opener) : nullptr;
        case WindowId::StdMil:
        case WindowId::kCount:
            break;
    }
    return new StdMil;
}

}  // namespace

void QtDesktop::Build(WindowId id) {
    QWidget* window = MakeWindow(id, opener_, tape_);
    if (!window) {
        windows_.Closed(id);
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    open_[static_cast<std::size_t>(id)] = window;
    // The opener is the context: once it is gone, so is this set.
    QObject::connect(window, &QObject::destroyed, opener_, [this, id] { windows_.Closed(id); });
    window->show();
    window->raise();
    window->activateWindow();
}

void QtDesktop::Raise(WindowId id) {
    QWidget* window = Window(id);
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
