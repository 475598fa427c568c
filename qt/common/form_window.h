// A top-level window built from its form: its widgets and menus, its size,
// border and place on the screen (a resizable one moves and grows its
// controls by their anchors, and one that remembers its place keeps it in
// the settings as it closes), and the keys every window shares (Enter
// for what the form has it press from the focused control, Esc for the
// cancel button, the arrow keys of a scroll bar). It hands every user event to its presenter
// by the control's name and is the presenter's View.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/common/form.h"
#include "core/common/presenter.h"
#include "qt/common/form_builder.h"
#include "qt/common/qt_view.h"

class QAction;
class QKeyEvent;
class QLineEdit;

namespace tempovex {

class FormWindow : public QMainWindow {
    Q_OBJECT
  public:
    // owner is the window that opens it, which a CentreOwner form opens over
    // and a BesideOwner form beside; it is not the parent, so the two
    // windows stay independent.
    // What the window tells the one that opened it.
    struct Hooks {
        // True as the window hands a user event to its presenter, false once
        // the presenter is done with it: a window opened meanwhile opens
        // from this one.
        std::function<void(bool)> acting;
        // Once, when the window has first been painted.
        std::function<void()> painted;
    };

    explicit FormWindow(const Form& form, QWidget* owner = nullptr, Hooks hooks = {});
    ~FormWindow() override;

    View& view() { return view_; }
    // Hands the window's events to presenter from now on and runs its Load.
    void Attach(Presenter& presenter);
    // The same, and the window keeps the presenter for as long as it lives.
    void Attach(std::unique_ptr<Presenter> presenter);

    Presenter* presenter() const { return presenter_; }
    QWidget* Control(std::string_view name) const { return built_.Find(name); }
    QAction* Entry(std::string_view name) const { return built_.FindEntry(name); }
    const Form& form() const { return form_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlaceOnScreen(const QWidget* owner);
    // Where the window last closed, when that place is on one of the screens
    // there are now; false, and nothing done, otherwise.
    bool PlaceAsKept(const QWidget* owner);
    // What the frame adds around the client area, known or, before the
    // window system has framed the window, guessed from the owner's.
    QMargins FrameMargins(const QWidget* owner) const;
    // Hands one user event to the presenter.
    void Hand(const std::function<void()>& event);
    // Pastes the clipboard into a field, or lets the presenter take it.
    void PasteInto(const std::string& control, QLineEdit* field);
    // A key the form binds to the field while it has the focus: handed to
    // the presenter as a click of its name, and true; the field does not
    // see it.
    bool FieldKey(const std::string& field, const QKeyEvent& key);
    // The toolkit's context menu of the control and the form's own entries.
    void ShowContextMenu(const std::string& control, QWidget* widget, const QPoint& at);

    const Form& form_;
    BuiltForm built_;
    QtView view_;
    Hooks hooks_;
    Presenter* presenter_ = nullptr;
    // The presenter holds the view: it goes before the widgets.
    std::unique_ptr<Presenter> ownPresenter_;
};

}  // namespace tempovex
