// What every window shares at the keyboard: Enter presses the focused
// button, or elsewhere the window's default button; after a box the focus
// is back in the window the box came from, on the control that had it.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/platform/memory_system.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

void Show(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

class KeysAndFocusTest : public QObject {
    Q_OBJECT
  private slots:
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // Main and StdMil have no default button; Date's is Analyze, yet
        // Enter on Reset resets.
        QTest::newRow("Main, +") << "Main"
                                 << "Display(0)"
                                 << "1"
                                 << "Command1"
                                 << "Label2"
                                 << "+";
        QTest::newRow("Main, converter's Clear") << "Main"
                                                 << "Text1"
                                                 << "1.5"
                                                 << "Command8"
                                                 << "Text1"
                                                 << "";
        QTest::newRow("StdMil, military to standard") << "StdMil"
                                                      << "Text4"
                                                      << "0715"
                                                      << "Command3"
                                                      << "Text5"
                                                      << "7:15 AM";
        QTest::newRow("StdMil, Clear") << "StdMil"
                                       << "Text1"
                                       << "3"
                                       << "Command2"
                                       << "Text1"
                                       << "";
        QTest::newRow("Date, Reset") << "Date"
                                     << "Year"
                                     << "2024"
                                     << "Reset"
                                     << "Minimum"
                                     << "1583";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        ProgramWindows windows;
        FormWindow* w = &windows.Open(WindowNamed(window));
        Show(w);
        Type(Find<QLineEdit>(w, field), typed);
        auto* b = Find<QPushButton>(w, button);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
        QWidget* shown = Find<QWidget>(w, result);
        const QString text = qobject_cast<QLineEdit*>(shown)
                                 ? qobject_cast<QLineEdit*>(shown)->text()
                                 : shown->property("text").toString();
        QCOMPARE(text, expected);
    }

    void enterElsewhereGoesToTheDefaultButtonOnly() {
        ProgramWindows windows;
        FormWindow& date = windows.Open(WindowId::Date);
        Show(&date);
        auto* year = Find<QLineEdit>(&date, "Year");
        Type(year, QStringLiteral("2024"));
        year->setFocus();
        QTest::keyClick(year, Qt::Key_Return);
        QVERIFY(!Find<QLineEdit>(&date, "Output")->text().isEmpty());

        FormWindow& main = windows.Open(WindowId::Main);
        Show(&main);
        Type(Find<QLineEdit>(&main, "Display(0)"), QStringLiteral("1"));
        QTest::keyClick(Find<QLineEdit>(&main, "Display(0)"), Qt::Key_Return);
        QCOMPARE(Find<QLineEdit>(&main, "Display(6)")->text(), QString());
    }

    // About stands over Main; its box must not hand the focus to Main.
    void theFocusComesBackToTheWindowOfTheBox() {
        MemorySystem system;
        ProgramWindows windows(system);
        FormWindow& main = windows.Open(WindowId::Main);
        Show(&main);
        FormWindow& about = windows.Open(WindowId::About);
        Show(&about);
        auto* sysInfo = Find<QPushButton>(&about, "cmdSysInfo");
        sysInfo->setFocus();
        {
            BoxCloser boxes;
            QTest::keyClick(sysInfo, Qt::Key_Return);
            QCOMPARE(boxes.Take().size(), 1);
        }
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&about));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sysInfo));
    }

    void theFocusComesBackToTheControlAfterARefusal() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        Show(&main);
        auto* hours = Find<QLineEdit>(&main, "Display(0)");
        Type(hours, QStringLiteral("1.5"));
        Find<QPushButton>(&main, "Command1")->click();
        auto* equals = Find<QPushButton>(&main, "Command5");
        equals->setFocus();
        {
            BoxCloser boxes;
            QTest::keyClick(equals, Qt::Key_Return);
            QCOMPARE(boxes.Take().size(), 1);
        }
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&main));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(equals));
    }

    // The field's own context menu pastes through the presenter too, so a
    // duration fills the whole set.
    void theContextMenusPasteFillsTheSet() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        Show(&main);
        QApplication::clipboard()->setText(QStringLiteral("1:30:05"));
        auto* hours = Find<QLineEdit>(&main, "Display(0)");
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QString pasteKeys =
                QLatin1Char('\t') +
                QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            for (QAction* action : menu->actions()) {
                if (action->text().endsWith(pasteKeys)) {
                    action->trigger();
                    break;
                }
            }
            menu->close();
        });
        emit hours->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(Find<QLineEdit>(&main, "Display(0)")->text(), QStringLiteral("1"));
        QCOMPARE(Find<QLineEdit>(&main, "Display(1)")->text(), QStringLiteral("30"));
        QCOMPARE(Find<QLineEdit>(&main, "Display(2)")->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(KeysAndFocusTest)
#include "keys_and_focus_test.moc"
