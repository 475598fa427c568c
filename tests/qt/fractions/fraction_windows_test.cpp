/*
 * Tests the two fraction tools in the main window: the converter in Frame2 splits fractional hours
 * or minutes into hours, minutes and seconds, and the creator in Frame3 joins such parts into one
 * value. The window is opened afresh for each test function and each data row, so entries and
 * selected units do not carry over. Tests type and click through small helpers, then read the
 * fields back as text. A BoxCloser records and closes the message boxes, and has to exist before
 * the action that raises one. A table of controls fixes the layout, and further tests cover
 * refusals, locale, keyboard use and hiding the section.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "qt/common/fonts.h"
#include "qt/common/twips.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

const QString kHrs = QStringLiteral("Hrs");

// One expected control. A single row type serves labels, buttons and fields, so members that do
// not apply hold a neutral value: an empty caption, a length of 0 or a tab of -1.
struct ControlRow {
    const char* frame;
    const char* name;
    const char* caption;  // label and button captions, empty for fields
    // Left, top, width and height in twips, measured from the frame that holds the control, since
    // Qt reports geometry relative to the parent widget.
    Place place;
    // Fractional sizes such as 8.25 and 9.75 occur, hence a double. The check compares pixel sizes
    // after the conversion in SansSerifFont.
    double points;
    int maxLength;  // fields only, 0 otherwise
    bool readOnly;
    // For controls with a tab number this text must also be the accessible description, so an
    // empty tip means an empty description.
    const char* toolTip;
    int tab;  // -1 for labels
};

// Every control of the two frames as the user sees it.
const ControlRow kControls[] = {
    {"Frame2", "Label3", "Fraction Converter", {260, 240, 1935, 375}, 9.75, 0, false, "", -1},
    {"Frame2",
     "Text1",
     "",
     {360, 600, 1695, 405},
     12,
     10,
     false,
     "Enter A Fractional Time Value Here",
     16},
    {"Frame2", "Option1", "Hrs", {360, 1080, 735, 375}, 8.25, 0, false, "", 17},
    {"Frame2", "Option2", "Min", {1320, 1080, 735, 375}, 8.25, 0, false, "", 18},
    {"Frame2", "Command9", "Convert", {200, 1560, 950, 375}, 8.25, 0, false, "", 19},
    {"Frame2", "Command8", "Clear", {1270, 1560, 950, 375}, 8.25, 0, false, "", 20},
    {"Frame2",
     "Text2",
     "",
     {480, 2160, 855, 375},
     12,
     3,
     true,
     "Results Can Be Copied, Not Edited",
     21},
    {"Frame2", "Label5", "Hrs", {1800, 2235, 495, 375}, 9.75, 0, false, "", -1},
    {"Frame2",
     "Text3",
     "",
     {480, 2760, 855, 375},
     12,
     3,
     true,
     "Results Can Be Copied, Not Edited",
     22},
    {"Frame2", "Label6", "Min", {1800, 2840, 495, 375}, 9.75, 0, false, "", -1},
    {"Frame2",
     "Text4",
     "",
     {240, 3360, 1335, 375},
     12,
     8,
     true,
     "Results Can Be Copied, Not Edited",
     23},
    {"Frame2", "Label7", "Sec", {1800, 3400, 495, 255}, 9.75, 0, false, "", -1},
    {"Frame3", "Label8", "Fraction Creator", {390, 240, 1695, 375}, 9.75, 0, false, "", -1},
    {"Frame3", "Text5", "", {480, 600, 855, 375}, 12, 3, false, "Enter Whole Hours", 24},
    {"Frame3", "Label9", "Hrs", {1800, 675, 495, 375}, 9.75, 0, false, "", -1},
    {"Frame3", "Text6", "", {480, 1080, 855, 375}, 12, 3, false, "Enter Whole Minutes", 25},
    {"Frame3", "Label10", "Min", {1800, 1150, 495, 375}, 9.75, 0, false, "", -1},
    {"Frame3", "Text7", "", {240, 1560, 1335, 375}, 12, 8, false, "Enter Seconds", 26},
    {"Frame3", "Label11", "Sec", {1800, 1630, 495, 255}, 9.75, 0, false, "", -1},
    {"Frame3", "Command11", "Convert", {200, 2160, 950, 375}, 8.25, 0, false, "", 27},
    {"Frame3", "Command12", "Clear", {1280, 2160, 950, 375}, 8.25, 0, false, "", 28},
    {"Frame3",
     "Text8",
     "",
     {385, 2760, 1695, 420},
     12,
     11,
     true,
     "Result Can Be Copied, Not Edited",
     29},
    {"Frame3", "Option3", "Hrs", {180, 3430, 735, 255}, 8.25, 0, false, "", 30},
    {"Frame3", "Option4", "Min", {900, 3430, 735, 255}, 8.25, 0, false, "", 31},
    {"Frame3", "Option5", "Sec", {1600, 3430, 735, 255}, 8.25, 0, false, "", 32},
};

// The same 17 controls that have a tab number in kControls, 16 to 32, in that order. A control
// added there as a tab stop belongs here too, or the hiding test will not look at it.
const char* const kFocusable[] = {"Text1",   "Option1",   "Option2",   "Command9", "Command8",
                                  "Text2",   "Text3",     "Text4",     "Text5",    "Text6",
                                  "Text7",   "Command11", "Command12", "Text8",    "Option3",
                                  "Option4", "Option5"};

// Labels and buttons share no base class that offers text(), so both casts are tried.
// QAbstractButton covers push buttons and radio buttons alike, and any other widget gives an empty
// string.
QString Caption(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    return {};
}

}  // namespace

class FractionWindowsTest : public QObject {
    Q_OBJECT
  private:
    // Owns the windows of the running test. main_ is a plain pointer to the window opened from it
    // and must not be used once this is reset.
    std::unique_ptr<ProgramWindows> windows_;
    FormWindow* main_ = nullptr;

    QLineEdit* Field(const char* name) { return Find<QLineEdit>(main_, name); }
    QRadioButton* Option(const char* name) { return Find<QRadioButton>(main_, name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(main_, name); }
    // Keeps the order of the names, so that several fields can be compared with one expected list
    // in a single check.
    QStringList Texts(std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names) out << Field(n)->text();
        return out;
    }
    // Runs the converter as a user would: value, unit, then the button. A null unit skips the
    // click and leaves the selection as it was. The unit is an object name such as "Option1", not
    // a caption.
    void Convert(const QString& value, const char* unit) {
        Type(Field("Text1"), value);
        if (unit) Click(Option(unit));
        Click(Button("Command9"));
    }
    // Fills the three creator fields before pressing its button. Typing goes through the fields'
    // length limits, so the tool may see less than was passed in. A null unit leaves the selection
    // alone.
    void Create(const QString& h, const QString& m, const QString& s, const char* unit) {
        Type(Field("Text5"), h);
        Type(Field("Text6"), m);
        Type(Field("Text7"), s);
        if (unit) Click(Option(unit));
        Click(Button("Command11"));
    }
    // Takes the recorded boxes and expects exactly one, a warning with a lone OK button. A failing
    // QCOMPARE returns from this helper, so boxes[0] is read only when the size is 1. That return
    // does not end the calling test, which goes on to its own checks with the failure already
    // recorded.
    static void ExpectOneWarning(BoxCloser& closer, const QString& message) {
        const QList<SeenBox> boxes = closer.Take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].title, QStringLiteral("Reminder"));
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(closer.Unexpected(), 0);
    }

  private slots:
    void init() {
        // Fixes the decimal point for typing and results, and undoes the German default that the
        // locale test leaves behind.
        QLocale::setDefault(QLocale::c());
        windows_ = std::make_unique<ProgramWindows>();
        main_ = &windows_->Open(WindowId::Main);
        // The layout test asks for isVisible() and the keyboard test follows the focus, so both
        // need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    // Drops the pointer before the windows it points into are destroyed.
    void cleanup() {
        main_ = nullptr;
        windows_.reset();
    }

    void framesHoldTheirControlsAsLaidOut() {
        auto* frame2 = Find<QWidget>(main_, "Frame2");
        auto* frame3 = Find<QWidget>(main_, "Frame3");
        QVERIFY(frame2 && frame3);
        QCOMPARE(frame2->geometry(), TwipsRect({4680, 0, 2415, 3855}));
        QCOMPARE(frame3->geometry(), TwipsRect({7290, 0, 2415, 3855}));
        for (const ControlRow& row : kControls) {
            const QString where = QStringLiteral("%1 in %2").arg(row.name, row.frame);
            // Looks the control up inside its frame rather than in the whole window, so one placed
            // in the wrong frame is not found there.
            auto* w = Find<QWidget>(Find<QWidget>(main_, row.frame), row.name);
            QVERIFY2(w, qPrintable(where));
            // Qt reports a widget as visible only if its ancestors are shown too, so this also
            // proves that the section is open at the start.
            QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(where));
            QCOMPARE(w->geometry(), TwipsRect(row.place));
            QCOMPARE(w->font().pixelSize(), SansSerifFont(row.points).pixelSize());
            QVERIFY2(w->font().bold(), qPrintable(where));
            QCOMPARE(w->toolTip(), QString::fromUtf8(row.toolTip));
            // tabIndex is a dynamic property. Where it is not set the value becomes -1, which is
            // what the label rows expect.
            QCOMPARE(w->property("tabIndex").isValid() ? w->property("tabIndex").toInt() : -1,
                     row.tab);
            if (auto* field = qobject_cast<QLineEdit*>(w)) {
                QCOMPARE(field->maxLength(), row.maxLength);
                QCOMPARE(field->isReadOnly(), row.readOnly);
                QVERIFY2(field->alignment() & Qt::AlignHCenter, qPrintable(where));
                QVERIFY2(field->text().isEmpty(), qPrintable(where));
            } else {
                QCOMPARE(Caption(w), QString::fromUtf8(row.caption));
            }
            // Whatever can be reached with Tab must have a name for screen readers. The label
            // rows, with -1, are exempt.
            if (row.tab >= 0) {
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(where));
                QCOMPARE(w->accessibleDescription(), w->toolTip());
            }
            if (auto* option = qobject_cast<QRadioButton*>(w)) {
                QVERIFY2(!option->isChecked(), qPrintable(where));
            }
            if (auto* button = qobject_cast<QPushButton*>(w)) {
                // Enter in a field has to reach the Convert button of its own tool, so no push
                // button here may act as a default for the window.
                QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(where));
            }
        }
    }

    // Supplies the rows for the test of the same name without the suffix. Each row holds the typed
    // text, the object name of the unit button, and the expected hours, minutes and seconds.
    void converterWritesItsResults_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("1.75 hours") << "1.75"
                                    << "Option1" << QStringList{"1", "45", "0"};
        // 123 whole minutes give 2 hours and 3 minutes, and the remaining 0.456 minutes times 60
        // gives 27.36 seconds.
        QTest::newRow("123.456 minutes") << "123.456"
                                         << "Option2" << QStringList{"2", "3", "27.36"};
        // 0.99999999 hours is 59.9999994 minutes, which leaves 59.999964 seconds. That text has
        // nine characters and the field holds eight, so the last digit is cut off, not rounded.
        QTest::newRow("seconds cut to 8") << "0.99999999"
                                          << "Option1" << QStringList{"0", "59", "59.99996"};
        // 0.00000001 hours times 3600 is 0.000036 seconds, which is expected in exponent form with
        // a capital E and two exponent digits.
        QTest::newRow("exponent form") << "0.00000001"
                                       << "Option1" << QStringList{"0", "0", "3.6E-05"};
        // Text that is not a number counts as zero and raises no box.
        QTest::newRow("no number") << "abc"
                                   << "Option2" << QStringList{"0", "0", "0"};
        // The field takes ten characters; the eleventh typed is lost.
        QTest::newRow("typed past 10") << "0.500000009"
                                       << "Option1" << QStringList{"0", "30", "0"};
    }
    // Besides the results, checks that a conversion leaves the entry as typed, apart from what the
    // ten-character limit kept out.
    void converterWritesItsResults() {
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(QStringList, results);
        BoxCloser closer;
        Convert(typed, qPrintable(unit));
        QCOMPARE(closer.Count(), 0);
        QCOMPARE(Texts({"Text2", "Text3", "Text4"}), results);
        QCOMPARE(Field("Text1")->text(), typed.left(10));
    }

    // The clears column tells whether the refusal empties the converter's fields. A missing unit
    // keeps them, so the user can pick one and try again, while a bad value is wiped.
    void converterRefusals_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");  // empty: none selected
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("clears");
        // Both the sign and the unit are wrong here. The expected message shows that the converter
        // checks the sign first, whereas the creator checks the unit first.
        QTest::newRow("negative, no unit") << "-1"
                                           << ""
                                           << "No Negative Values" << true;
        QTest::newRow("negative, hours") << "-1"
                                         << "Option1"
                                         << "No Negative Values" << true;
        QTest::newRow("no unit") << "5"
                                 << ""
                                 << "Select Hours Or Minutes" << false;
        QTest::newRow("1000 hours") << "1000"
                                    << "Option1"
                                    << "In Excess Of 999 Hours" << true;
        // 60000 / 60 = 1000 hours, so the limit applies to the converted hours and not to the
        // number typed.
        QTest::newRow("60000 minutes") << "60000"
                                       << "Option2"
                                       << "In Excess Of 999 Hours" << true;
        // 1e999 is beyond the largest double, about 1.8e308, and must be refused as too large
        // instead of being read as zero like "abc".
        QTest::newRow("beyond range") << "1e999"
                                      << "Option2"
                                      << "In Excess Of 999 Hours" << true;
    }
    void converterRefusals() {
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(QString, message);
        QFETCH(bool, clears);
        // An earlier result, which a refusal that clears must take away.
        if (!unit.isEmpty()) {
            // Selects the unit as well as producing a result, so the refused entry below needs no
            // further click on a unit.
            Convert(QStringLiteral("1.5"), qPrintable(unit));
            QVERIFY(!Field("Text4")->text().isEmpty());
        } else {
            // Without a unit no conversion can fill the fields, so a result is planted. setText
            // works on a read-only field, which blocks only the user's editing.
            Field("Text2")->setText(QStringLiteral("7"));
        }
        const QStringList before = Texts({"Text2", "Text3", "Text4"});
        BoxCloser closer;
        QStringList seenBehindBox;
        // Runs while the box is open, capturing the entry and the first result as they stand
        // behind it.
        closer.OnBox([&](const SeenBox&) { seenBehindBox = Texts({"Text1", "Text2"}); });
        // Types and clicks directly instead of calling Convert, because the unit is already in the
        // state the row asks for, including none at all.
        Type(Field("Text1"), typed);
        Click(Button("Command9"));
        ExpectOneWarning(closer, message);
        // The fields are cleared only once the box has been closed.
        QCOMPARE(seenBehindBox, (QStringList{typed, before[0]}));
        if (clears) {
            QCOMPARE(Texts({"Text1", "Text2", "Text3", "Text4"}), (QStringList{"", "", "", ""}));
        } else {
            QCOMPARE(Field("Text1")->text(), typed);
            QCOMPARE(Texts({"Text2", "Text3", "Text4"}), before);
        }
        // Only the user changes the unit.
        QCOMPARE(Option("Option1")->isChecked(), unit == "Option1");
        // For the rows with an empty unit both comparisons expect an unchecked button, so a
        // refusal may not select a unit either.
        QCOMPARE(Option("Option2")->isChecked(), unit == "Option2");
    }

    // 2.5 minutes leave 30 seconds over, which proves there is a result to clear. Clear then
    // empties the entry and the results but not the selection.
    void converterClearKeepsTheUnit() {
        Convert(QStringLiteral("2.5"), "Option2");
        QCOMPARE(Field("Text4")->text(), QStringLiteral("30"));
        Click(Button("Command8"));
        QCOMPARE(Texts({"Text1", "Text2", "Text3", "Text4"}), (QStringList{"", "", "", ""}));
        QVERIFY(Option("Option2")->isChecked());
        QVERIFY(!Option("Option1")->isChecked());
    }

    // Each row gives hours, minutes and seconds as typed, the unit button, and the single value
    // expected in Text8.
    void creatorWritesItsResult_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("result");
        QTest::newRow("1:30:00 in hours") << QStringList{"1", "30", "0"} << "Option3"
                                          << "1.5";
        QTest::newRow("1:30:00 in minutes") << QStringList{"1", "30", "0"} << "Option4"
                                            << "90";
        QTest::newRow("1:30:00 in seconds") << QStringList{"1", "30", "0"} << "Option5"
                                            << "5400";
        // 10 + 1/60 + 1/3600 is 10.016944444..., of which the result field takes eleven
        // characters, the point included.
        QTest::newRow("cut to 11") << QStringList{"10", "1", "1"} << "Option3"
                                   << "10.01694444";
        // Empty fields count as zero and are not refused.
        QTest::newRow("all empty") << QStringList{"", "", ""} << "Option4"
                                   << "0";
        // Minutes and seconds may exceed 59: 999 + 999/60 + 99999999/3600 = 999 + 16.65 +
        // 27777.7775 = 28793.4275.
        QTest::newRow("largest typed") << QStringList{"999", "999", "99999999"} << "Option3"
                                       << "28793.4275";
        // The fields take 3, 3 and 8 characters.
        QTest::newRow("typed past the lengths")
            << QStringList{"1000", "0000", "123456789"} << "Option5"
            << "12705678";
    }
    // Also checks that the entries remain after a conversion, cut only by the field lengths. In
    // the last row the fields keep 100, 000 and 12345678, so the result is 360000 + 12345678 =
    // 12705678 seconds.
    void creatorWritesItsResult() {
        QFETCH(QStringList, typed);
        QFETCH(QString, unit);
        QFETCH(QString, result);
        BoxCloser closer;
        Create(typed[0], typed[1], typed[2], qPrintable(unit));
        QCOMPARE(closer.Count(), 0);
        QCOMPARE(Field("Text8")->text(), result);
        QCOMPARE(Texts({"Text5", "Text6", "Text7"}),
                 (QStringList{typed[0].left(3), typed[1].left(3), typed[2].left(8)}));
    }

    void creatorRefusals_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("clears");
        // The hours are negative too, yet the message asks for the unit, so the creator looks at
        // the unit before the values. As in the converter, this refusal keeps what was typed.
        QTest::newRow("no unit first") << QStringList{"-1", "0", "0"} << ""
                                       << "Select Hours Or Minutes Or Seconds" << false;
        QTest::newRow("negative") << QStringList{"0", "-1", "0"} << "Option4"
                                  << "No Negative Values" << true;
        QTest::newRow("negative before fraction") << QStringList{"-1.5", "0", "0"} << "Option3"
                                                  << "No Negative Values" << true;
        // Whole numbers are required for the hours. Seconds may have a fraction, as the test of
        // the creator's Clear button shows with 1.5.
        QTest::newRow("fraction") << QStringList{"1.5", "0", "0"} << "Option3"
                                  << "No Fractions Here" << true;
        QTest::newRow("beyond range") << QStringList{"0", "0", "1e999"} << "Option5"
                                      << "Value Too Large" << true;
        // Three characters are enough to write nine billion, so the length limit of the field does
        // not bound the value.
        QTest::newRow("too many digits") << QStringList{"9e9", "0", "0"} << "Option5"
                                         << "Value Too Large" << true;
    }
    // Same pattern as the converter's refusals: plant an earlier result, provoke the box, see what
    // stands behind it, then compare the fields once it is closed.
    void creatorRefusals() {
        QFETCH(QStringList, typed);
        QFETCH(QString, unit);
        QFETCH(QString, message);
        QFETCH(bool, clears);
        Field("Text8")->setText(QStringLiteral("earlier"));
        BoxCloser closer;
        QString resultBehindBox;
        closer.OnBox([&](const SeenBox&) { resultBehindBox = Field("Text8")->text(); });
        // An empty unit in the row becomes a null pointer, which tells Create not to click a unit.
        // The text from qPrintable lasts until this whole call has returned.
        Create(typed[0], typed[1], typed[2], unit.isEmpty() ? nullptr : qPrintable(unit));
        ExpectOneWarning(closer, message);
        QCOMPARE(resultBehindBox, QStringLiteral("earlier"));
        if (clears) {
            QCOMPARE(Texts({"Text5", "Text6", "Text7", "Text8"}), (QStringList{"", "", "", ""}));
        } else {
            QCOMPARE(Texts({"Text5", "Text6", "Text7", "Text8"}),
                     (QStringList{typed[0], typed[1], typed[2], "earlier"}));
        }
        // An empty unit matches none of the names, so all three buttons must then be unchecked.
        for (const char* name : {"Option3", "Option4", "Option5"}) {
            QCOMPARE(Option(name)->isChecked(), unit == QLatin1String(name));
        }
    }

    // 1 hour and 1.5 seconds make 3601.5 seconds. Clear empties the entries and the result
    // together and leaves the unit selected.
    void creatorClearKeepsTheUnit() {
        Create(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1.5"), "Option5");
        QCOMPARE(Field("Text8")->text(), QStringLiteral("3601.5"));
        Click(Button("Command12"));
        QCOMPARE(Texts({"Text5", "Text6", "Text7", "Text8"}), (QStringList{"", "", "", ""}));
        QVERIFY(Option("Option5")->isChecked());
    }

    // Picks a unit in both tools, then changes both. A choice in one frame must not uncheck the
    // other frame's button, while within a frame the new choice replaces the old one.
    void unitGroupsAreSeparate() {
        Click(Option("Option1"));
        Click(Option("Option4"));
        QVERIFY(Option("Option1")->isChecked());
        QVERIFY(Option("Option4")->isChecked());
        Click(Option("Option2"));
        Click(Option("Option5"));
        QVERIFY(!Option("Option1")->isChecked() && Option("Option2")->isChecked());
        QVERIFY(!Option("Option3")->isChecked() && !Option("Option4")->isChecked() &&
                Option("Option5")->isChecked());
    }

    void resultsWrittenInTheUserLocale() {
        // The default changes after init has opened the window, so the tools pass only if they use
        // the locale in force when they convert, not one remembered from their creation.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        BoxCloser closer;
        // The same value as the 123.456 minutes row, with a decimal comma going in and coming out.
        Convert(QStringLiteral("123,456"), "Option2");
        QCOMPARE(Texts({"Text2", "Text3", "Text4"}), (QStringList{"2", "3", "27,36"}));
        Create(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1,5"), "Option5");
        QCOMPARE(Field("Text8")->text(), QStringLiteral("3601,5"));
        QCOMPARE(closer.Count(), 0);
    }

    void usableWithTheKeyboardAlone() {
        BoxCloser closer;
        // Enter in a field presses its own tool's Convert: with no unit yet
        // the box asks for one, and the focus is then on the first unit.
        Field("Text1")->setFocus();
        QTest::keyClicks(Field("Text1"), QStringLiteral("1.75"));
        QTest::keyClick(Field("Text1"), Qt::Key_Return);
        // Takes the box out of the record, so the count of 0 further down covers what happens
        // after this point.
        const QList<SeenBox> boxes = closer.Take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Select Hours Or Minutes"));
        QCOMPARE(Field("Text2")->text(), QString());
        // The focus may move only after the box has closed, so this keeps processing events and
        // retries until it matches or times out.
        QTRY_COMPARE(QApplication::focusWidget(), Option("Option1"));
        // Space selects the unit, Tab and Space convert.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(Option("Option1")->isChecked());
        // One Tab leads from Option1 past Option2 to the Convert button: the unit buttons act as a
        // single stop once one is selected.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Button("Command9"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Texts({"Text2", "Text3", "Text4"}), (QStringList{"1", "45", "0"}));
        QCOMPARE(closer.Count(), 0);

        // The creator's controls follow in their order, result field and
        // unit buttons included.
        Field("Text5")->setFocus();
        // Tab numbers 25 to 30 of kControls, reached one by one from Text5, which has 24.
        const char* const order[] = {"Text6",     "Text7", "Command11",
                                     "Command12", "Text8", "Option3"};
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(Option("Option3")->isChecked());
    }

    // Hides and shows the section through its menu action and expects entries, results and units
    // to survive. The empty seconds count as zero, so 1 hour 30 gives the 90 minutes checked at
    // the end.
    void hidingTheSectionKeepsContentsAndUnits() {
        Convert(QStringLiteral("1.75"), "Option1");
        Create(QStringLiteral("1"), QStringLiteral("30"), QString(), "Option4");
        auto* hfc = Find<QAction>(main_, "HFCItem");
        hfc->trigger();
        for (const char* name : kFocusable) {
            auto* w = Find<QWidget>(main_, name);
            // A hidden section must drop out of the Tab order, or the focus would land on controls
            // the user cannot see. It does so through the focus policy while the controls stay
            // enabled.
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), name);
            QVERIFY2(w->isEnabled(), name);
        }
        // The same action switches the section back on, and the tab stops have to return with it.
        hfc->trigger();
        for (const char* name : kFocusable) {
            QVERIFY2(Find<QWidget>(main_, name)->focusPolicy() & Qt::TabFocus, name);
        }
        QCOMPARE(Texts({"Text1", "Text2", "Text3", "Text4"}),
                 (QStringList{"1.75", "1", "45", "0"}));
        QCOMPARE(Field("Text8")->text(), QStringLiteral("90"));
        QVERIFY(Option("Option1")->isChecked() && Option("Option4")->isChecked());
    }
};

QTEST_MAIN(FractionWindowsTest)
#include "fraction_windows_test.moc"
