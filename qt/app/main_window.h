// Main: the program's main window. It holds the three tools side by side,
// owns the menus and opens the other windows.
#pragma once

#include <QMainWindow>
#include <QPointer>

class QAction;

namespace tempovex {

class CalculatorPanel;
class FractionConverter;
class FractionCreator;
class Date;
class frmAbout;
class StdMil;

class Main : public QMainWindow {
    Q_OBJECT
  public:
    explicit Main(QWidget* parent = nullptr);

    CalculatorPanel* Calculator() const { return calculator_; }
    FractionConverter* Converter() const { return converter_; }
    FractionCreator* Creator() const { return creator_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildMenus();
    void mnuExitItemClick();
    void StdMilItemClick();
    void DAEItemClick();
    void HFCItemClick();
    void mnuAboutItemClick();
    // Sets the window's outer width, frame included, in twips.
    void SetOuterWidth(int twips);

    CalculatorPanel* calculator_ = nullptr;
    FractionConverter* converter_ = nullptr;
    FractionCreator* creator_ = nullptr;
    QAction* hfcItem_ = nullptr;
    bool iconPending_ = true;

    QPointer<Date> date_;
    QPointer<frmAbout> about_;
    QPointer<StdMil> stdMil_;
};

}  // namespace tempovex
