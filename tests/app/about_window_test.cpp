/*
 * Checks the About window's caption on a window that is built but not shown.
 */
#include <QTest>

#include "app/about_window.h"

using namespace tempovex;

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void hasItsCaption() {
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Tempovex v2"));
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
