/*
 * Sets the application's name, version and icon, then shows the main window.
 */
#include <QApplication>
#include <QIcon>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempovex"));
    QApplication::setApplicationVersion(QStringLiteral("2.1"));
    QApplication::setDesktopFileName(QStringLiteral("org.tempovex.Tempovex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tempovex.svg")));

    // Declared after app, so it is destroyed while QApplication still exists.
    tempovex::Main main;
    main.show();
    return QApplication::exec();
}
