// Frame3 of Main, the Fraction Creator: whole hours, whole minutes and
// seconds in, one fractional number of hours, minutes or seconds out.
#pragma once

#include <QGroupBox>

#include "core/fractions/fraction_rules.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tempovex {

class FractionCreator : public QGroupBox {
    Q_OBJECT
  public:
    explicit FractionCreator(QWidget* parent);

    // Empties the three inputs and the result; the unit stays selected.
    void ClearFracMaker();

  private:
    void Command11Click();
    void Command12Click();
    CreatorUnit SelectedUnit() const;

    QLineEdit* text5_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QPushButton* command11_ = nullptr;
    QPushButton* command12_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
};

}  // namespace tempovex
