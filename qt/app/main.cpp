// Tempovex for Linux: Main first; the program ends when its last window
// closes.
#include <QApplication>

#include "core/common/language_choice.h"
#include "core/common/version.h"
#include "core/common/window_set.h"
#include "qt/app/qt_desktop.h"
#include "qt/common/accessibility.h"
#include "qt/common/form_builder.h"
#include "qt/platform/desktop_system.h"
#include "qt/platform/settings_store.h"
#include "qt/platform/system_languages.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempovex"));
    QApplication::setApplicationVersion(tempovex::ToQt(tempovex::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.tempovex.Tempovex"));
    tempovex::InstallAccessibility();
    // Before any text is made: the Tape's notices are written as it starts.
    tempovex::SetCurrentLanguage(tempovex::LanguageOfRun(
        tempovex::QtSettings().Read(tempovex::kLanguageSetting), tempovex::SystemLanguages()));

    tempovex::DesktopSystem system;
    tempovex::QtDesktop desktop(system);
    desktop.windows().Open(tempovex::WindowId::Main);
    return QApplication::exec();
}
