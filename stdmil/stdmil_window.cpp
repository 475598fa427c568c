/*
 * Sets up a parentless widget with its object name and caption.
 */
#include "stdmil/stdmil_window.h"

namespace tempovex {

StdMil::StdMil() : QWidget(nullptr) {
    setObjectName(QStringLiteral("StdMil"));
    setWindowTitle(QStringLiteral("Standard\\Military Time Converter"));
}

}  // namespace tempovex
