/*
 * Declares a main window that can be constructed without arguments.
 */
#pragma once

#include <QMainWindow>

namespace tempovex {

class Date : public QMainWindow {
    Q_OBJECT
public:
    explicit Date(QWidget* centreOver = nullptr);

};

}  // namespace tempovex
