/*
 * Declares a group box whose creator must state the parent.
 */
#pragma once

#include <QGroupBox>

namespace tempovex {

class FractionConverter : public QGroupBox {
    Q_OBJECT
public:
    explicit FractionConverter(QWidget* parent);
    void ClearFrac();
};

}  // namespace tempovex
