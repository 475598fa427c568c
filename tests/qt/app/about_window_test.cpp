// The About window on a system held in memory: no real program is started
// and no mail program opened.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/common/version.h"
#include "core/platform/mail_link.h"
#include "core/platform/memory_system.h"
#include "core/platform/sys_info.h"
#include "qt/common/fonts.h"
#include "qt/common/form_builder.h"
#include "qt/common/twips.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

// Checks the About window's texts, fonts, focus, keys, button, link and lifetime. Most cases build
// a MemorySystem, hand it to ProgramWindows, open the window, act on it as a user would, and then
// read back from the same system which starts and links were tried. The system is declared before
// the windows, so it is destroyed after them. Registry values and allowed starts are set before
// the click that uses them. The last case uses ProgramWindows without a MemorySystem and runs the
// real event loop to see when the program ends.
const std::string kPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// The window as Main opens it, deleted when closed, and active.
QPointer<FormWindow> Open(ProgramWindows& windows) {
    // The QPointer turns null when the window is deleted, which is how Closed can tell a deleted
    // window from one that is only hidden.
    QPointer<FormWindow> about = &windows.Open(WindowId::About);
    about->activateWindow();
    // Only a warning, because QVERIFY returns without a value and so cannot be used in a function
    // that returns one. The focus checks in the calling test then fail if the window stayed
    // inactive.
    if (!QTest::qWaitForWindowActive(about)) qWarning("the About window did not become active");
    return about;
}

bool Closed(const QPointer<FormWindow>& about) {
    // Deferred deletions wait for an event loop, and none runs between the steps of a test, so
    // they are delivered here by hand. A false result therefore also means that no deletion was
    // pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return about.isNull();
}

}  // namespace

