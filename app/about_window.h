/*
 * Declares the About dialog, a QDialog built without a parent.
 */
#pragma once

#include <QDialog>

namespace tempovex {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout();

};

}  // namespace tempovex
