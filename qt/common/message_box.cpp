#include "qt/common/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace tempovex {

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
             const QString& message) {
    QMessageBox box(icon, title, message, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace

void ShowWarning(QWidget* parent, const QString& message, const QString& title) {
    ShowBox(parent, QMessageBox::Warning, title, message);
}

void ShowPlain(QWidget* parent, const QString& message) {
    ShowBox(parent, QMessageBox::NoIcon, kApplicationTitle, message);
}

void Beep() { QApplication::beep(); }

}  // namespace tempovex
