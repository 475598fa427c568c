/*
 * Makes a text label act as a link: a left click or Space leads to Open, which runs the callback
 * set with OnOpen, and other input goes on to QLabel.
 */
#include "qt/common/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tempovex {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::Open() {
    // Calling an empty std::function throws, so a link without a callback does nothing.
    if (open_) open_();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the label calls the click off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Open();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // The keypad's Space counts too; with Ctrl, Alt or Shift it is left to QLabel.
    if (event->key() == Qt::Key_Space &&
        (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        Open();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // The focus rectangle shows where Enter and Space go.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace tempovex
