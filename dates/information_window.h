/*
 * Declares a plain widget whose constructor takes no parent.
 */
#pragma once

#include <QWidget>

namespace tempovex {

class Information : public QWidget {
    Q_OBJECT
public:
    Information();

};

}  // namespace tempovex
