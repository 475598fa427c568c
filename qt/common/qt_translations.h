// Qt's own words (the buttons of its boxes, its file dialog, the context
// menu of a field) in the run's language, from the translations of Qt that
// the system has; Qt's English where it has none.
#pragma once

#include <QCoreApplication>

#include "core/common/texts.h"

namespace tempovex {

// Once, after the application exists and before any window is built.
void InstallQtTranslations(QCoreApplication& app, Language language);

}  // namespace tempovex
