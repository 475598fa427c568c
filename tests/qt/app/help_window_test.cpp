// The Help window as the user opens it: F1 in Main, Contents in the Date
// Analysis window's Help menu; Esc closes it, and a screen reader reads it.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

// Checks that Help opens at the part belonging to the window that asked for it, by F1 or by the
// Contents entry. Each case opens the asking window through ProgramWindows, triggers the request,
// fetches the Help window by its id and reads its text through this helper. Cases that send F1
// wait for the asking window to become active first. The last case opens Help directly and reads
// it through Qt's accessibility interface.
QPlainTextEdit* HelpText(FormWindow* help) {
    return Find<QPlainTextEdit>(help, QStringLiteral("HelpText"));
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void f1InMainOpensItAtTheCalculatorAndEscClosesIt() {
        BoxCloser boxes;
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(Find(&main, QStringLiteral("Display(0)")), Qt::Key_F1);

        // Window is asked for a window that F1 should already have opened, so a null pointer here
        // means the key did nothing.
        QPointer<FormWindow> help = windows.Window(WindowId::Help);
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Tempovex v2 Help"));
        QVERIFY(QTest::qWaitForWindowActive(help));
        QPlainTextEdit* text = HelpText(help);
        // toPlainText returns the whole text wherever it is scrolled, so the part asked for must
        // stand at the very front of it.
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("Time Calculator\n\n")));
        QVERIFY(text->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), text);

        // The text scrolls rather than being cut: it is longer than its box.
        QVERIFY(text->verticalScrollBar()->maximum() > 0);

        QTest::keyClick(text, Qt::Key_Escape);
        // Delivers the deferred deletion that would otherwise wait for an event loop, so that the
        // pointer can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(help.isNull());
        QVERIFY(main.isVisible());
        QCOMPARE(boxes.Count(), 0);
    }

    void contentsInTheDateWindowTurnsAnOpenHelpToItsPart() {
        BoxCloser boxes;
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        Find<QAction>(&main, QStringLiteral("mnuContentsItem"))->trigger();
        QPointer<FormWindow> help = windows.Window(WindowId::Help);
        QVERIFY(help);
        FormWindow& date = windows.Open(WindowId::Date);
        QCOMPARE(Find<QAction>(&date, QStringLiteral("mnuContentsItem"))->text(),
                 QStringLiteral("&Contents"));
        Find<QAction>(&date, QStringLiteral("mnuContentsItem"))->trigger();
        // The same window must be reused. Had it been deleted and rebuilt, the QPointer would be
        // null and differ from the new one.
        QCOMPARE(windows.Window(WindowId::Help), help.data());
        QVERIFY(HelpText(help)->toPlainText().startsWith(QStringLiteral("Date Analysis\n\n")));
        QCOMPARE(boxes.Count(), 0);
    }

    // The windows with no Help menu: F1 wherever the focus is in them.
    void f1InAWindowWithoutAHelpMenuOpensItsOwnPart_data() {
        // The window id is stored as an int and cast back in the test, which saves registering the
        // enum as a column type.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("first");
        QTest::newRow("Information")
            << static_cast<int>(WindowId::Information) << QStringLiteral("Information");
        QTest::newRow("StdMil") << static_cast<int>(WindowId::StdMil)
                                << QStringLiteral("Standard\\Military Time Converter");
        QTest::newRow("Tape") << static_cast<int>(WindowId::Tape) << QStringLiteral("Tape");
        QTest::newRow("About") << static_cast<int>(WindowId::About) << QStringLiteral("About");
    }
    void f1InAWindowWithoutAHelpMenuOpensItsOwnPart() {
        QFETCH(int, window);
        QFETCH(QString, first);
        BoxCloser boxes;
        ProgramWindows windows;
        windows.Open(WindowId::Main);
        FormWindow& asking = windows.Open(static_cast<WindowId>(window));
        asking.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&asking));
        QWidget* focus = QApplication::focusWidget();
        // A window may have no focused control; the key then goes to the window itself.
        QTest::keyClick(focus ? focus : &asking, Qt::Key_F1);
        QPointer<FormWindow> help = windows.Window(WindowId::Help);
        QVERIFY(help);
        // The blank line makes the match cover the whole heading: "Tape" does not pass for a
        // heading that merely begins with that word.
        QVERIFY(HelpText(help)->toPlainText().startsWith(first + QStringLiteral("\n\n")));
        QCOMPARE(boxes.Count(), 0);
    }

    void aScreenReaderNamesTheTextAndReadsIt() {
        ProgramWindows windows;
        windows.Open(WindowId::Main);
        FormWindow& help = windows.Open(WindowId::Help);
        // Qt owns the returned interface, so it is not deleted here. Nothing in this case depends
        // on focus, so it does not wait for activation.
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(HelpText(&help));
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Help text"));
        QVERIFY(text->state().readOnly);
        QAccessibleTextInterface* reading = text->textInterface();
        QVERIFY(reading);
        // The end offset is exclusive, so 0 to characterCount reads the entire text. The two
        // phrases below are samples from different parts, showing that the reader gets more than
        // the first one.
        const QString all = reading->text(0, reading->characterCount());
        QVERIFY(all.contains(QStringLiteral("999 hours")));
        QVERIFY(all.contains(QStringLiteral("from 1 to 3000")));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
