// Tempovex for Linux: Main first; the program ends when its last window
// closes.
#include <QApplication>

#include "core/common/version.h"
#include "core/common/window_set.h"
#include "qt/app/qt_desktop.h"
#include "qt/common/accessibility.h"
#include "qt/common/form_builder.h"
#include "qt/platform/desktop_system.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempovex"));
    QApplication::setApplicationVersion(tempovex::ToQt(tempovex::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.tempovex.Tempovex"));
    tempovex::InstallAccessibility();

    tempovex::DesktopSystem system;
    tempovex::QtDesktop desktop(system);
    desktop.windows().Open(tempovex::WindowId::Main);
    return QApplication::exec();
}
