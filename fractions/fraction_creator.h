/*
 * Declares a group box with no default for its parent.
 */
#pragma once

#include <QGroupBox>

namespace tempovex {

class FractionCreator : public QGroupBox {
    Q_OBJECT
public:
    explicit FractionCreator(QWidget* parent);
    void ClearFracMaker();
};

}  // namespace tempovex
