/*
 * Declares a group box widget that takes its Qt parent.
 */
#pragma once

#include <QGroupBox>

namespace tempovex {

class CalculatorPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CalculatorPanel(QWidget* parent);
    void ClearValues();
};

}  // namespace tempovex
