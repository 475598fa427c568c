/*
 * Gives the parentless About dialog its object name and title.
 */
#include "app/about_window.h"

namespace tempovex {

frmAbout::frmAbout() : QDialog(nullptr) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tempovex v2"));
}

}  // namespace tempovex
