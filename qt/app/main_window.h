// Main: the program's main window, built from its form, with the three
// tools side by side and the menus; its presenter holds every handler. It
// keeps the program's one Tape, in the user's data folder.
#pragma once

#include "core/app/main_presenter.h"
#include "core/tape/tape_book.h"
#include "qt/app/qt_desktop.h"
#include "qt/common/form_window.h"
#include "qt/platform/tape_file.h"

namespace tempovex {

class Main : public FormWindow {
    Q_OBJECT
  public:
    explicit Main(QWidget* parent = nullptr);
    ~Main() override;

    // The frames of the three tools.
    QWidget* Calculator() const { return Control("Frame1"); }
    QWidget* Converter() const { return Control("Frame2"); }
    QWidget* Creator() const { return Control("Frame3"); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QtTapeFile tapeFile_;
    // Read on a thread of its own while the window first shows.
    TapeBook tape_{tapeFile_, kTapeLimit, TapeStart::Later};
    QtDesktop desktop_;
    MainPresenter presenter_;
    bool iconPending_ = true;
};

}  // namespace tempovex
