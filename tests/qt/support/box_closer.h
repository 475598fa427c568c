// Closes the real modal message boxes that a window test makes appear,
// after noting their title, text, icon and buttons. While one is alive, a
// timer watches for the application's active modal widget; every message box
// is recorded and closed with its OK button (or answered with a key, as a
// user at the keyboard does), and any other modal window is recorded as
// unexpected and rejected so that the test cannot hang.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace tempovex::testing {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // button texts, "&" removed
    QString answer;       // the text of the button that closed it, "&" removed
};

class BoxCloser : public QObject {
    Q_OBJECT
  public:
    BoxCloser();
    ~BoxCloser() override;

    // Runs while the box is still open, before it is closed: the place to
    // look at the window's state as the user sees it behind the box.
    void OnBox(std::function<void(const SeenBox&)> inspect) { inspect_ = std::move(inspect); }
    // Answers every box with this key pressed on it instead of its OK
    // button; a box the key does not close is rejected.
    void AnswerWithKey(Qt::Key key) { key_ = key; }

    // The boxes seen so far, emptied by the call.
    QList<SeenBox> Take();
    qsizetype Count() const { return seen_.size(); }
    // Modal windows that were not message boxes.
    int Unexpected() const { return unexpected_; }
    // How many closers are alive: while none is, any box is one nobody
    // expected, and the test program stops at once (box_guard.cpp).
    static int Alive() { return alive_; }

  private:
    void Poll();

    QTimer timer_;
    QList<SeenBox> seen_;
    int unexpected_ = 0;
    std::function<void(const SeenBox&)> inspect_;
    Qt::Key key_ = Qt::Key_unknown;
    static inline int alive_ = 0;
};

}  // namespace tempovex::testing
