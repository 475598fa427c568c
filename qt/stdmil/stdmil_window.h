// StdMil: the Standard\Military Time Converter window. Its left frame turns a
// time of the 12-hour clock into the four digits of the 24-hour clock, its
// right frame turns such four digits back; the rules are in stdmil_rules.h.
#pragma once

#include <QWidget>

#include "core/stdmil/stdmil_rules.h"

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace tempovex {

class StdMil : public QWidget {
    Q_OBJECT
  public:
    StdMil();

    // Empties the left frame's fields; the AM/PM choice stays.
    void ClearStandard();
    // Empties the right frame's fields.
    void ClearMilitary();

  private:
    void BuildStandardFrame();
    void BuildMilitaryFrame();
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command4Click();
    // Writes a result into its field, or shows the refusal and then clears
    // the frame when the refusal says so.
    void Apply(const TimeOutcome& outcome, QLineEdit* resultField, void (StdMil::*clear)());

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
};

}  // namespace tempovex
