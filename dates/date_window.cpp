/*
 * Builds a main window without a parent, so it stands as its own top-level window.
 */
#include "dates/date_window.h"

namespace tempovex {

Date::Date(QWidget* centreOver) : QMainWindow(nullptr) {
    (void)centreOver;
    setObjectName(QStringLiteral("Date"));
    setWindowTitle(QStringLiteral("Date Analysis"));
}

}  // namespace tempovex
