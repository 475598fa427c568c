/*
 * Declares a plain QWidget window whose constructor takes no parent.
 */
#pragma once

#include <QWidget>

namespace tempovex {

class StdMil : public QWidget {
    Q_OBJECT
public:
    StdMil();

};

}  // namespace tempovex
