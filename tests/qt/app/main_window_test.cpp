// Main: its frame, menus, the fraction section switch, the tab order and the
// life of the windows it opens.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "qt/common/twips.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/fresh_settings.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

const QStringList kOtherWindows = {"Date", "frmAbout", "StdMil", "Information", "Tape", "Help"};

// The program's other windows that exist right now (closed ones are gone
// once their deferred deletion has run).
QStringList OtherWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (kOtherWindows.contains(w->objectName())) names << w->objectName();
    }
    names.sort();
    return names;
}

QAction* Item(const QWidget* main, const char* name) {
    return Find<QAction>(main, QString::fromLatin1(name));
}

// Runs the application's event loop the way the program does, with steps
// queued on it; returns its exit code, or -1 if it did not end in time.
int RunEventLoop(const std::function<void()>& steps) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    watchdog.start(5000);
    QTimer::singleShot(0, steps);
    return QApplication::exec();
}

// The widgets of Frame1 that Tab reaches, in order, starting from first.
QStringList TabWalk(QWidget* first, QWidget* within, int presses) {
    QStringList seen;
    first->setFocus();
    for (int i = 0; i < presses; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        if (within->isAncestorOf(focus)) seen << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return seen;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Esc closes a tool window from wherever the focus is in it, as its
    // close box does; Main stays.
    void escClosesTheToolWindowsButNotMain_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Date, Year") << "Date"
                                    << "Year";
        QTest::newRow("Date, Analyze") << "Date"
                                       << "Analyze";
        QTest::newRow("Information") << "Information"
                                     << "";
        QTest::newRow("Standard\\Military, a field") << "StdMil"
                                                     << "Text1";
        QTest::newRow("Tape, its list") << "Tape"
                                        << "TapeList";
        QTest::newRow("Help, its text") << "Help"
                                        << "HelpText";
    }
    void escClosesTheToolWindowsButNotMain() {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        BoxCloser boxes;
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        QPointer<FormWindow> tool = &windows.Open(WindowNamed(window));
        tool->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tool));
        QWidget* target = focus.isEmpty() ? tool.data() : Find<QWidget>(tool, focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tool.isNull() || !tool->isVisible());
        QVERIFY(main.isVisible());
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_Escape);
        QVERIFY(main.isVisible());
        QCOMPARE(boxes.Count(), 0);
    }

    void startsAsTheLayoutSays() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.objectName(), QStringLiteral("Main"));
        QCOMPARE(main.windowTitle(), QStringLiteral("Tempovex v2"));
        QCOMPARE(main.centralWidget()->size(), QSize(Twips(9795), Twips(3975)));
        // Fixed border: the size cannot change.
        QCOMPARE(main.minimumSize(), main.maximumSize());
        const Qt::WindowFlags flags = main.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The icon follows the first picture, as PNG pictures of the usual
        // sizes built into the program: no icon plug-in is loaded for it (an
        // SVG icon brings in Qt's SVG icon engine and draws through the SVG
        // library).
        QTRY_VERIFY(!main.windowIcon().isNull());
        QList<QSize> sizes;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) sizes << QSize(size, size);
        QCOMPARE(main.windowIcon().availableSizes(), sizes);
        QCOMPARE(main.windowIcon().pixmap(32).size(), QSize(32, 32));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("iconengines"), "an icon engine plug-in is loaded");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Centred before the window frame is known, so off by half of it.
        const QPoint off = main.frameGeometry().center() - screen.center();
        QVERIFY2(std::abs(off.x()) <= 8 && std::abs(off.y()) <= 8,
                 qPrintable(QString::number(off.y())));

        const struct {
            const char* name;
            Place place;
        } frames[] = {{"Frame1", {120, 0, 4365, 3855}},
                      {"Frame2", {4680, 0, 2415, 3855}},
                      {"Frame3", {7290, 0, 2415, 3855}}};
        for (const auto& frame : frames) {
            auto* box = Find<QGroupBox>(&main, QString::fromLatin1(frame.name));
            QVERIFY2(box, frame.name);
            QCOMPARE(box->geometry(), TwipsRect(frame.place));
            QCOMPARE(box->title(), QString());
            QVERIFY(box->isVisible());
        }
        // The keyboard starts in the first field.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(&main, QStringLiteral("Display(0)")));
    }

    void startingCreatesOnlyMain() {
        ProgramWindows windows;
        QVERIFY(windows.Open(WindowId::Main).isVisible());
        QCOMPARE(OtherWindows(), QStringList());
    }

    void menusHoldTheirEntriesInOrder() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        const struct {
            const char* menu;
            const char* caption;
            QStringList items;
            QStringList captions;
        } menus[] = {
            {"mnuFile", "&File", {"mnuExitItem"}, {"&Exit"}},
            {"mnuOptions",
             "&Options",
             {"StdMilItem", "DAEItem", "HFCItem", "TapeItem", "LanguageItem"},
             {"&Standard\\Military Time Converter", "&Date Analysis Engine",
              "&Hide Fraction Section", "&Tape", "&Language"}},
            {"mnuHelp", "&Help", {"mnuContentsItem", "mnuAboutItem"}, {"&Contents", "&About"}},
        };
        const QList<QAction*> bar = main.menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(bar[m]->objectName(), QString::fromLatin1(menus[m].menu));
            QCOMPARE(bar[m]->text(), QString::fromLatin1(menus[m].caption));
            QStringList names;
            QStringList captions;
            for (QAction* a : bar[m]->menu()->actions()) {
                names << a->objectName();
                captions << a->text();
                QVERIFY(a->isEnabled());
                QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
            }
            QCOMPARE(names, menus[m].items);
            QCOMPARE(captions, menus[m].captions);
        }
        QVERIFY(Item(&main, "HFCItem")->isCheckable());
        QVERIFY(!Item(&main, "HFCItem")->isChecked());
        // Options > Language: the system's, then each language in its own
        // words, the kept choice (none yet: the system's) checked.
        QMenu* languages = Item(&main, "LanguageItem")->menu();
        QVERIFY(languages);
        QStringList captions;
        for (QAction* a : languages->actions()) {
            captions << a->text();
            QVERIFY(a->isCheckable());
            QCOMPARE(a->isChecked(), a->objectName() == "LanguageItem(0)");
        }
        QCOMPARE(captions,
                 QStringList({"&System", "&Deutsch", "&English", QString::fromUtf8("Es&pa\u00f1ol"),
                              QString::fromUtf8("&Fran\u00e7ais")}));
    }

    void hidingTheFractionSectionNarrowsTheWindowAndTheTabOrder() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* frame2 = Find<QWidget>(&main, QStringLiteral("Frame2"));
        QList<QWidget*> section;
        for (QWidget* frame : {frame2, Find<QWidget>(&main, QStringLiteral("Frame3"))}) {
            for (QWidget* w : frame->findChildren<QWidget*>()) {
                if (w->property("tabIndex").isValid()) section << w;
            }
        }
        QCOMPARE(section.size(), 17);
        // The fields keep their contents through the switch.
        auto* kept = Find<QLineEdit>(&main, QStringLiteral("Text1"));
        Type(kept, QStringLiteral("2.5"));
        // The focus leaves the section with it, so typing does not go on
        // into a field out of sight.
        kept->setFocus();
        QCOMPARE(QApplication::focusWidget(), kept);

        const int height = main.height();
        const int left = main.frameGeometry().left();
        QAction* hfc = Item(&main, "HFCItem");

        hfc->trigger();
        QVERIFY(hfc->isChecked());
        QCOMPARE(main.frameGeometry().width(), Twips(4680));
        QCOMPARE(main.height(), height);
        QCOMPARE(main.frameGeometry().left(), left);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(&main, QStringLiteral("Display(0)")));
        for (QWidget* w : section) {
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(w->objectName()));
            QVERIFY(w->isEnabled());
        }
        // Tab stays among the calculator's controls.
        auto* frame1 = Find<QWidget>(&main, QStringLiteral("Frame1"));
        auto* first = Find<QWidget>(&main, QStringLiteral("Display(0)"));
        first->setFocus();
        for (int i = 0; i < 40; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(frame1->isAncestorOf(focus), qPrintable(focus->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }

        hfc->trigger();
        QVERIFY(!hfc->isChecked());
        QCOMPARE(main.frameGeometry().width(), Twips(9880));
        QCOMPARE(main.height(), height);
        for (QWidget* w : section) QVERIFY(w->focusPolicy() & Qt::TabFocus);
        QCOMPARE(kept->text(), QStringLiteral("2.5"));
    }

    void tabFollowsTheLayoutsOrder() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* frame1 = Find<QWidget>(&main, QStringLiteral("Frame1"));
        auto* first = Find<QWidget>(&main, QStringLiteral("Display(0)"));
        const QStringList order = {"Display(0)", "Display(1)", "Display(2)", "Command1",
                                   "Command2",   "Command3",   "Command4",   "Display(3)",
                                   "Display(4)", "Display(5)", "Command5",   "Display(6)",
                                   "Display(7)", "Display(8)", "Command6",   "Command7"};
        // At start Tab passes the covered constant field by: typing there
        // would go on unseen.
        QCOMPARE(TabWalk(first, frame1, 100).mid(0, 16), order);
        QVERIFY(!TabWalk(first, frame1, 100).contains(QStringLiteral("Display(9)")));
        // Under "X" the second set is out of the way and the constant is last.
        Click(Find<QWidget>(&main, QStringLiteral("Command3")));
        QStringList constantOrder = order;
        constantOrder.removeAll("Display(3)");
        constantOrder.removeAll("Display(4)");
        constantOrder.removeAll("Display(5)");
        QCOMPARE(TabWalk(first, frame1, 100).mid(0, 14), constantOrder + QStringList{"Display(9)"});
    }

    void openingAWindowAgainRaisesTheSameOne_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Date") << "DAEItem"
                              << "Date";
        QTest::newRow("About") << "mnuAboutItem"
                               << "frmAbout";
        QTest::newRow("StdMil") << "StdMilItem"
                                << "StdMil";
        QTest::newRow("Tape") << "TapeItem"
                              << "Tape";
    }
    void openingAWindowAgainRaisesTheSameOne() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        QAction* action = Item(&main, qPrintable(item));
        action->trigger();
        QCOMPARE(OtherWindows(), QStringList{window});
        QPointer<QWidget> first;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == window) first = w;
        }
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->parentWidget(), nullptr);

        action->trigger();
        QCOMPARE(OtherWindows(), QStringList{window});
        QVERIFY(first);
        QVERIFY(first->isVisible());

        // Closing discards it; the next opening builds it afresh.
        first->close();
        QCOMPARE(OtherWindows(), QStringList());
        QVERIFY(!first);
        action->trigger();
        QCOMPARE(OtherWindows(), QStringList{window});
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == window) w->close();
        }
        QCOMPARE(OtherWindows(), QStringList());
    }

    void exitClosesEveryWindowAndEndsTheProgram() {
        ProgramWindows windows;
        // Closed, it is deleted.
        QPointer<FormWindow> main = &windows.Open(WindowId::Main);
        const int code = RunEventLoop([&main] {
            Item(main, "DAEItem")->trigger();
            Item(main, "mnuAboutItem")->trigger();
            Item(main, "StdMilItem")->trigger();
            Item(main, "TapeItem")->trigger();
            QCOMPARE(OtherWindows().size(), 4);
            Item(main, "mnuExitItem")->trigger();
        });
        QCOMPARE(code, 0);
        QVERIFY(!main || !main->isVisible());
        QCOMPARE(OtherWindows(), QStringList());
    }

    // Every window opens where it last closed, in the next run too, and
    // Main with the fraction section as the user left it.
    void everyWindowAndTheFractionSectionLastFromRunToRun() {
        const FreshSettings settings;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Main first, the least step from the corner: further right, the
        // place of its wide form would not stay whole on the screen.
        const QList<WindowId> ids = {WindowId::Main,  WindowId::Date,        WindowId::StdMil,
                                     WindowId::About, WindowId::Information, WindowId::Help};
        QList<QPoint> moved;
        {
            ProgramWindows windows;
            Item(&windows.Open(WindowId::Main), "HFCItem")->trigger();
            int step = 0;
            for (const WindowId id : ids) {
                FormWindow& window = windows.Open(id);
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                step += 23;
                moved << available.topLeft() + QPoint(30 + step, 20 + step);
                window.move(moved.last());
            }
            for (const WindowId id : ids) windows.Window(id)->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(FreshSettings::Program().value("HideFractionSection").toString(),
                 QStringLiteral("1"));

        ProgramWindows windows;
        for (qsizetype i = 0; i < ids.size(); ++i) {
            FormWindow& window = windows.Open(ids[i]);
            // Main, the first window, is placed before the window system
            // has told its frame: it may stand off by that frame.
            const int off = (window.frameGeometry().topLeft() - moved[i]).manhattanLength();
            QVERIFY2(ids[i] == WindowId::Main ? off <= 4 : off == 0,
                     qPrintable(window.objectName()));
        }
        FormWindow* main = windows.Window(WindowId::Main);
        QVERIFY(Item(main, "HFCItem")->isChecked());
        QCOMPARE(main->frameGeometry().width(), Twips(4680));
        Item(main, "HFCItem")->trigger();
        QCOMPARE(FreshSettings::Program().value("HideFractionSection").toString(),
                 QStringLiteral("0"));
    }

    // A place kept where no screen shows it is passed by: Main opens
    // centred on the screen, as at a first start.
    void aKeptPlaceOffEveryScreenIsPassedBy() {
        const FreshSettings settings;
        FreshSettings::Program().setValue("windows/Main/position", QPoint(50000, 50000));
        FreshSettings::Program().setValue("windows/Main/size", QSize(600, 300));
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        const QRect available = main.screen()->availableGeometry();
        QVERIFY(available.contains(main.frameGeometry()));
        QVERIFY((main.frameGeometry().center() - available.center()).manhattanLength() <= 4);
    }

    void closingMainLeavesTheOtherWindowsRunning() {
        ProgramWindows windows;
        QPointer<FormWindow> main = &windows.Open(WindowId::Main);
        bool stillRunning = false;
        const int code = RunEventLoop([&] {
            Item(main, "DAEItem")->trigger();
            main->close();
            // Let the loop run on: it must not end while Date is open.
            QTimer::singleShot(200, [&] {
                stillRunning = OtherWindows() == QStringList{"Date"};
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (w->objectName() == QLatin1String("Date")) w->close();
                }
            });
        });
        QVERIFY(stillRunning);
        // The program ends when its last window closes.
        QCOMPARE(code, 0);
        QCOMPARE(OtherWindows(), QStringList());
    }

    void menusWorkFromTheKeyboard() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        // Alt+O opens Options; H is the access letter of the section switch.
        QTest::keyClick(&main, Qt::Key_O, Qt::AltModifier);
        QMenu* options = Find<QMenu>(&main, QStringLiteral("mnuOptions"));
        QTRY_VERIFY(options->isVisible());
        QTest::keyClick(options, Qt::Key_H);
        QTRY_VERIFY(Item(&main, "HFCItem")->isChecked());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
