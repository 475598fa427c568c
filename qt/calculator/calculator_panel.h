// The time calculator: the left frame of Main. A first set of hours,
// minutes and seconds on top, an operator, a second set or a constant in the
// middle, the result below. "=" hands the field texts to Calculate and
// applies its outcome; the controls are the panel's only state.
#pragma once

#include <QGroupBox>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tempovex {

class CalculatorPanel : public QGroupBox {
    Q_OBJECT
  public:
    explicit CalculatorPanel(QWidget* parent);

    // Empties every field and the sign and brings back the second set.
    void ClearValues();

  private:
    void Command1Click();  // "+"
    void Command2Click();  // "-"
    void Command3Click();  // "X"
    void Command4Click();  // "/"
    void Command5Click();  // "="
    void Command6Click();  // "Clear"
    void Command7Click();  // "Pass Value"

    void ChooseAdditive(const QString& sign);
    void ChooseConstant(const QString& sign, const QString& toolTip);
    // The operator sign in Label2, with its colour role and a spoken name.
    void ShowSign(const QString& sign, const QColor& colour);

    std::array<QLineEdit*, 10> display_{};
    QLabel* label2_ = nullptr;
    QLabel* label4_ = nullptr;
};

}  // namespace tempovex
