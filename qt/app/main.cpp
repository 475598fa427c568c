#include <QApplication>

#include "qt/app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tempovex"));
    QApplication::setApplicationVersion(QStringLiteral("2.1"));
    QApplication::setDesktopFileName(QStringLiteral("org.tempovex.Tempovex"));

    tempovex::Main main;
    main.show();
    return QApplication::exec();
}
