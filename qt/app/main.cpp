#include <QApplication>

#include "core/common/version.h"
#include "qt/app/main_window.h"
#include "qt/common/accessibility.h"
#include "qt/common/form_builder.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempovex"));
    QApplication::setApplicationVersion(tempovex::ToQt(tempovex::kVersion));
    QApplication::setDesktopFileName(QStringLiteral("org.tempovex.Tempovex"));
    tempovex::InstallAccessibility();

    tempovex::Main main;
    main.show();
    return QApplication::exec();
}
