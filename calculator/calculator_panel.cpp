/*
 * Sets up a group box with a fixed object name, Frame1.
 */
#include "calculator/calculator_panel.h"

namespace tempovex {

CalculatorPanel::CalculatorPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame1"));
}

void CalculatorPanel::ClearValues() {}

}  // namespace tempovex
