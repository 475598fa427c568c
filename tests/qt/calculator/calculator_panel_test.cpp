// The calculator panel driven as a user drives it: typing with key clicks,
// clicking the buttons, closing the real message boxes.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "qt/common/twips.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

// A fresh main window per test, shown, with its calculator panel.
struct Fixture {
    // Member initialisers run in declaration order, so these three must stay as they are: the
    // panel is looked up in the window, and the window comes from the set declared first.
    ProgramWindows windows;
    FormWindow& main = windows.Open(WindowId::Main);
    QWidget* panel = main.Control("Frame1");

    // The number becomes part of the object name, so 3 looks up "Display(3)". The fields work as
    // groups: 0 to 2 are the first set (hours, minutes, seconds), 3 to 5 the second set, 6 to 8
    // the result, and 9 the constant.
    QLineEdit* Display(int i) const {
        return Find<QLineEdit>(panel, QStringLiteral("Display(%1)").arg(i));
    }
    QPushButton* Button(const char* name) const {
        return Find<QPushButton>(panel, QString::fromLatin1(name));
    }
    QLabel* Label(const char* name) const { return Find<QLabel>(panel, QString::fromLatin1(name)); }
    QString Sign() const { return Label("Label2")->text(); }
    QColor SignColour() const { return Label("Label2")->palette().color(QPalette::WindowText); }

    // Steps, in order: "Display(0):1" types 1 into Display(0); any other
    // step clicks the button of that name.
    void Do(const QStringList& steps) const {
        for (const QString& step : steps) {
            // The step is split at its first colon, so the typed text may itself contain colons.
            // "Display(9):16.9" gives the field name "Display(9)" and the text "16.9"; "Command5"
            // has no colon and is clicked.
            const qsizetype colon = step.indexOf(QLatin1Char(':'));
            if (colon > 0) {
                Type(Find<QLineEdit>(panel, step.left(colon)), step.mid(colon + 1));
            } else {
                Click(Find<QPushButton>(panel, step));
            }
        }
    }
    // The texts of Display(0) to Display(9).
    QStringList Texts() const {
        QStringList texts;
        // The position in the list equals the field number, which is what lets tests cut out the
        // second set with mid(3, 3) and the result with mid(6, 3). Hidden fields are read too.
        for (int i = 0; i < 10; ++i) texts << Display(i)->text();
        return texts;
    }
    // isHidden() tells whether the widget itself was hidden. A field that merely lies under
    // another one still counts as shown, which the start state of Display(9) relies on.
    bool Shown(QWidget* w) const { return !w->isHidden(); }
};

// Ten entries, to match the length of Fixture::Texts(). Null and empty strings compare equal in
// Qt, so null strings will do for emptied fields.
const QStringList kEmpty(10, QString());

// Builds the expected list for a comparison with Fixture::Texts(), so callers that compare the
// whole panel must give ten entries, in field order.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

}  // namespace

