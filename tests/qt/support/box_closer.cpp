/*
 * Notes and closes modal windows from a timer that also fires in the nested event loop of a box's
 * exec(). Each tick handles at most one visible modal window. Message boxes join the list that
 * Take empties; other windows only raise a counter.
 */
#include "tests/qt/support/box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

namespace tempovex::testing {

BoxCloser::BoxCloser() {
    ++alive_;
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &BoxCloser::Poll);
    timer_.start();
}

BoxCloser::~BoxCloser() {
    --alive_;
}

QList<SeenBox> BoxCloser::Take() {
    QList<SeenBox> out;
    out.swap(seen_);
    return out;
}

void BoxCloser::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        ++unexpected_;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        return;
    }
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text().remove(QLatin1Char('&'));
    if (inspect_) inspect_(seen);
    // Qt::Key_unknown means no key was set, so OK is clicked, or the box rejected if it has none.
    if (key_ != Qt::Key_unknown) {
        QTest::keyClick(box, key_);
        if (box->isVisible()) box->reject();
    } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->reject();
    }
    // Null when no button was clicked, which leaves the answer empty.
    if (QAbstractButton* answer = box->clickedButton())
        seen.answer = answer->text().remove(QLatin1Char('&'));
    // Appended last, so Count() leaves this box out while inspect_ runs.
    seen_.append(seen);
}

}  // namespace tempovex::testing
