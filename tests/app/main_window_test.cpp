/*
 * Checks the main window once shown: its caption, and an HFCItem action that is present and
 * unchecked.
 */
#include <QAction>
#include <QApplication>
#include <QTest>

#include "app/main_window.h"
#include "tests/support/box_closer.h"
#include "tests/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheCaptionAndTheSectionShown() {
        Main main;
        main.show();
        QCOMPARE(main.windowTitle(), QStringLiteral("Tempovex v2"));
        auto* hfc = Find<QAction>(&main, QStringLiteral("HFCItem"));
        // QVERIFY leaves the test on a null pointer, before the next line would use it.
        QVERIFY(hfc);
        QVERIFY(!hfc->isChecked());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