// QtTest runs each private slot as a test, except the set-up and clean-up slots and those ending
// in _data, which supply the rows for the test of the same name. A new table must keep that naming
// or its test gets no rows.
class CalculatorPanelTest : public QObject {
    Q_OBJECT
  private slots:
    // The expected texts use a decimal point, so the tests must not pick up the number format of
    // the machine they run on.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs after every test function and every data row, even one that stopped at a failed check.
    // That keeps the German locale set by one test from leaking into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");  // twips, relative to the panel
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("tab");
        // The name serves twice: as the row's tag in the test output and as the object name the
        // test looks up.
        auto row = [](const char* name, QRect place, int maxLength, bool readOnly,
                      const char* toolTip, int tab) {
            QTest::newRow(name) << QString::fromLatin1(name) << place << maxLength << readOnly
                                << QString::fromLatin1(toolTip) << tab;
        };
        // Window places less the frame's left edge of 120 twips.
        row("Display(0)", {240, 600, 615, 375}, 3, false, "Enter Whole Hours", 0);
        row("Display(1)", {960, 600, 615, 375}, 3, false, "Enter Whole Minutes", 1);
        row("Display(2)", {1680, 600, 1455, 375}, 8, false, "Enter Seconds", 2);
        row("Display(3)", {240, 1560, 615, 375}, 3, false, "Enter Another Set", 7);
        row("Display(4)", {960, 1560, 615, 375}, 3, false, "Enter Another Set", 8);
        row("Display(5)", {1680, 1560, 1455, 375}, 8, false, "Enter Another Set", 9);
        // Same rectangle as Display(4): at start the constant field lies exactly beneath it. This
        // row holds for a fresh panel; choosing "X" or "/" changes the place, the maximum length
        // and the tool tip.
        row("Display(9)", {960, 1560, 615, 375}, 3, false, "Enter Another Set", 49);
        row("Display(6)", {240, 2760, 615, 375}, 3, true, "Result Displayed Here", 11);
        row("Display(7)", {960, 2760, 615, 375}, 3, true, "Result Displayed Here", 12);
        // The result seconds take nine characters while the seconds inputs take eight, so a result
        // can lose its last digit when it is passed up to the first set.
        row("Display(8)", {1680, 2760, 1455, 375}, 9, true, "Result Displayed Here", 13);
    }
    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(int, maxLength);
        QFETCH(bool, readOnly);
        QFETCH(QString, toolTip);
        QFETCH(int, tab);
        Fixture f;
        auto* field = Find<QLineEdit>(f.panel, name);
        QVERIFY(field);
        // The rows are in twips and the widget is in pixels, so the expected place goes through
        // TwipsRect before the two are compared.
        QCOMPARE(field->geometry(),
                 TwipsRect({place.x(), place.y(), place.width(), place.height()}));
        QCOMPARE(field->maxLength(), maxLength);
        QCOMPARE(field->isReadOnly(), readOnly);
        QCOMPARE(field->toolTip(), toolTip);
        // The tool tip doubles as the accessible description, so a change to one must be made to
        // the other.
        QCOMPARE(field->accessibleDescription(), toolTip);
        QVERIFY(!field->accessibleName().isEmpty());
        QCOMPARE(field->property("tabIndex").toInt(), tab);
        // The mask leaves the horizontal centring bit, so the vertical alignment is free to
        // differ.
        QCOMPARE(field->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(field->font().bold(), true);
        QVERIFY(field->text().isEmpty());
    }

    void buttonsAndLabelsHaveTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<int>("tab");
        auto row = [](const char* name, const char* caption, QRect place, const char* toolTip,
                      int tab) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                                << place << QString::fromLatin1(toolTip) << tab;
        };
        row("Command1", "+", {3480, 720, 615, 375}, "Add", 3);
        row("Command2", "-", {3480, 1400, 615, 375}, "Minus", 4);
        row("Command3", "X", {3480, 2080, 615, 375}, "Multiply (With A Constant)", 5);
        row("Command4", "/", {3480, 2760, 615, 375}, "Divide (By A Constant)", 6);
        row("Command5", "=", {960, 2160, 615, 375}, "Calculate", 10);
        row("Command6", "Clear", {240, 3360, 1335, 375}, "", 14);
        row("Command7", "Pass Value", {1680, 3360, 1455, 375}, "Send Result To The Top", 15);
        // Labels have no tab position; the -1 fills the column and is not compared, since the
        // label branch of the test checks the focus policy instead.
        row("Label1(0)", "Hour", {300, 240, 615, 375}, "", -1);
        row("Label1(1)", "Min", {1075, 240, 615, 375}, "", -1);
        row("Label1(2)", "Seconds", {2010, 240, 855, 375}, "", -1);
        row("Label2", "", {1200, 1100, 495, 350}, "", -1);
        row("Label4", "(Constant)", {1920, 1620, 1095, 255}, "", -1);
    }
    void buttonsAndLabelsHaveTheirCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QString, toolTip);
        QFETCH(int, tab);
        Fixture f;
        // Looked up as a plain QWidget because the rows mix buttons and labels; the cast below
        // sorts them. A row may name just these two kinds, as whatever is not a button is read as
        // a label.
        auto* w = Find<QWidget>(f.panel, name);
        QVERIFY(w);
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(b->text(), caption);
            QVERIFY(!b->accessibleName().isEmpty());
            QCOMPARE(b->property("tabIndex").toInt(), tab);
        } else {
            QCOMPARE(qobject_cast<QLabel*>(w)->text(), caption);
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(w->geometry(), TwipsRect({place.x(), place.y(), place.width(), place.height()}));
        QCOMPARE(w->toolTip(), toolTip);
    }

    void fontsAreTheLayoutsFonts() {
        Fixture f;
        const QFont plus = f.Button("Command1")->font();
        const QFont equals = f.Button("Command5")->font();
        QVERIFY(plus.bold());
        QVERIFY(!equals.bold());
        // pixelSize() gives -1 for a font set in points, so this also needs the larger font to be
        // set in pixels.
        QVERIFY(f.Button("Command2")->font().pixelSize() > plus.pixelSize());
        // families() lists the families asked for, not the one the system found, so the check
        // holds on machines without these fonts.
        QVERIFY(
            f.Label("Label1(0)")->font().families().contains(QStringLiteral("Times New Roman")));
        QVERIFY(f.Display(0)->font().families().contains(QStringLiteral("MS Sans Serif")));
        QCOMPARE(f.Display(0)->font().pixelSize(), 16);  // 12 points at 96 pixels an inch
    }

    void startsWithNoOperatorAndTheConstantCovered() {
        Fixture f;
        QCOMPARE(f.Sign(), QString());
        QCOMPARE(f.SignColour(), f.panel->palette().color(QPalette::WindowText));
        QVERIFY(f.Label("Label4")->isHidden());
        // Visible, but under Display(4), which covers it, and no tab stop.
        QVERIFY(f.Shown(f.Display(9)));
        QVERIFY(!(f.Display(9)->focusPolicy() & Qt::TabFocus));
        QCOMPARE(f.Display(9)->geometry(), f.Display(4)->geometry());
        // childAt() returns the topmost visible child at a point, so this fails if the stacking
        // order of the two fields is ever swapped.
        QVERIFY(f.panel->childAt(f.Display(4)->geometry().center()) == f.Display(4));
    }

    // At start the constant field lies under Display(4). Tab must not put
    // the focus into it, where typing would go on unseen; once "X" or "/"
    // shows it, it takes its turn, and "+", "-" and Clear take it away.
    void tabReachesTheConstantOnlyWhileItIsInView() {
        Fixture f;
        // Keyboard focus moves between widgets as a user would see it only in an active window, so
        // the test waits for activation before it reads focusWidget().
        QApplication::setActiveWindow(&f.main);
        QVERIFY(QTest::qWaitForWindowActive(&f.main));
        // Round the whole window and back to the first field.
        auto reachesConstant = [&] {
            f.Display(0)->setFocus();
            // Coming back to Display(0) means the tab chain has gone full circle without meeting
            // the constant. The limit of 100 ends the walk if the chain never returns there.
            for (int i = 0; i < 100; ++i) {
                QWidget* focus = QApplication::focusWidget();
                if (focus == f.Display(9)) return true;
                QTest::keyClick(focus, Qt::Key_Tab);
                if (QApplication::focusWidget() == f.Display(0)) return false;
            }
            return false;
        };
        QVERIFY(!reachesConstant());
        // A click on the place they share lands in the field in view.
        const QPoint shared = f.Display(4)->geometry().center();
        // Without a position mouseClick() hits the middle of the widget it is given, and childAt()
        // picks that widget the way a real click would.
        QTest::mouseClick(f.panel->childAt(shared), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f.Display(4));

        struct Step {
            const char* button;
            bool reaches;
        };
        // Each step that takes the constant away follows one that showed it, so "+", "-" and Clear
        // are each tested from a panel where Tab does reach the field.
        const Step steps[] = {{"Command3", true},  {"Command1", false}, {"Command4", true},
                              {"Command2", false}, {"Command3", true},  {"Command6", false}};
        for (const Step& step : steps) {
            f.Do({step.button});
            QVERIFY2(reachesConstant() == step.reaches, step.button);
        }
    }

    // Typed texts, the buttons pressed, and what the ten fields then hold.
    void equalsWritesTheResult_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("texts");
        // 1:30:00 plus 0:45:30 is 2:15:30. The inputs stay as typed and the constant stays empty.
        QTest::newRow("add") << QStringList{"Display(0):1",  "Display(1):30", "Display(2):0",
                                            "Command1",      "Display(3):0",  "Display(4):45",
                                            "Display(5):30", "Command5"}
                             << Texts({"1", "30", "0", "0", "45", "30", "2", "15", "30", ""});
        // A result of nothing is written as three zeros and is not refused: only a result below
        // zero is. Empty minutes and seconds count as zero here.
        QTest::newRow("subtract to zero")
            << QStringList{"Display(0):1", "Command2", "Display(3):1", "Command5"}
            << Texts({"1", "", "", "1", "", "", "0", "0", "0", ""});
        // One hour is 3600 seconds; divided by 7 that is 514.2857142..., or 8 minutes and
        // 34.2857142... seconds. Nine characters of the seconds fit, which leaves "34.285714".
        QTest::newRow("ten-character seconds cut to nine")
            << QStringList{"Display(0):1", "Command4", "Display(9):7", "Command5"}
            << Texts({"1", "", "", "", "", "", "0", "8", "34.285714", "7"});
        // 2 hours times 16.9 is 33.8 hours, so 33 hours and 48 minutes. The 5 and the 9 typed
        // earlier stay in their hidden fields and do not enter the sum.
        QTest::newRow("multiply keeps the hidden second set")
            << QStringList{"Display(0):2", "Command1",        "Display(3):5", "Display(5):9",
                           "Command3",     "Display(9):16.9", "Command5"}
            << Texts({"2", "", "", "5", "", "9", "33", "48", "0", "16.9"});
        // The hours and minutes keep three characters and the seconds eight. The 123 minutes are
        // then carried: 123 hours and 123 minutes become 125 hours and 3 minutes.
        QTest::newRow("typing stops at the maximum length")
            << QStringList{"Display(0):12345", "Display(1):12345", "Display(2):1.234567890",
                           "Command1", "Command5"}
            << Texts({"123", "123", "1.234567", "", "", "", "125", "3", "1.234567", ""});
        // The seventh digit is dropped, so 1 second is multiplied by 123456. That is 34 hours
        // (122400 seconds), 17 minutes (1020) and 36 seconds.
        QTest::newRow("constant of at most six characters")
            << QStringList{"Display(2):1", "Command3", "Display(9):1234567", "Command5"}
            << Texts({"", "", "1", "", "", "", "34", "17", "36", "123456"});
        QTest::newRow("result kept when an operator is chosen")
            << QStringList{"Display(0):1", "Command1", "Command5", "Command3"}
            << Texts({"1", "", "", "", "", "", "1", "0", "0", ""});
        // The second press works from the unchanged inputs, 1 + 1, and does not add to the shown
        // result, which would give 3.
        QTest::newRow("a second =, same result")
            << QStringList{"Display(0):1", "Command1", "Display(3):1", "Command5", "Command5"}
            << Texts({"1", "", "", "1", "", "", "2", "0", "0", ""});
    }
    void equalsWritesTheResult() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, texts);
        Fixture f;
        // Created before the steps so that it is there for any box they open; the count of 0 at
        // the end shows that none did.
        BoxCloser boxes;
        f.Do(steps);
        QCOMPARE(f.Texts(), texts);
        QCOMPARE(boxes.Count(), 0);
    }

    void refusalsShowTheBoxAndThenClearOrKeep_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("clears");
        QTest::newRow("fraction in the hours")
            << QStringList{"Display(0):1.5", "Command1", "Command5"}
            << "No Fractions There. Use Converter." << true;
        // No operator is chosen, yet the refusal comes and not the "?" sign: the inputs are
        // checked before the operator is.
        QTest::newRow("fraction, no operator yet") << QStringList{"Display(1):0.5", "Command5"}
                                                   << "No Fractions There. Use Converter." << true;
        // "X" hides the second set before "=" is pressed, but its -1 is still refused. Hidden
        // values are checked even though multiplying does not use them.
        QTest::newRow("negative in the hidden second set")
            << QStringList{"Display(0):1", "Command1",     "Display(3):-1",
                           "Command3",     "Display(9):2", "Command5"}
            << "No Negative Values" << true;
        // The first "=" leaves 1, 0, 0 as the result. Then 1:00:00 less 1:00:01 would be minus one
        // second, so the box appears, and inputs, sign and earlier result must all survive it.
        QTest::newRow("negative result, earlier result kept")
            << QStringList{"Display(0):1", "Command1",     "Command5", "Command2",
                           "Display(3):1", "Display(5):1", "Command5"}
            << "That Would Yield A Negative Value" << false;
        // The constant was never typed; an empty divisor counts as zero.
        QTest::newRow("divide by empty") << QStringList{"Display(0):1", "Command4", "Command5"}
                                         << "You Cannot Divide By Zero" << true;
        // 999:59:59 plus one second is 1000:00:00, the first whole second past the limit.
        QTest::newRow("over 999 hours")
            << QStringList{"Display(0):999", "Display(1):59", "Display(2):59",
                           "Command1",       "Display(5):1",  "Command5"}
            << "In Excess Of 999 Hours" << true;
        QTest::newRow("negative constant")
            << QStringList{"Display(0):1", "Command3", "Display(9):-1", "Command5"}
            << "No Negative Values" << true;
    }
    void refusalsShowTheBoxAndThenClearOrKeep() {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(bool, clears);
        Fixture f;
        // The last step is the "=" that is refused. The others run first so that the snapshot
        // shows the panel just before it, with the closer watching that single press.
        const QStringList last = steps.mid(0, steps.size() - 1);
        f.Do(last);
        const QStringList before = f.Texts();
        const QString sign = f.Sign();

        BoxCloser boxes;
        QStringList whileOpen;
        // The callback reads the fields while the box is still open, the one moment at which
        // clearing too early would show.
        boxes.OnBox([&](const SeenBox&) { whileOpen = f.Texts(); });
        f.Do({steps.last()});
        const QList<SeenBox> seen = boxes.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Reminder"));
        QCOMPARE(seen[0].text, message);
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QCOMPARE(seen[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(boxes.Unexpected(), 0);
        // The rejected inputs stay in view until OK.
        QCOMPARE(whileOpen, before);
        if (clears) {
            QCOMPARE(f.Texts(), kEmpty);
            QCOMPARE(f.Sign(), QString());
            QVERIFY(f.Shown(f.Display(3)) && f.Shown(f.Display(4)) && f.Shown(f.Display(5)));
            // After a clear the constant field is really hidden, unlike at start, where it is
            // shown but covered by Display(4).
            QVERIFY(f.Display(9)->isHidden());
            QVERIFY(f.Label("Label4")->isHidden());
        } else {
            QCOMPARE(f.Texts(), before);
            QCOMPARE(f.Sign(), sign);
        }
    }

    void equalsWithoutAnOperatorAsksForOne() {
        Fixture f;
        BoxCloser boxes;
        // The input is valid but no operator is chosen, so "=" puts a red "?" in the sign and
        // leaves the result empty, without a box.
        f.Do({"Display(0):1", "Command5"});
        QCOMPARE(f.Sign(), QStringLiteral("?"));
        QCOMPARE(f.SignColour(), QColor(255, 0, 0));
        QCOMPARE(f.Display(6)->text(), QString());
        // Again while "?" is shown: nothing at all.
        f.Do({"Command5"});
        QCOMPARE(f.Sign(), QStringLiteral("?"));
        QCOMPARE(f.Texts(), Texts({"1", "", "", "", "", "", "", "", "", ""}));
        QCOMPARE(boxes.Count(), 0);
        // An operator turns it back into a sign in the button-text colour.
        f.Do({"Command1", "Command5"});
        QCOMPARE(f.Sign(), QStringLiteral("+"));
        QCOMPARE(f.SignColour(), f.panel->palette().color(QPalette::ButtonText));
        QCOMPARE(f.Display(6)->text(), QStringLiteral("1"));
        // Clear empties the sign but leaves its colour.
        f.Do({"Command6", "Display(0):1", "Command5"});
        QCOMPARE(f.Sign(), QStringLiteral("?"));
        f.Do({"Command6"});
        QCOMPARE(f.Sign(), QString());
        QCOMPARE(f.SignColour(), QColor(255, 0, 0));
    }

    void constantOperatorsMoveTheConstantForGood() {
        Fixture f;
        f.Do({"Display(3):4", "Display(4):5", "Display(5):6", "Command3"});
        // The sign is a small "x", while the button's caption is a capital "X".
        QCOMPARE(f.Sign(), QStringLiteral("x"));
        QVERIFY(f.Display(3)->isHidden() && f.Display(4)->isHidden() && f.Display(5)->isHidden());
        QVERIFY(f.Shown(f.Display(9)));
        QVERIFY(f.Shown(f.Label("Label4")));
        // The constant starts at 960 twips with a width of 615 and room for three characters. The
        // first constant operator moves it left, widens it to 1075 and lets it take six.
        QCOMPARE(f.Display(9)->geometry(), TwipsRect({725, 1560, 1075, 375}));
        QCOMPARE(f.Display(9)->maxLength(), 6);
        QCOMPARE(f.Display(9)->toolTip(), QStringLiteral("Enter A Value To Be Multiplied With"));
        QCOMPARE(f.Display(9)->accessibleDescription(), f.Display(9)->toolTip());
        // Hidden, not erased.
        QCOMPARE(f.Texts().mid(3, 3), Texts({"4", "5", "6"}));

        f.Do({"Display(9):2", "Command4"});
        QCOMPARE(f.Sign(), QStringLiteral("/"));
        // Going from "X" to "/" empties the constant, so the 2 typed as a multiplier does not
        // become a divisor.
        QCOMPARE(f.Display(9)->text(), QString());
        QCOMPARE(f.Display(9)->toolTip(), QStringLiteral("Enter A Value To Be Divided By"));

        // "+" shows the second set again, emptied; the constant keeps its text.
        f.Do({"Display(9):3", "Command1"});
        QVERIFY(f.Display(9)->isHidden());
        QVERIFY(f.Label("Label4")->isHidden());
        QVERIFY(f.Shown(f.Display(3)) && f.Shown(f.Display(4)) && f.Shown(f.Display(5)));
        QCOMPARE(f.Texts().mid(3, 3), Texts({"", "", ""}));
        QCOMPARE(f.Display(9)->text(), QStringLiteral("3"));

        // Clear hides the constant but never moves it back.
        f.Do({"Command6"});
        QVERIFY(f.Display(9)->isHidden());
        QCOMPARE(f.Display(9)->geometry(), TwipsRect({725, 1560, 1075, 375}));
        QCOMPARE(f.Display(9)->maxLength(), 6);
        // Display(4) shared its place with the constant, so this checks that the new length and
        // tool tip went to the constant alone.
        QCOMPARE(f.Display(4)->maxLength(), 3);
        QCOMPARE(f.Display(4)->toolTip(), QStringLiteral("Enter Another Set"));
    }

    void passValueMovesTheResultUp() {
        Fixture f;
        f.Do({"Display(0):1", "Command4", "Display(9):7", "Command5", "Command7"});
        // The result seconds "34.285714" have nine characters and Display(2) takes eight, so the
        // last digit is lost on the way up. The second set, the result, the constant and the sign
        // are all emptied.
        QCOMPARE(f.Texts(), Texts({"0", "8", "34.28571", "", "", "", "", "", "", ""}));
        QCOMPARE(f.Sign(), QString());
        QVERIFY(f.Display(9)->isHidden());
        QVERIFY(f.Shown(f.Display(4)));
        // An empty result clears the whole panel.
        f.Do({"Display(3):5", "Command7"});
        QCOMPARE(f.Texts(), kEmpty);
    }

    void theLocalesSeparatorGoesOutAndComesBack() {
        // Set before the fixture is built, so the panel lives under the German locale from the
        // start. cleanup() puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Fixture f;
        f.Do({"Display(0):1", "Command4", "Display(9):7", "Command5"});
        QCOMPARE(f.Display(8)->text(), QStringLiteral("34,285714"));
        // The passed-up "34,28571" must be read back with its comma, as must the typed "0,5";
        // together they make 34,78571 seconds.
        f.Do({"Command7", "Command1", "Display(5):0,5", "Command5"});
        QCOMPARE(f.Texts().mid(6, 3), Texts({"0", "8", "34,78571"}));
    }

    void resultFieldsCanBeCopiedButNotTyped() {
        Fixture f;
        f.Do({"Display(0):1", "Command1", "Command5"});
        QLineEdit* hours = f.Display(6);
        QTest::keyClicks(hours, QStringLiteral("9"));
        QCOMPARE(hours->text(), QStringLiteral("1"));
        // Read-only fields still take the focus by Tab and by click, which selecting and copying
        // with the keyboard need.
        QCOMPARE(hours->focusPolicy(), Qt::StrongFocus);
        hours->setFocus();
        QTest::keyClick(hours, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(hours->selectedText(), QStringLiteral("1"));
        QTest::keyClick(hours, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1"));
    }

    // Main holds three tools and no default button: Enter in one of the
    // calculator's fields presses its "=".
    void enterInAFieldCalculates() {
        Fixture f;
        f.Do({"Display(0):1", "Command1", "Display(4):30"});
        f.Display(4)->setFocus();
        // The hours of the second set are empty and count as zero, so 1:00 plus 0:30 gives 1:30.
        // The field that received Enter keeps its text.
        QTest::keyClick(f.Display(4), Qt::Key_Return);
        QCOMPARE(f.Display(6)->text(), QStringLiteral("1"));
        QCOMPARE(f.Display(7)->text(), QStringLiteral("30"));
        QCOMPARE(f.Display(4)->text(), QStringLiteral("30"));
        // The keyboard presses "=" with the space bar once it has the focus.
        f.Do({"Display(0):2"});
        f.Button("Command5")->setFocus();
        QTest::keyClick(f.Button("Command5"), Qt::Key_Space);
        QCOMPARE(f.Display(6)->text(), QStringLiteral("2"));
    }

    // Ctrl+Z on the Clear button brings the cleared sets, the operator and
    // the result back, once; in a field with typing of its own it is the
    // field's undo first, and the calculator's once the field has none.
    void ctrlZBringsBackAClearedSet() {
        Fixture f;
        QApplication::setActiveWindow(&f.main);
        QVERIFY(QTest::qWaitForWindowActive(&f.main));
        f.Do({"Display(0):1", "Display(1):30", "Command1", "Display(3):0", "Display(4):45",
              "Command5", "Command6"});
        QCOMPARE(f.Texts(), kEmpty);
        // Clicking Clear leaves the focus on it, so a user's Ctrl+Z goes to this button with no
        // further click.
        QCOMPARE(QApplication::focusWidget(), f.Button("Command6"));
        QTest::keyClick(f.Button("Command6"), Qt::Key_Z, Qt::ControlModifier);
        // 1:30 plus 0:45 is 2:15:00. Fields that were empty come back empty, while the result
        // seconds come back as the "0" that was written.
        const QStringList back = Texts({"1", "30", "", "0", "45", "", "2", "15", "0", ""});
        QCOMPARE(f.Texts(), back);
        QCOMPARE(f.Sign(), QStringLiteral("+"));
        QVERIFY(f.Shown(f.Display(3)) && f.Display(9)->isHidden());
        // The undo is used up after one go: a second Ctrl+Z must neither change the restored texts
        // nor clear them again.
        QTest::keyClick(f.Button("Command6"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Texts(), back);

        // A second Clear gives the calculator something to undo again. The first Ctrl+Z then takes
        // back the typed 9 and leaves all fields empty; the next one finds no typing left in the
        // field and restores the cleared set.
        f.Do({"Command6"});
        Click(f.Display(1));
        QTest::keyClicks(f.Display(1), QStringLiteral("9"));
        QTest::keyClick(f.Display(1), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Texts(), kEmpty);
        QTest::keyClick(f.Display(1), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.Texts(), back);
    }

    void signIsSpokenByTheScreenReader() {
        Fixture f;
        QCOMPARE(f.Label("Label2")->accessibleName(), QStringLiteral("Operator: none"));
        f.Do({"Command3"});
        // The name is a word, not the sign "x" shown on screen, and it must follow each change of
        // the sign, including the return to none on Clear.
        QCOMPARE(f.Label("Label2")->accessibleName(), QStringLiteral("Operator: times"));
        f.Do({"Command6"});
        QCOMPARE(f.Label("Label2")->accessibleName(), QStringLiteral("Operator: none"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(CalculatorPanelTest)
#include "calculator_panel_test.moc"
