/*
 * Builds a parentless widget, which Qt therefore shows as a separate window.
 */
#include "dates/information_window.h"

namespace tempovex {

Information::Information() : QWidget(nullptr) {
    setObjectName(QStringLiteral("Information"));
    setWindowTitle(QStringLiteral("Information"));
}

}  // namespace tempovex
