// What every window shares at the keyboard: Enter presses the focused
// button, in a field its own tool's button, or elsewhere the window's
// default button; after a box the focus is back in the window the box came
// from, on the control that had it, or after a refusal on the field at
// fault.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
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

// Drives the program's windows with synthetic keys and clicks, and checks which button Enter
// reaches and where the focus stands once a box has closed. Where a slot has a twin ending in
// _data, QTest runs the slot once for every row of the twin's table. A test opens its windows,
// activates them with Show, brings them to a starting state with Do or Type, sends a key, then
// reads a result or the focus. Activation has to come before the focus checks, since QApplication
// reports a focus widget only for an active window. A BoxCloser must exist before the key that
// brings a box.
void Show(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// "Display(0):1" types into a field, "Day#28" chooses a list's entry; any
// other step clicks the button or option of that name.
void Do(QWidget* window, const QStringList& steps) {
    // The steps run in the order given, so a list can fill one tool, press its buttons and then go
    // on to the next.
    for (const QString& step : steps) {
        // "Display(4):45" has its colon at position 10, which gives the name "Display(4)" and the
        // text "45". The colon is looked at before the hash, so typed text may hold a hash, and a
        // step needs at least one character of name before either mark.
        const qsizetype colon = step.indexOf(QLatin1Char(':'));
        const qsizetype hash = step.indexOf(QLatin1Char('#'));
        if (colon > 0) {
            Type(Find<QLineEdit>(window, step.left(colon)), step.mid(colon + 1));
        } else if (hash > 0) {
            // The number is a position counted from zero, not the entry's text: "Day#30" chooses
            // the 31st entry.
            Find<QComboBox>(window, step.left(hash))->setCurrentIndex(step.mid(hash + 1).toInt());
        } else {
            // Looked up as a plain QWidget, so that push buttons and options both fit.
            Click(Find<QWidget>(window, step));
        }
    }
}

// Results stand in line edits or in other controls that have a "text" property. A control without
// that property reads as an empty string.
QString TextOf(QWidget* control) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
    return control->property("text").toString();
}

}  // namespace

