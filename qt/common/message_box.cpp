#include "qt/common/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace tempovex {

namespace {

QMessageBox::Icon ToQt(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void ShowMessageBox(QWidget* parent, BoxIcon icon, const QString& title, const QString& text) {
    // Once closed, the box hands the focus back to the window it came from
    // and to the control that had it there, not to whichever window the
    // window system picks (Main, behind an About window still on top).
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QPointer<QWidget> window = parent ? parent->window() : nullptr;
    {
        QMessageBox box(ToQt(icon), title, text, QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("MessageBox"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
    }
    if (!window || !window->isVisible()) return;
    window->raise();
    window->activateWindow();
    if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled()) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace tempovex
