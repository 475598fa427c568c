// Frame2 of Main, the Fraction Converter: one fractional number of hours or
// of minutes in, whole hours, whole minutes and seconds out.
#pragma once

#include <QGroupBox>

#include "core/fractions/fraction_rules.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tempovex {

class FractionConverter : public QGroupBox {
    Q_OBJECT
  public:
    explicit FractionConverter(QWidget* parent);

    // Empties the input and the three results; the unit stays selected.
    void ClearFrac();

  private:
    void Command9Click();
    void Command8Click();
    ConverterUnit SelectedUnit() const;

    QLineEdit* text1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPushButton* command9_ = nullptr;
    QPushButton* command8_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
};

}  // namespace tempovex
