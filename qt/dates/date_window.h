// The Date Analysis window: a day, a month and a year in, the weekday, a
// "Theoretical" or "Factual" light and, when wanted, the month laid out as a
// calendar out. The analysis itself is AnalyzeDate; this window reads its
// controls for it and applies the outcome.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "core/dates/day_of_week.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tempovex {

class Information;

class Date : public QMainWindow {
    Q_OBJECT
  public:
    // Opens centred over centreOver (the main window), which is not its
    // parent: the two windows stay independent.
    explicit Date(QWidget* centreOver = nullptr);

    // Empties the calendar grid and its heading.
    void EraseDisplay();
    // Empties the year and the result and turns both lights off.
    void ClearValues();
    void OffLights();

  protected:
    // Enter runs Analyze, the window's default button, unless another
    // button has the focus: then that button is pressed.
    void keyPressEvent(QKeyEvent* event) override;
    // The scroll bar's Left and Right keys step down and up.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls(QWidget* client);
    void BuildMenus();
    void Load();
    void PlaceOver(const QWidget* centreOver);

    void AnalyzeClick();
    void ApplyRefusal(const DateRefusal& refusal);
    void ApplyAnswer(const DateAnswer& answer);
    void ClearClick();
    void ResetClick();
    void RangeChange(int position);
    void mnuInfoItemClick();

    void SetLight(QFrame* light, bool on);

    QComboBox* day_ = nullptr;
    QComboBox* month_ = nullptr;
    QLineEdit* year_ = nullptr;
    QScrollBar* range_ = nullptr;
    QLineEdit* minimum_ = nullptr;
    QCheckBox* displayCalendar_ = nullptr;
    QLineEdit* output_ = nullptr;
    QFrame* light1_ = nullptr;
    QFrame* light2_ = nullptr;
    QPushButton* analyze_ = nullptr;
    std::array<QLineEdit*, kGridCells> display_{};
    QLineEdit* monthLabel_ = nullptr;
    QLineEdit* yearLabel_ = nullptr;
    QPointer<Information> information_;
};

}  // namespace tempovex