// Qt Test runs each private slot as a test, apart from the names it reserves: cleanup, and those
// ending in _data, which supply the rows for the test of the same name.
class AboutWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every test and every data row. A failed check returns from its test at once, so a
    // window may be left open, and a later search by object name could find it. topLevelWidgets
    // returns its own list, so deleting a widget does not disturb the loop.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmAbout")) delete w;
        }
    }

    void showsTheTextsOfItsTable() {
        MemorySystem system;
        ProgramWindows windows(system);
        FormWindow& about = windows.Open(WindowId::About);
        QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Tempovex v2"));
        QCOMPARE(about.size(), QSize(Twips(5730), Twips(2505)));
        QVERIFY(!about.isModal());

        const struct {
            const char* name;
            const char* text;
        } rows[] = {{"lblTitle", "Tempovex v2"},
                    {"lblVersion", "Version 2.1"},
                    {"Label2", "Send comments or feedback to"}};
        for (const auto& row : rows) {
            auto* label = Find<QLabel>(&about, row.name);
            // Checked before the label is used: a missing label fails with its name as the message
            // instead of crashing on the next line.
            QVERIFY2(label, row.name);
            QCOMPARE(label->text(), QString::fromLatin1(row.text));
        }
        // These two labels are checked loosely, for some text and for an @ sign, so a change of
        // wording or address does not break the test.
        QVERIFY(!Find<QLabel>(&about, "Label1")->text().isEmpty());
        QVERIFY(Find<QLabel>(&about, "Label3")->text().contains(QLatin1Char('@')));
        QCOMPARE(Find<QPushButton>(&about, "cmdOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Find<QPushButton>(&about, "cmdSysInfo")->text(),
                 QStringLiteral("&System Info..."));
        QVERIFY(Find<QLabel>(&about, "picIcon"));
        QVERIFY(Find<QWidget>(&about, "Line1(0)"));
        QVERIFY(Find<QWidget>(&about, "Line1(1)"));
    }

    void fontsAndTheLinkLook() {
        MemorySystem system;
        ProgramWindows windows(system);
        FormWindow& about = windows.Open(WindowId::About);
        QCOMPARE(Find<QLabel>(&about, "lblTitle")->font(), SansSerifFont(13.5));
        for (const char* name : {"lblVersion", "Label1", "Label2"}) {
            QCOMPARE(Find<QLabel>(&about, name)->font(), SansSerifFont(9.75));
        }
        auto* label3 = Find<QLabel>(&about, "Label3");
        QCOMPARE(label3->font(), SansSerifFont(9.75, {.underline = true}));
        // In the form's link colour where that reads on the window, else in
        // the theme's own link or text colour (checked under every style by
        // the styles test).
        QCOMPARE(label3->foregroundRole(), QPalette::WindowText);
        QCOMPARE(label3->toolTip(), QStringLiteral("Click Once"));
        QCOMPARE(label3->cursor().shape(), Qt::PointingHandCursor);
        // A screen reader names the link by its address and says what it
        // does.
        QCOMPARE(label3->accessibleName(), ToQt(kFeedbackAddress));
        QCOMPARE(label3->accessibleDescription(), QStringLiteral("Send feedback by mail"));
        // The link sits on Label2's line, at its right end (a long address
        // grows to the left).
        const QRect place = TwipsRect({3480, 949, 2175, 255});
        QCOMPARE(label3->geometry().right(), place.right());
        QCOMPARE(label3->geometry().top(), place.top());
        QCOMPARE(label3->height(), place.height());
        QVERIFY(label3->x() <= place.x());
    }

    void opensWithTheFocusOnOk() {
        MemorySystem system;
        ProgramWindows windows(system);
        QPointer<FormWindow> about = Open(windows);
        auto* ok = Find<QPushButton>(about, "cmdOK");
        // Qt reports a focus widget only for an active window, so this relies on Open having
        // activated it.
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(ok->isDefault());
    }

    void tabReachesEveryControl() {
        MemorySystem system;
        ProgramWindows windows(system);
        QPointer<FormWindow> about = Open(windows);
        // The walk starts at cmdOK, which has the focus on opening, so the third Tab comes back to
        // it and proves that the chain is closed.
        const QStringList order{"cmdSysInfo", "Label3", "cmdOK"};
        for (const QString& next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    // Esc closes the window wherever the focus is; Enter closes it unless the
    // focus is on System Info or on the link.
    void keysThatClose_data() {
        QTest::addColumn<QString>("focus");
        // The key travels as an int, and each row casts to it, because the type streamed in must
        // match the column's type.
        QTest::addColumn<int>("key");
        QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter on OK") << "cmdOK" << int(Qt::Key_Enter);
        QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape);
        QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape);
        QTest::newRow("Esc on the link") << "Label3" << int(Qt::Key_Escape);
        QTest::newRow("Space on OK") << "cmdOK" << int(Qt::Key_Space);
    }
    void keysThatClose() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        MemorySystem system;
        BoxCloser boxes;
        ProgramWindows windows(system);
        QPointer<FormWindow> about = Open(windows);
        QWidget* target = Find<QWidget>(about, focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(Closed(about));
        // Closing must have no side effect: no message box, no program started and no link opened.
        QCOMPARE(boxes.Count(), 0);
        QVERIFY(system.StartsTried().empty());
        QVERIFY(system.LinksOpened().empty());
    }

    void okClickCloses() {
        MemorySystem system;
        ProgramWindows windows(system);
        QPointer<FormWindow> about = Open(windows);
        Click(Find<QPushButton>(about, "cmdOK"));
        QVERIFY(Closed(about));
    }

    // Every way the lookup can fail ends in the same plain box, once, and the
    // window stays as it was.
    void unavailableBox_data() {
        // 0 leaves the registry empty, 1 gives a path that has not been allowed to start, 2 gives
        // a PATH value with no data, and 3 gives only a folder, in which the program is not found.
        QTest::addColumn<int>("setUp");
        QTest::addColumn<QString>("how");
        QTest::newRow("nothing found, click") << 0 << "click";
        QTest::newRow("nothing found, Enter on System Info") << 0 << "enter";
        QTest::newRow("nothing found, Alt+S") << 0 << "alt";
        QTest::newRow("path fails to start") << 1 << "click";
        QTest::newRow("path without data") << 2 << "click";
        QTest::newRow("folder without the program") << 3 << "click";
    }
    void unavailableBox() {
        QFETCH(int, setUp);
        QFETCH(QString, how);
        MemorySystem system;
        MemoryRegistry& registry = system.Registry();
        if (setUp == 1) registry.SetText(kHkeyLocalMachine, kSysInfoPathKey, "PATH", kPath);
        if (setUp == 2) registry.SetValue(kHkeyLocalMachine, kSysInfoPathKey, "PATH", kRegSz, {});
        if (setUp == 3) registry.SetText(kHkeyLocalMachine, kSysInfoFolderKey, "MSINFO", "C:\\x");

        BoxCloser boxes;
        bool openBehindTheBox = false;
        ProgramWindows windows(system);
        QPointer<FormWindow> about = Open(windows);
        // Runs while the box is still up, the only moment at which the window behind it can be
        // observed. The null check covers a window already deleted by then.
        boxes.OnBox([&](const SeenBox&) { openBehindTheBox = about && about->isVisible(); });
        auto* sysInfo = Find<QPushButton>(about, "cmdSysInfo");
        if (how == "click") {
            Click(sysInfo);
        } else if (how == "enter") {
            sysInfo->setFocus();
            QTest::keyClick(sysInfo, Qt::Key_Return);
        } else {
            // The access key presses the button after a short visible delay.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
            // Waits with events running, since the press has not yet happened when keyClick
            // returns. The other two ways need no wait: their box must have come and gone by the
            // time the call returns.
            QTRY_COMPARE(boxes.Count(), 1);
        }

        const QList<SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(seen[0].title, QStringLiteral("Tempovex v2"));
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons, QStringList{"OK"});
        QCOMPARE(boxes.Unexpected(), 0);
        QVERIFY(openBehindTheBox);
        QVERIFY(!Closed(about));
        QVERIFY(about->isVisible());
        // Each registry key opened during the lookup must be closed again, on the failing paths
        // too.
        QCOMPARE(system.OpenKeyCount(), 0u);
    }

    void sysInfoStartsTheProgramFound() {
        MemorySystem system;
        system.Registry().SetText(kHkeyLocalMachine, kSysInfoPathKey, "PATH", kPath);
        system.AllowStart(kPath);
        BoxCloser boxes;
        ProgramWindows windows(system);
        QPointer<FormWindow> about = Open(windows);
        Click(Find<QPushButton>(about, "cmdSysInfo"));
        // Exactly one start, with the path as the registry holds it, spaces included and no quotes
        // added. A second attempt would make the list longer and fail.
        QCOMPARE(system.StartsTried(), std::vector<std::string>{kPath});
        QCOMPARE(boxes.Count(), 0);
        QVERIFY(!Closed(about));
    }

    // A click, or Space or Enter on the focused link, hands the mail link to
    // the mail program, with the window as its owner; the window stays open.
    void linkOpensTheMail_data() {
        QTest::addColumn<int>("key");
        // 0 stands for the mouse click; the other rows carry real key codes, none of which is 0.
        QTest::newRow("click") << 0;
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void linkOpensTheMail() {
        QFETCH(int, key);
        MemorySystem system;
        BoxCloser boxes;
        ProgramWindows windows(system);
        QPointer<FormWindow> about = Open(windows);
        auto* label3 = Find<QLabel>(about, "Label3");
        if (key == 0) {
            Click(label3);
        } else {
            label3->setFocus();
            QTest::keyClick(label3, Qt::Key(key));
        }
        // The whole address, even where the label shows only its start.
        const QString address = label3->accessibleName().section(QLatin1Char(' '), -1);
        QVERIFY(address.contains(QLatin1Char('@')));
        const std::string link = MailLink(address.toStdString());
        // The extra parentheses keep the commas inside the braces from being read as further
        // arguments of the QCOMPARE macro.
        QCOMPARE(system.LinksOpened(), (std::vector<MemorySystem::OpenedLink>{
                                           {link, static_cast<std::uintptr_t>(about->winId())}}));
        // The comparison above uses MailLink on both sides and would agree with any change to it,
        // so the encoded subject is spelled out here.
        QVERIFY(QString::fromStdString(link).endsWith("?subject=Tempovex%20v2%20Feedback"));
        QVERIFY(system.StartsTried().empty());
        QCOMPARE(boxes.Count(), 0);
        QVERIFY(!Closed(about));
    }

    void aPressOutsideTheLinkOpensNothing() {
        MemorySystem system;
        ProgramWindows windows(system);
        QPointer<FormWindow> about = Open(windows);
        auto* label3 = Find<QLabel>(about, "Label3");
        // Pressed on the link but let go outside it: no click.
        QTest::mousePress(label3, Qt::LeftButton, {}, QPoint(2, 2));
        // Positions are relative to the label, so negative ones lie above and to the left of it.
        QTest::mouseRelease(label3, Qt::LeftButton, {}, QPoint(-20, -20));
        QTest::mouseClick(label3, Qt::RightButton);
        QVERIFY(system.LinksOpened().empty());
    }

    // Closing Main while the About window is open leaves the program running
    // until the About window closes too.
    void keepsTheProgramRunningAfterMainCloses() {
        QApplication::setQuitOnLastWindowClosed(true);
        ProgramWindows windows;
        QPointer<FormWindow> main = &windows.Open(WindowId::Main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        Find<QAction>(main, "mnuAboutItem")->trigger();
        QPointer<QWidget> about;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmAbout")) about = w;
        }
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));

        bool runningWithAboutAlone = false;
        // Queued before exec starts, so Main closes inside the running loop, where closing the
        // last window can end the program.
        QTimer::singleShot(0, main, [&] {
            main->close();
            // This timer has no context object on purpose: tied to Main, it would be dropped if
            // Main were deleted on closing, and About would never be closed.
            QTimer::singleShot(100, [&] {
                runningWithAboutAlone = about && about->isVisible();
                if (about) about->close();
            });
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If the loop does not end within five seconds, it is ended with code 1, so the test fails
        // instead of hanging.
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        // The exit code alone is not enough: had the loop ended as soon as Main closed, exec would
        // also return 0, but the 100 ms timer would not have fired and this flag would still be
        // false.
        QVERIFY(runningWithAboutAlone);
    }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
