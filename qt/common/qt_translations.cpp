/*
 * Loads Qt's own catalogue for the run's language and installs it in the application; English
 * needs none.
 */
#include "qt/common/qt_translations.h"

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <string_view>

namespace tempovex {

void InstallQtTranslations(QCoreApplication& app, Language language) {
    if (language == Language::English) return;
    const std::string_view code = NameOf(language).code;
    // Installing does not take ownership: the application, as parent, keeps the translator alive.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_") +
                             QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        // Without a catalogue nothing was installed, so it can go now.
        delete translator;
    }
}

}  // namespace tempovex
