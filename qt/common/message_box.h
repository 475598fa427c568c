// The one place where a presenter's boxes become Qt message boxes. Every box
// is modal with a single OK button; the caller waits inside it and goes on
// once it is closed.
#pragma once

#include <QString>

#include "core/common/view.h"

class QWidget;

namespace tempovex {

void ShowMessageBox(QWidget* parent, BoxIcon icon, const QString& title, const QString& text);
// The same with OK and Cancel; true when the user chose OK.
bool AskMessageBox(QWidget* parent, BoxIcon icon, const QString& title, const QString& text);

}  // namespace tempovex
