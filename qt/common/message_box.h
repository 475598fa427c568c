// The one place where the tools' refusals and notices become message boxes.
// Every box is modal with a single OK button; the caller waits inside it and
// goes on once it is closed.
#pragma once

#include <QString>

class QWidget;

namespace tempovex {

inline const QString kReminder = QStringLiteral("Reminder");
inline const QString kApplicationTitle = QStringLiteral("Tempovex v2");

// Exclamation icon, the given title ("Reminder" as a rule).
void ShowWarning(QWidget* parent, const QString& message, const QString& title = kReminder);
// No icon, the application's title.
void ShowPlain(QWidget* parent, const QString& message);
// The system's default sound.
void Beep();

}  // namespace tempovex
