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

namespace {

// Shows the box and, once it is closed, hands the focus back to the window
// it came from and to the control that had it there, not to whichever
// window the window system picks (Main, behind an About window still on
// top). True when OK closed it.
bool RunBox(QWidget* parent, BoxIcon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QPointer<QWidget> window = parent ? parent->window() : nullptr;
    bool ok = false;
    {
        QMessageBox box(ToQt(icon), title, text, buttons, parent);
        box.setObjectName(QStringLiteral("MessageBox"));
        // A question asks before something goes: a slip of Enter keeps it.
        box.setDefaultButton(buttons & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::Ok);
        box.setEscapeButton(buttons & QMessageBox::Cancel ? QMessageBox::Cancel : QMessageBox::Ok);
        ok = box.exec() == QMessageBox::Ok;
    }
    if (window && window->isVisible()) {
        window->raise();
        window->activateWindow();
        if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled()) {
            focus->setFocus(Qt::OtherFocusReason);
        }
    }
    return ok;
}

}  // namespace

void ShowMessageBox(QWidget* parent, BoxIcon icon, const QString& title, const QString& text) {
    RunBox(parent, icon, title, text, QMessageBox::Ok);
}

bool AskMessageBox(QWidget* parent, BoxIcon icon, const QString& title, const QString& text) {
    return RunBox(parent, icon, title, text, QMessageBox::Ok | QMessageBox::Cancel);
}

}  // namespace tempovex