// Each test makes its own ProgramWindows, so no window, field or focus carries over from one test
// or row to the next.
class KeysAndFocusTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row must stream its six values in the order of the columns. The text is typed into the
    // field first, then Enter goes to the button, and the result control is read last.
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
        // Typing 1.5 first gives the button something to remove; without it the expected empty
        // text would be there from the start.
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
    // The focus is moved to the button after the typing, because Enter pressed while a field has
    // the focus follows another rule, tested further down.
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

    // Two cases: in Date, Enter in the Year field must reach the default button and fill Output;
    // in Main, which has no default button, Enter in a result field must change nothing.
    void enterElsewhereGoesToTheDefaultButtonOnly() {
        ProgramWindows windows;
        FormWindow& date = windows.Open(WindowId::Date);
        Show(&date);
        auto* year = Find<QLineEdit>(&date, "Year");
        Type(year, QStringLiteral("2024"));
        year->setFocus();
        QTest::keyClick(year, Qt::Key_Return);
        QVERIFY(!Find<QLineEdit>(&date, "Output")->text().isEmpty());

        // A result field of Main works no tool.
        FormWindow& main = windows.Open(WindowId::Main);
        // Date is still open and was the active window, so Main has to be activated before it gets
        // keys.
        Show(&main);
        Do(&main, {"Display(0):1", "Command1", "Command5"});
        auto* result = Find<QLineEdit>(&main, "Display(6)");
        result->setFocus();
        // A calculation run twice on the same input would give the same 1 and go unnoticed. With
        // the input gone, the 1 still in Display(6) is the old result left alone.
        Find<QLineEdit>(&main, "Display(0)")->clear();
        QTest::keyClick(result, Qt::Key_Return);
        QCOMPARE(result->text(), QStringLiteral("1"));
    }

    // Main holds three tools and Standard\Military two sides, none of them
    // a default button: Enter in a field presses its own tool's button, and
    // only that one.
    void enterInAFieldPressesItsToolsButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // The steps also fill in another tool of the window without pressing its button, so that
        // tool has input to work on, and its result stays empty only if Enter leaves it alone.
        QTest::addColumn<QString>("untouched");  // another tool's result
        // Display(0) and Command1 give the first operand, Display(4) the second. The sum's 45
        // shows in Display(7), while the inputs in Text1 and Text5 wait unused.
        QTest::newRow("calculator")
            << "Main" << QStringList{"Display(0):1", "Command1", "Display(4):45", "Text1:1.5",
                                     "Option1",      "Text5:2",  "Option3"}
            << "Display(4)"
            << "Display(7)"
            << "45"
            << "Text2";
        // The half in 1.5 comes out as 30 sixtieths in Text3.
        QTest::newRow("converter")
            << "Main" << QStringList{"Text1:1.5", "Option1", "Display(0):1", "Command1"} << "Text1"
            << "Text3"
            << "30"
            << "Display(6)";
        // The converter's way back: 1 and 30 sixtieths make 1.5.
        QTest::newRow("creator") << "Main"
                                 << QStringList{"Text5:1", "Text6:30", "Option3", "Text1:1.5",
                                                "Option1"}
                                 << "Text6"
                                 << "Text8"
                                 << "1.5"
                                 << "Text2";
        // With Option2 the hour 3 gains 12, so 3 and 45 become 1545. The 0930 on the other side
        // must stay unconverted.
        QTest::newRow("standard") << "StdMil"
                                  << QStringList{"Text1:3", "Text2:45", "Option2", "Text4:0930"}
                                  << "Text2"
                                  << "Text3"
                                  << "1545"
                                  << "Text5";
        // The same steps as the row before, but Enter goes to the other side's field, so result
        // and untouched control change places in meaning: 0930 is converted and 3:45 is not.
        QTest::newRow("military") << "StdMil"
                                  << QStringList{"Text1:3", "Text2:45", "Option2", "Text4:0930"}
                                  << "Text4"
                                  << "Text5"
                                  << "9:30 AM"
                                  << "Text3";
    }
    // The steps leave the focus wherever the last one put it, so the field under test takes it
    // back just before the key.
    void enterInAFieldPressesItsToolsButton() {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, field);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        QFETCH(QString, untouched);
        BoxCloser boxes;
        ProgramWindows windows;
        FormWindow* w = &windows.Open(WindowNamed(window));
        Show(w);
        Do(w, before);
        auto* typedInto = Find<QLineEdit>(w, field);
        typedInto->setFocus();
        QTest::keyClick(typedInto, Qt::Key_Return);
        QCOMPARE(TextOf(Find<QWidget>(w, result)), expected);
        QCOMPARE(TextOf(Find<QWidget>(w, untouched)), QString());
        // A refusal by any tool would have shown a box, so a count of zero means that Enter
        // brought no complaint along with the right result.
        QCOMPARE(boxes.Count(), 0);
    }

    // After a refusal's box the focus is where the input is mended: the
    // first field the refusal emptied, or the control a refusal that keeps
    // the fields names; never the button that was pressed.
    void aRefusalPutsTheFocusOnTheFieldAtFault_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("focus");
        QTest::newRow("calculator clears")
            << "Main" << QStringList{"Display(0):1.5", "Command1"} << "Command5"
            << "Display(0)";
        // 1 less 2 falls below zero. The focus belongs on Display(3), where the second operand was
        // typed, not on the first field of the calculator.
        QTest::newRow("calculator negative result")
            << "Main" << QStringList{"Display(0):1", "Command2", "Display(3):2"} << "Command5"
            << "Display(3)";
        QTest::newRow("converter clears")
            << "Main" << QStringList{"Text1:1000", "Option1"} << "Command9"
            << "Text1";
        // The number is fine but no unit is chosen, so the focus goes to the first option instead
        // of a field.
        QTest::newRow("converter no unit") << "Main" << QStringList{"Text1:1"} << "Command9"
                                           << "Option1";
        // The -1 is typed into Text7, yet the focus goes to Text5: this refusal empties the
        // fields, and the first of them is where typing starts again.
        QTest::newRow("creator clears")
            << "Main" << QStringList{"Text7:-1", "Option5"} << "Command11"
            << "Text5";
        QTest::newRow("creator no unit") << "Main" << QStringList{"Text5:1"} << "Command11"
                                         << "Option3";
        QTest::newRow("standard clears")
            << "StdMil" << QStringList{"Text1:3", "Text2:-5"} << "Command1"
            << "Text1";
        // Here the fields keep their text, so the focus goes straight to the 75 in Text2; in the
        // row before, which empties them, it goes to Text1 although Text2 held the bad value.
        QTest::newRow("standard minutes")
            << "StdMil" << QStringList{"Text1:3", "Text2:75", "Option1"} << "Command1"
            << "Text2";
        QTest::newRow("standard no meridiem") << "StdMil" << QStringList{"Text1:3"} << "Command1"
                                              << "Option1";
        QTest::newRow("military keeps") << "StdMil" << QStringList{"Text4:2400"} << "Command3"
                                        << "Text4";
        QTest::newRow("date year") << "Date" << QStringList{"Year:5000"} << "Analyze"
                                   << "Year";
        // The day is the 31st entry and the month the fourth. The refusal concerns the day, so the
        // focus goes to that list, not to the Year field typed into last.
        QTest::newRow("date day") << "Date" << QStringList{"Day#30", "Month#3", "Year:2024"}
                                  << "Analyze"
                                  << "Day";
    }
    // The button is given the focus and pressed by key, so that it really is the control the focus
    // has to leave.
    void aRefusalPutsTheFocusOnTheFieldAtFault() {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, button);
        QFETCH(QString, focus);
        ProgramWindows windows;
        FormWindow* w = &windows.Open(WindowNamed(window));
        Show(w);
        Do(w, before);
        auto* pressed = Find<QPushButton>(w, button);
        pressed->setFocus();
        // Stays null if no box appears, which makes the comparison below fail as well.
        QWidget* focusBehindTheBox = nullptr;
        {
            BoxCloser boxes;
            // Set before the key, since the box opens and closes within keyClick. The window's own
            // focusWidget is asked because it remembers its control while the box is active; the
            // application's would not name a control of this window then.
            boxes.OnBox([&](const SeenBox&) { focusBehindTheBox = w->focusWidget(); });
            QTest::keyClick(pressed, Qt::Key_Space);
            QCOMPARE(boxes.Take().size(), 1);
        }
        // Behind the open box the focus has not moved yet.
        QCOMPARE(focusBehindTheBox, static_cast<QWidget*>(pressed));
        // Activation comes back from the window system through events, so both checks wait for it.
        // The window is checked first, as the control can have the application's focus only once
        // its window is active.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
        QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(w, focus));
    }

    // About stands over Main; its box must not hand the focus to Main.
    void theFocusComesBackToTheWindowOfTheBox() {
        // Declared before the windows, so that it is destroyed after them.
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
        // Only the activation is waited for; once About is active, its button must already have
        // the focus.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&about));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(sysInfo));
    }

    // A refusal's box, closed, leaves the focus in the window of the box.
    void theFocusComesBackToTheWindowAfterARefusal() {
        // StdMil is opened after Main, so the window opened last is not the one the box belongs
        // to.
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        Show(&main);
        FormWindow& stdmil = windows.Open(WindowId::StdMil);
        Show(&stdmil);
        auto* hours = Find<QLineEdit>(&main, "Display(0)");
        Type(hours, QStringLiteral("1.5"));
        // click() acts on the button directly and needs no active window, which matters here
        // because StdMil was shown last.
        Find<QPushButton>(&main, "Command1")->click();
        // Brings Main to the front again, so that its button can take the focus and the key.
        Show(&main);
        auto* equals = Find<QPushButton>(&main, "Command5");
        equals->setFocus();
        {
            BoxCloser boxes;
            QTest::keyClick(equals, Qt::Key_Return);
            QCOMPARE(boxes.Take().size(), 1);
        }
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&main));
        // The 1.5 in the hours field caused the refusal, so the focus ends there and not on the
        // button that was pressed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(hours));
    }

    // The field's own context menu pastes through the presenter too, so a
    // duration fills the whole set.
    void theContextMenusPasteFillsTheSet() {
        // 1:30:05 is split over three fields as 1, 30 and 5, the last without its leading zero.
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        Show(&main);
        QApplication::clipboard()->setText(QStringLiteral("1:30:05"));
        auto* hours = Find<QLineEdit>(&main, "Display(0)");
        // Queued before the menu is requested, because the request returns only after the menu has
        // closed. The timer fires inside the menu's own event loop, while the menu is the active
        // popup.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // Qt puts a tab and the shortcut after an entry's caption, so the paste entry is found
            // by its keys, whatever the language of the caption.
            const QString pasteKeys =
                QLatin1Char('\t') +
                QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
            for (QAction* action : menu->actions()) {
                if (action->text().endsWith(pasteKeys)) {
                    action->trigger();
                    break;
                }
            }
            // Triggering an action from code does not close its menu, and the request below would
            // not return while the menu stayed open.
            menu->close();
        });
        // Emitting the signal stands in for a right click; the point is in the field's own
        // coordinates.
        emit hours->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(Find<QLineEdit>(&main, "Display(0)")->text(), QStringLiteral("1"));
        QCOMPARE(Find<QLineEdit>(&main, "Display(1)")->text(), QStringLiteral("30"));
        QCOMPARE(Find<QLineEdit>(&main, "Display(2)")->text(), QStringLiteral("5"));
    }
};

QTEST_MAIN(KeysAndFocusTest)
#include "keys_and_focus_test.moc"
