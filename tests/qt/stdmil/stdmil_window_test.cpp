/*
 * Drives the converter between standard and military time as a user would, by typing, clicking and
 * tabbing, and reads the outcome from its fields. All tests but the last build a fresh Window,
 * which finds the controls by name. The two table-driven tests type a row's input, press Convert
 * and compare the message box and the fields with the row. A BoxCloser has to exist before a click
 * that raises a box, and what it saw is taken afterwards. The default locale is shared by all
 * tests, so it is reset after each. The last test opens the converter from Main's menu instead.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

// A fresh, shown converter per test, with its controls found by name.
struct Window {
    // The members are initialised before this body runs, so the window is already open and only
    // has to appear on screen. A failure is recorded, but the test that builds the Window goes on.
    Window() { QVERIFY(QTest::qWaitForWindowExposed(&window)); }
    QLineEdit* Field(const char* name) { return Find<QLineEdit>(&window, name); }
    QRadioButton* Option(const char* name) { return Find<QRadioButton>(&window, name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(&window, name); }

    // Must stay ahead of the reference below, whose initialiser uses it: members are initialised
    // in the order they are declared.
    ProgramWindows windows;
    FormWindow& window = windows.Open(WindowId::StdMil);
};

// "", "AM" or "PM": the option to click before converting.
void Choose(Window& w, const QString& meridiem) {
    // With an empty text neither option is clicked, which the "no AM or PM" row relies on.
    if (meridiem == "AM") Click(w.Option("Option1"));
    if (meridiem == "PM") Click(w.Option("Option2"));
}

}  // namespace

class StdMilWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // The locale decides which character counts as the decimal separator. With the machine's own
    // locale, the rows with a point or a comma could expect the wrong message.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Puts the locale back even when the test that switches to German fails halfway.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void opensWithItsControlsAsTheUserMeetsThem() {
        Window w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Standard\\Military Time Converter"));
        QVERIFY(!(w.window.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Equal smallest and largest sizes mean that the window cannot be resized.
        QCOMPARE(w.window.minimumSize(), w.window.maximumSize());

        struct FieldRow {
            const char* name;
            int maxLength;
            bool readOnly;
            const char* toolTip;
        };
        // The lengths fit the longest valid entry: two digits for hours and minutes, four for
        // "1545", five for "23:59" and eight for "12:00 AM". The two read-only fields show
        // results.
        const FieldRow fields[] = {
            {"Text1", 2, false, "Enter An Hour From 1 To 12"},
            {"Text2", 2, false, "Enter Minutes From 0 To 59"},
            {"Text3", 4, true, "Military Time"},
            {"Text4", 5, false, "Enter A Time From 0000 To 2359"},
            {"Text5", 8, true, "Standard Time"},
        };
        for (const FieldRow& row : fields) {
            QLineEdit* field = w.Field(row.name);
            // Checked before its first use, so a missing field fails with its name instead of
            // crashing the test.
            QVERIFY2(field, row.name);
            QVERIFY2(field->text().isEmpty(), row.name);
            QCOMPARE(field->maxLength(), row.maxLength);
            QCOMPARE(field->isReadOnly(), row.readOnly);
            QCOMPARE(field->toolTip(), QString::fromLatin1(row.toolTip));
            // The mask drops the vertical part of the alignment, which is not under test.
            QCOMPARE(field->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            QVERIFY2(!field->accessibleName().isEmpty(), row.name);
            QCOMPARE(field->accessibleDescription(), field->toolTip());
        }
        QCOMPARE(w.Option("Option1")->text(), QStringLiteral("AM"));
        QCOMPARE(w.Option("Option2")->text(), QStringLiteral("PM"));
        // Neither option may be chosen in advance, or the reminder to select one could not appear.
        for (const char* name : {"Option1", "Option2"}) {
            QVERIFY2(!w.Option(name)->isChecked(), name);
            QVERIFY2(!w.Option(name)->accessibleName().isEmpty(), name);
        }
        // The captions repeat between the frames, so only the object names tell the two Convert
        // buttons and the two Clear buttons apart.
        const std::pair<const char*, const char*> buttons[] = {{"Command1", "Convert"},
                                                               {"Command2", "Clear"},
                                                               {"Command3", "Convert"},
                                                               {"Command4", "Clear"}};
        for (const auto& [name, caption] : buttons) {
            QPushButton* button = w.Button(name);
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString::fromLatin1(caption));
            // Enter in a field must not convert.
            QVERIFY2(!button->isDefault() && !button->autoDefault(), name);
        }
        // Reading the title as a property spares the test from knowing the frame's class.
        QCOMPARE(Find<QWidget>(&w.window, "Frame1")->property("title").toString(),
                 QStringLiteral("Standard To Military"));
        QCOMPARE(Find<QWidget>(&w.window, "Frame2")->property("title").toString(),
                 QStringLiteral("Military To Standard"));
        QCOMPARE(Find<QLabel>(&w.window, "Label1")->text(), QStringLiteral("Hours"));
    }

    // A negative or fractional entry is cleared after the message. One that is out of range, is
    // not a plain number or lacks AM or PM stays for the user to correct.
    void convertsStandardToMilitary_data() {
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QString>("meridiem");
        QTest::addColumn<QString>("result");   // Text3 afterwards
        QTest::addColumn<QString>("message");  // empty: no box
        QTest::addColumn<bool>("clears");

        // Text3 holds "0100" from an earlier conversion in every row; a
        // refusal empties it once the box is closed.
        QTest::newRow("3:45 PM") << "3"
                                 << "45"
                                 << "PM"
                                 << "1545"
                                 << "" << false;
        // Hour 12 in the morning becomes 00, the one morning hour that changes.
        QTest::newRow("12:00 AM") << "12"
                                  << "00"
                                  << "AM"
                                  << "0000"
                                  << "" << false;
        // The fields keep two characters each, "12" and "05", so the time is 12:05 AM and the
        // result 0005.
        QTest::newRow("typed beyond the length") << "123"
                                                 << "059"
                                                 << "AM"
                                                 << "0005"
                                                 << "" << false;
        // The minus sign decides the message, although -1 is also outside 1 to 12.
        QTest::newRow("negative") << "-1"
                                  << "0"
                                  << "AM"
                                  << ""
                                  << "No Negative Values" << true;
        // Half a minute lies between 0 and 59, so a check of the range alone would let it through.
        QTest::newRow("fraction") << "1"
                                  << ".5"
                                  << "PM"
                                  << ""
                                  << "No Fractions Here" << true;
        // An hour in military style is refused even though PM is chosen.
        QTest::newRow("hour 13") << "13"
                                 << "0"
                                 << "PM"
                                 << ""
                                 << "Hours Run From 1 To 12" << false;
        // The first minute past the range. It must not carry over into the next hour.
        QTest::newRow("minute 60") << "12"
                                   << "60"
                                   << "AM"
                                   << ""
                                   << "Minutes Run From 0 To 59" << false;
        // Reading just the leading digits would give a valid hour of 1, so the whole text has to
        // be looked at.
        QTest::newRow("letters in the hour") << "1e"
                                             << "0"
                                             << "PM"
                                             << ""
                                             << "Hours Run From 1 To 12" << false;
        // Many number readers take "+5" as 5, but here a sign is not accepted.
        QTest::newRow("a plus in the minutes") << "1"
                                               << "+5"
                                               << "PM"
                                               << ""
                                               << "Minutes Run From 0 To 59" << false;
        // Hour and minute are both valid, so the missing choice is the only reason to refuse.
        QTest::newRow("no AM or PM") << "12"
                                     << "59"
                                     << ""
                                     << ""
                                     << "Select AM Or PM" << false;
    }

    void convertsStandardToMilitary() {
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QString, meridiem);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QFETCH(bool, clears);

        Window w;
        BoxCloser boxes;
        // Read-only stops typing but not setText. The old result lets the test see whether a
        // refusal empties the field, and when.
        w.Field("Text3")->setText(QStringLiteral("0100"));
        Type(w.Field("Text1"), hour);
        Type(w.Field("Text2"), minute);
        Choose(w, meridiem);
        // Read back from the fields because they may have cut the text: "123" typed leaves "12",
        // and that is what has to remain.
        const QString typedHour = w.Field("Text1")->text();
        const QString typedMinute = w.Field("Text2")->text();
        // Behind the box, the fields are still as the user left them.
        QStringList behindBox;
        // Runs while the box is open. Without a box the list stays empty and is not compared.
        boxes.OnBox([&](const SeenBox&) {
            behindBox << w.Field("Text1")->text() << w.Field("Text2")->text()
                      << w.Field("Text3")->text();
        });

        Click(w.Button("Command1"));

        const QList<SeenBox> seen = boxes.Take();
        QCOMPARE(boxes.Unexpected(), 0);
        if (message.isEmpty()) {
            QCOMPARE(seen.size(), 0);
        } else {
            // A wrong count ends the test here, so the first entry below does exist.
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].text, message);
            QCOMPARE(seen[0].title, QStringLiteral("Reminder"));
            QCOMPARE(seen[0].icon, QMessageBox::Warning);
            QCOMPARE(seen[0].buttons, QStringList{QStringLiteral("OK")});
            // The old result is still in place while the box is up. The checks after this block
            // see it emptied, so the clearing has to follow the message.
            QCOMPARE(behindBox, (QStringList{typedHour, typedMinute, QStringLiteral("0100")}));
        }
        QCOMPARE(w.Field("Text3")->text(), result);
        QCOMPARE(w.Field("Text1")->text(), clears ? QString() : typedHour);
        QCOMPARE(w.Field("Text2")->text(), clears ? QString() : typedMinute);
        // Only the user changes the AM/PM choice.
        QCOMPARE(w.Option("Option1")->isChecked(), meridiem == "AM");
        QCOMPARE(w.Option("Option2")->isChecked(), meridiem == "PM");
    }

    // Text that does not form a time is cleared after the message. A well-formed time outside the
    // day, such as 2400, stays for the user to correct.
    void convertsMilitaryToStandard_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");   // Text5 afterwards
        QTest::addColumn<QString>("message");  // empty: no box
        QTest::addColumn<bool>("clears");

        // Text5 holds "1:00 AM" from an earlier conversion in every row; a
        // refusal empties it once the box is closed.
        QTest::newRow("1545") << "1545"
                              << "3:45 PM"
                              << "" << false;
        // Hour 0 is shown as 12 AM.
        QTest::newRow("0000") << "0000"
                              << "12:00 AM"
                              << "" << false;
        // Hour 12 is already PM and stays 12, while later hours have 12 taken off.
        QTest::newRow("12:30 with a colon") << "12:30"
                                            << "12:30 PM"
                                            << "" << false;
        // The colon marks the end of the hour, so a single digit is enough before it.
        QTest::newRow("9:05 with a colon") << "9:05"
                                           << "9:05 AM"
                                           << "" << false;
        // The blank takes up one of the five characters, which still leaves room for all four
        // digits.
        QTest::newRow("blank first") << " 0930"
                                     << "9:30 AM"
                                     << "" << false;
        // The field keeps "23:59", and 23 less 12 gives 11:59 PM.
        QTest::newRow("typed beyond the length") << "23:591"
                                                 << "11:59 PM"
                                                 << "" << false;
        // Without a colon the last two digits are the minutes, which leaves 9 as the hour.
        QTest::newRow("three digits") << "930"
                                      << "9:30 AM"
                                      << "" << false;
        // Two digits are too few to hold both an hour and minutes.
        QTest::newRow("two digits") << "99"
                                    << ""
                                    << "Enter A Time From 0000 To 2359" << true;
        // A single digit after the colon is refused, not read as 12:03.
        QTest::newRow("minutes of one digit") << "12:3"
                                              << ""
                                              << "Enter A Time From 0000 To 2359" << true;
        QTest::newRow("letters") << "abcd"
                                 << ""
                                 << "Enter A Time From 0000 To 2359" << true;
        QTest::newRow("empty") << ""
                               << ""
                               << "Enter A Time From 0000 To 2359" << true;
        // In the C locale a comma is just a wrong character, so the general message appears. The
        // test with the German locale types the same text and expects the one about fractions.
        QTest::newRow("a comma where the point is the separator")
            << "12,3"
            << ""
            << "Enter A Time From 0000 To 2359" << true;
        // The sign decides the message here too, although the text is also too short to be a time.
        QTest::newRow("negative") << "-1"
                                  << ""
                                  << "No Negative Values" << true;
        QTest::newRow("fraction") << "9.5"
                                  << ""
                                  << "No Fractions Here" << true;
        // The first value past the end of the day. Midnight has to be entered as 0000.
        QTest::newRow("2400") << "2400"
                              << ""
                              << "Enter A Time From 0000 To 2359" << false;
        // As a number 1260 lies between 0000 and 2359, so the minutes need a check of their own.
        QTest::newRow("1260") << "1260"
                              << ""
                              << "Enter A Time From 0000 To 2359" << false;
        QTest::newRow("24:00") << "24:00"
                               << ""
                               << "Enter A Time From 0000 To 2359" << false;
    }

    void convertsMilitaryToStandard() {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QFETCH(bool, clears);

        Window w;
        BoxCloser boxes;
        w.Field("Text5")->setText(QStringLiteral("1:00 AM"));
        Type(w.Field("Text4"), typed);
        // What the field kept of the typed text, "23:59" for "23:591".
        const QString kept = w.Field("Text4")->text();
        QStringList behindBox;
        boxes.OnBox([&](const SeenBox&) {
            behindBox << w.Field("Text4")->text() << w.Field("Text5")->text();
        });

        // The box opens and is closed within this click, so the record taken next is complete.
        Click(w.Button("Command3"));

        const QList<SeenBox> seen = boxes.Take();
        QCOMPARE(boxes.Unexpected(), 0);
        if (message.isEmpty()) {
            QCOMPARE(seen.size(), 0);
        } else {
            QCOMPARE(seen.size(), 1);
            QCOMPARE(seen[0].text, message);
            QCOMPARE(seen[0].title, QStringLiteral("Reminder"));
            QCOMPARE(seen[0].icon, QMessageBox::Warning);
            QCOMPARE(behindBox, (QStringList{kept, QStringLiteral("1:00 AM")}));
        }
        QCOMPARE(w.Field("Text5")->text(), result);
        QCOMPARE(w.Field("Text4")->text(), clears ? QString() : kept);
    }

    // Fills both frames first, so that each Clear has something on the other side that it could
    // wrongly empty.
    void clearEmptiesItsFrameOnly() {
        Window w;
        Type(w.Field("Text1"), "9");
        Type(w.Field("Text2"), "5");
        Click(w.Option("Option2"));
        Click(w.Button("Command1"));
        Type(w.Field("Text4"), "09:05");
        Click(w.Button("Command3"));
        // 9 PM is 9 plus 12, and the minute 5 is padded to two digits.
        QCOMPARE(w.Field("Text3")->text(), QStringLiteral("2105"));
        QCOMPARE(w.Field("Text5")->text(), QStringLiteral("9:05 AM"));

        Click(w.Button("Command2"));
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QVERIFY2(w.Field(name)->text().isEmpty(), name);
        }
        // Clear empties the text fields only and leaves the choice of PM as it was.
        QVERIFY(w.Option("Option2")->isChecked());
        QCOMPARE(w.Field("Text4")->text(), QStringLiteral("09:05"));
        QCOMPARE(w.Field("Text5")->text(), QStringLiteral("9:05 AM"));

        Click(w.Button("Command4"));
        QVERIFY(w.Field("Text4")->text().isEmpty());
        QVERIFY(w.Field("Text5")->text().isEmpty());
        QVERIFY(w.Option("Option2")->isChecked());
    }

    // Where the locale writes a decimal comma, a comma is a fraction on both
    // sides.
    void theLocalesCommaIsAFraction() {
        // Set before the window is built, so the window starts out with the comma as its
        // separator. The cleanup function restores the C locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Window w;
        BoxCloser boxes;
        Type(w.Field("Text4"), "12,3");
        Click(w.Button("Command3"));
        Type(w.Field("Text1"), "1");
        Type(w.Field("Text2"), ",5");
        Click(w.Option("Option2"));
        Click(w.Button("Command1"));
        const QList<SeenBox> seen = boxes.Take();
        // The boxes are recorded in the order of the clicks, the military side first.
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].text, QStringLiteral("No Fractions Here"));
        QCOMPARE(seen[1].text, QStringLiteral("No Fractions Here"));
        QCOMPARE(boxes.Unexpected(), 0);
        // Fractions clear what was typed, so both sides end up empty.
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
            QVERIFY2(w.Field(name)->text().isEmpty(), name);
        }
    }

    // The whole window with the keyboard alone: the tab order runs down the
    // left frame, then down the right. AM and PM are one stop, as option
    // buttons of a group are: the arrow keys pick between them.
    void worksWithTheKeyboardAlone() {
        Window w;
        // Without an active window no widget has the focus, and the key clicks below would have no
        // target.
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(QApplication::focusWidget(), w.Field("Text1"));

        QStringList visited;
        // Notes the name before each Tab. Ten presses cover the ten stops and lead back to the
        // first, which the check after the list confirms. The read-only results are stops as well.
        for (int i = 0; i < 10; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"Text1", "Text2", "Option1", "Command1", "Command2", "Text3",
                                       "Text4", "Command3", "Command4", "Text5"}));
        QCOMPARE(QApplication::focusWidget(), w.Field("Text1"));

        // Both helpers ask for the focused widget on each call, so they follow the focus wherever
        // the previous key has moved it.
        auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        auto type = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); };
        type("11");
        key(Qt::Key_Tab);
        type("30");
        key(Qt::Key_Tab);
        // At first neither option is chosen, so reaching the group with Tab is not enough and
        // Space has to pick AM.
        key(Qt::Key_Space);
        QVERIFY(w.Option("Option1")->isChecked());
        // The arrow key moves the focus and the choice together, which turns AM off.
        key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), w.Option("Option2"));
        QVERIFY(w.Option("Option2")->isChecked());
        QVERIFY(!w.Option("Option1")->isChecked());
        key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Button("Command1"));
        key(Qt::Key_Space);
        // 11:30 with PM chosen is 11 plus 12 hours, so 2330.
        QCOMPARE(w.Field("Text3")->text(), QStringLiteral("2330"));

        // Three stops on from the Convert button, past Clear and the result, comes the military
        // entry.
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type("0715");
        // Enter in a field converts its own side's time, and only that.
        QCOMPARE(w.Field("Text3")->text(), QStringLiteral("2330"));
        // The left side still holds 11:30 PM. If Return converted that side as well, 2330 would
        // appear here again.
        w.Field("Text3")->clear();
        key(Qt::Key_Return);
        QCOMPARE(w.Field("Text5")->text(), QStringLiteral("7:15 AM"));
        QVERIFY(w.Field("Text3")->text().isEmpty());
        // The next stop is the right Convert button. Pressing it must give the same result as
        // Return did.
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        QCOMPARE(w.Field("Text5")->text(), QStringLiteral("7:15 AM"));
    }

    void mainOpensOneConverterAndForgetsItWhenClosed() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        QAction* item = Find<QAction>(&main, "StdMilItem");
        QVERIFY(item);
        // Searches anew on each call and counts visible windows only, so one that is closed but
        // not yet deleted is left out.
        auto open = [] {
            QList<QWidget*> found;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("StdMil") && w->isVisible()) found << w;
            }
            return found;
        };

        item->trigger();
        // The second trigger must not open another window beside the first.
        item->trigger();
        QCOMPARE(open().size(), 1);
        QPointer<QWidget> first = open().first();
        // Leaves a text behind, so that a window reused after closing would give itself away by
        // still showing it.
        Type(Find<QLineEdit>(first, "Text4"), "1200");

        first->close();
        // The deletion may come later than the closing, so this keeps handling events until the
        // pointer turns null or the wait runs out.
        QTRY_VERIFY(first.isNull());
        item->trigger();
        QCOMPARE(open().size(), 1);
        // An empty field shows that this is a new converter, not the earlier one shown again.
        QVERIFY(Find<QLineEdit>(open().first(), "Text4")->text().isEmpty());
        open().first()->close();
    }
};

QTEST_MAIN(StdMilWindowTest)
#include "stdmil_window_test.moc"
