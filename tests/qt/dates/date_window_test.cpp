/*
 * Drives the Date window as a user would and checks what it shows: the weekday, the month's grid,
 * the two lights, the warning boxes, focus order, spoken names and where it opens. Most tests
 * build a DateWindow, which opens the window and looks its controls up by name, then set fields,
 * click, and compare the controls with expected texts. Grid and GridOf write the calendar in the
 * same joined form, one from the window and one from a start cell and a length. The tests that
 * open Date from Main's menu use ProgramWindows directly, and call DeleteClosed after closing a
 * window so that its deletion has happened before they look again.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>

#include "qt/common/twips.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/fresh_settings.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

// The colour of a lit light; On compares both the palette and a drawn pixel with exactly this
// value.
const QColor kGreen(0, 255, 0);

// A freshly opened Date window and its controls by name.
struct DateWindow {
    // Members are initialised in the order they are declared, so this stays first: the window is
    // opened from it, and the controls below are looked up in that window.
    ProgramWindows windows;
    FormWindow* window = &windows.Open(WindowId::Date);
    QComboBox* day = Find<QComboBox>(window, QStringLiteral("Day"));
    QComboBox* month = Find<QComboBox>(window, QStringLiteral("Month"));
    QLineEdit* year = Find<QLineEdit>(window, QStringLiteral("Year"));
    QScrollBar* range = Find<QScrollBar>(window, QStringLiteral("Range"));
    QLineEdit* minimum = Find<QLineEdit>(window, QStringLiteral("Minimum"));
    QCheckBox* calendar = Find<QCheckBox>(window, QStringLiteral("DisplayCalendar"));
    QLineEdit* output = Find<QLineEdit>(window, QStringLiteral("Output"));
    QFrame* light1 = Find<QFrame>(window, QStringLiteral("Light1"));
    QFrame* light2 = Find<QFrame>(window, QStringLiteral("Light2"));
    QPushButton* analyze = Find<QPushButton>(window, QStringLiteral("Analyze"));
    QPushButton* reset = Find<QPushButton>(window, QStringLiteral("Reset"));
    QPushButton* clear = Find<QPushButton>(window, QStringLiteral("Clear"));
    QLineEdit* monthLabel = Find<QLineEdit>(window, QStringLiteral("MonthLabel"));
    QLineEdit* yearLabel = Find<QLineEdit>(window, QStringLiteral("YearLabel"));

    // Cells are numbered from 0 to 36. 37 are enough for any month: one of 31 days that starts on
    // Saturday, column 6, ends in cell 6 + 30 = 36.
    QLineEdit* Cell(int k) const {
        return Find<QLineEdit>(window, QStringLiteral("Display(%1)").arg(k));
    }
    // The 37 cell texts joined by "|", so a grid compares in one line.
    QString Grid() const {
        // 37 texts have 36 bars between them, so a grid with nothing in it reads as 36 bars, which
        // is what the tests for an empty grid compare with.
        QStringList texts;
        for (int k = 0; k < 37; ++k) texts << Cell(k)->text();
        return texts.join(QLatin1Char('|'));
    }
    // A light's colour as the window draws it, at the middle of the light,
    // inside its sunken border; and as its palette says.
    static QColor Painted(QFrame* light) {
        // Grabbing the whole window draws the light together with what surrounds it. The image
        // counts device pixels while mapTo gives logical ones, so the point is scaled by the
        // image's ratio; on a screen scaled to 200 per cent the unscaled point would miss the
        // light.
        QWidget* top = light->window();
        const QImage image = top->grab().toImage();
        const QPoint middle = light->mapTo(top, light->rect().center()) * image.devicePixelRatio();
        return image.pixelColor(middle);
    }
    // Both must agree: a palette can hold the colour while something else is drawn, for instance
    // when the background is not filled.
    bool On(QFrame* light) const {
        return light->palette().color(QPalette::Window) == kGreen && Painted(light) == kGreen;
    }
    // An unlit light has the window's button colour, read from the palette at run time because it
    // depends on the style and the desktop.
    bool Off(QFrame* light) const {
        const QColor face = window->palette().color(QPalette::Button);
        return light->palette().color(QPalette::Window) == face && Painted(light) == face;
    }
    // Covers every place where an analysis leaves a result: the day's name, the 37 cells, the two
    // headings and both lights. The year field is input and is not part of it.
    bool OutputsEmpty() const {
        return output->text().isEmpty() && Grid() == QString(36, QLatin1Char('|')) &&
               monthLabel->text().isEmpty() && yearLabel->text().isEmpty() && Off(light1) &&
               Off(light2);
    }
    // Day and month are list positions from 0, not numbers of the calendar: Analyze(13, 1, "2015")
    // asks for 14 February 2015. The scroll bar is left alone, so a year below its position is
    // refused unless the test moves it first.
    void Analyze(int dayIndex, int monthIndex, const QString& yearText) {
        day->setCurrentIndex(dayIndex);
        month->setCurrentIndex(monthIndex);
        Type(year, yearText);
        Click(analyze);
    }
};

// The grid texts with the month's days from firstCell on.
QString GridOf(int firstCell, int days) {
    // Cell k holds day k - firstCell + 1, and stays empty when that is not a day of the month.
    // GridOf(6, 31) leaves cells 0 to 5 empty, puts 1 in cell 6 and 31 in cell 36. firstCell is
    // the weekday of the 1st, with Sunday as 0.
    QStringList texts;
    for (int k = 0; k < 37; ++k) {
        const int i = k - firstCell + 1;
        texts << (i >= 1 && i <= days ? QString::number(i) : QString());
    }
    return texts.join(QLatin1Char('|'));
}

// Top-level windows of the given name that are not being deleted.
int OpenWindows(const QString& name) {
    // A closed window that waits for its deletion is still among the top-level widgets, but
    // hidden, so visibility tells it from an open one.
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) ++count;
    }
    return count;
}

// Carries out deletions asked for with deleteLater at once. They normally wait for the event loop,
// which a test function does not return to before it ends, so a closed window would still exist at
// the next check.
void DeleteClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class DateWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FreshSettings> settings_;

  private slots:
    // Runs before every test function and every data row, so each of them has a settings object of
    // its own, which cleanup releases.
    void init() { settings_ = std::make_unique<FreshSettings>(); }
    void cleanup() { settings_.reset(); }
    void opensInItsStartState() {
        DateWindow w;
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Date Analysis"));
        QVERIFY(!(w.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        // The client size is given in twips and compared in pixels; at 15 twips to a pixel it is
        // 585 by 265.
        QCOMPARE(w.window->centralWidget()->size(), QSize(Twips(8775), Twips(3975)));

        QStringList days;
        for (int i = 1; i <= 31; ++i) days << QString::number(i);
        QStringList shownDays;
        for (int i = 0; i < w.day->count(); ++i) shownDays << w.day->itemText(i);
        QCOMPARE(shownDays, days);
        const QStringList months = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};
        QStringList shownMonths;
        for (int i = 0; i < w.month->count(); ++i) shownMonths << w.month->itemText(i);
        QCOMPARE(shownMonths, months);
        QVERIFY(!w.day->isEditable() && !w.month->isEditable());
        QCOMPARE(w.day->currentText(), QStringLiteral("1"));
        QCOMPARE(w.month->currentText(), QStringLiteral("January"));

        QVERIFY(w.year->text().isEmpty());
        QVERIFY(w.OutputsEmpty());
        QVERIFY(w.calendar->isChecked());
        QCOMPARE(w.minimum->text(), QStringLiteral("1980"));
        // The scroll bar's position is the lowest year accepted, and Minimum shows it as text, so
        // the two must agree from the start.
        QCOMPARE(w.range->value(), 1980);
        QCOMPARE(w.range->minimum(), 1);
        QCOMPARE(w.range->maximum(), 2999);
        QCOMPARE(w.range->singleStep(), 1);
        QCOMPARE(w.range->pageStep(), 50);
        QCOMPARE(w.light1->accessibleName(), QStringLiteral("Theoretical: off"));
        QCOMPARE(w.light2->accessibleName(), QStringLiteral("Factual: off"));

        // Results can be selected and copied but not edited.
        for (QLineEdit* f :
             {w.output, w.minimum, w.monthLabel, w.yearLabel, w.Cell(0), w.Cell(36)}) {
            QVERIFY2(f->isReadOnly(), qPrintable(f->objectName()));
        }
        QVERIFY(!w.year->isReadOnly());
        // The cells end at 36. findChild returns null for a name that no child has, which is the
        // result wanted here.
        QVERIFY(!w.window->findChild<QLineEdit*>(QStringLiteral("Display(37)")));
    }

    // Places are relative to the frame for the controls inside it, to the
    // client area for the calendar and its headings.
    void controlsStandAtTheirPlaces_data() {
        // The caption decides how much a row checks: with an empty one the test stops at place and
        // visibility, with a text it also checks the control as a heading.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");  // a label's; empty for the others
        QTest::addColumn<QRect>("place");
        QTest::newRow("Day") << "Day"
                             << "" << TwipsRect({240, 840, 1215, 315});
        QTest::newRow("Month") << "Month"
                               << "" << TwipsRect({240, 1680, 1215, 315});
        QTest::newRow("Light1") << "Light1"
                                << "" << TwipsRect({3600, 2920, 135, 135});
        QTest::newRow("Light2") << "Light2"
                                << "" << TwipsRect({3600, 3290, 135, 135});
        // The last cell fixes the grid's spacing: 36 = 5 * 7 + 1, so it stands in column 1 and row
        // 5, with 480 twips from one column or row to the next.
        QTest::newRow("Display(36)") << "Display(36)"
                                     << "" << TwipsRect({5280 + 480, 1080 + 480 * 5, 320, 285});
        // The headings run from Sunday to Saturday above columns 0 to 6, so a weekday's number
        // from Sunday is also its column in the grid.
        QTest::newRow("Label5") << "Label5"
                                << "SU" << TwipsRect({5320, 720, 360, 255});
        QTest::newRow("Label6") << "Label6"
                                << "MO" << TwipsRect({5770, 720, 375, 255});
        QTest::newRow("Label7") << "Label7"
                                << "TU" << TwipsRect({6290, 720, 255, 255});
        QTest::newRow("Label8") << "Label8"
                                << "WE" << TwipsRect({6750, 720, 375, 255});
        QTest::newRow("Label9") << "Label9"
                                << "TH" << TwipsRect({7245, 720, 255, 255});
        QTest::newRow("Label10") << "Label10"
                                 << "FR" << TwipsRect({7725, 720, 255, 255});
        QTest::newRow("Label11") << "Label11"
                                 << "SA" << TwipsRect({8200, 720, 255, 255});
    }

    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        DateWindow w;
        QWidget* control = Find(w.window, name);
        QVERIFY(control);
        // geometry is relative to the parent widget, so this also fails when a control is put into
        // another parent without its place being adjusted.
        QCOMPARE(control->geometry(), place);
        QVERIFY(control->isVisible());
        if (!caption.isEmpty()) {
            // The cast gives null when the control is not a QLabel, and the check after it stops
            // the test before the pointer is used.
            auto* label = qobject_cast<QLabel*>(control);
            QVERIFY(label);
            QCOMPARE(label->text(), caption);
            // The headings stand over the grid, outside the frame.
            QCOMPARE(label->parentWidget(), w.window->centralWidget());
            QVERIFY(label->font().bold() && !label->font().italic());
        }
    }

    void yearTakesAtMostFourCharacters() {
        DateWindow w;
        // Six digits are typed and the last two must be dropped. The limit counts characters, not
        // digits, so texts such as "-1e5" still fit and have to be refused by the analysis.
        Type(w.year, QStringLiteral("202415"));
        QCOMPARE(w.year->text(), QStringLiteral("2024"));
    }

    void analyzeNamesTheDayAndLaysOutTheMonth() {
        DateWindow w;
        // 1 January 2000 was a Saturday, so the month starts in column 6 and its 31 days reach the
        // very last cell, 36. The year is above 1980, where the scroll bar stands on opening.
        w.Analyze(0, 0, QStringLiteral("2000"));
        QCOMPARE(w.output->text(), QStringLiteral("Saturday"));
        QVERIFY(w.On(w.light2));
        QVERIFY(w.Off(w.light1));
        QCOMPARE(w.light2->accessibleName(), QStringLiteral("Factual: on"));
        QCOMPARE(w.Grid(), GridOf(6, 31));
        QCOMPARE(w.monthLabel->text(), QStringLiteral("January"));
        QCOMPARE(w.yearLabel->text(), QStringLiteral("2000"));

        // A new analysis first empties every cell of the previous month.
        w.Analyze(13, 1, QStringLiteral("2015"));
        // 1 February 2015 was a Sunday, so the 28 days fill cells 0 to 27. January 2000 had filled
        // cells 6 to 36, so days left over in 28 to 36 would show up in this comparison.
        QCOMPARE(w.output->text(), QStringLiteral("Saturday"));
        QCOMPARE(w.Grid(), GridOf(0, 28));
        QCOMPARE(w.monthLabel->text(), QStringLiteral("February"));

        // The heading shows the year as typed.
        w.range->setValue(1);
        // The scroll bar goes down to 1 first, because 999 lies below 1980 and would be refused.
        // The leading space is ignored when the year is read but kept in the heading. By Gregorian
        // rules carried back, 1 January 999 is a Tuesday, column 2.
        w.Analyze(0, 0, QStringLiteral(" 999"));
        QCOMPARE(w.yearLabel->text(), QStringLiteral(" 999"));
        QCOMPARE(w.Grid(), GridOf(2, 31));
    }

    void yearsBefore1583AreTheoretical() {
        DateWindow w;
        w.range->setValue(1);
        // 15 October 1582, the first day of the Gregorian calendar and a Friday. It still counts
        // as theoretical, because the lights go by the year alone and change at 1583.
        w.Analyze(14, 9, QStringLiteral("1582"));
        QCOMPARE(w.output->text(), QStringLiteral("Friday"));
        QVERIFY(w.On(w.light1));
        QVERIFY(w.Off(w.light2));
        QCOMPARE(w.light1->accessibleName(), QStringLiteral("Theoretical: on"));
        // The first year on the factual side. Coming straight after 1582, it also shows that one
        // light goes out when the other comes on.
        w.Analyze(0, 0, QStringLiteral("1583"));
        QCOMPARE(w.output->text(), QStringLiteral("Saturday"));
        QVERIFY(w.Off(w.light1));
        QVERIFY(w.On(w.light2));
    }

    void withoutTheCalendarTheGridStaysEmpty() {
        DateWindow w;
        // Fills the grid and the headings first, so that finding them empty afterwards shows that
        // the second analysis erased them even though it draws no calendar.
        w.Analyze(0, 0, QStringLiteral("2000"));
        w.calendar->setChecked(false);
        w.Analyze(14, 0, QStringLiteral("2024"));
        // 15 January 2024 was a Monday: the day is named with or without the calendar.
        QCOMPARE(w.output->text(), QStringLiteral("Monday"));
        QCOMPARE(w.Grid(), QString(36, QLatin1Char('|')));
        QVERIFY(w.monthLabel->text().isEmpty() && w.yearLabel->text().isEmpty());
    }

    void refusalsShowTheirBoxAndResetTheirFields_data() {
        // A row gives the scroll bar's position and the input, then the box expected, then the
        // fields after it is closed. Day and month are list positions from 0, so 28 with 1 means
        // 29 February.
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("dayAfter");
        QTest::addColumn<int>("monthAfter");
        QTest::addColumn<QString>("yearAfter");

        // A year out of range empties the year and leaves day and month as they were, as the last
        // three values of its rows show.
        const QString range =
            QStringLiteral("You May Only Enter A Year Within The Specified Range");
        QTest::newRow("below the range") << 1583 << 4 << 3 << "1582"
                                         << "Reminder" << range << 4 << 3 << "";
        // 3001 lies above the scroll bar's own end of 2999 as well: the upper limit on the year
        // holds wherever the bar stands.
        QTest::newRow("above 3000") << 1583 << 4 << 3 << "3001"
                                    << "Reminder" << range << 4 << 3 << "";
        // The text fits the field's four characters but stands for 9,000,000,000, more than a
        // 32-bit integer holds. It has to end in the range box and not in some wrapped-round year.
        QTest::newRow("exponent") << 1 << 0 << 0 << "9e9"
                                  << "Reminder" << range << 0 << 0 << "";
        QTest::newRow("negative exponent") << 1 << 0 << 0 << "-1e5"
                                           << "Reminder" << range << 0 << 0 << "";
        // No year at all gets the range box too, even with the scroll bar at its lowest position,
        // and not a message of its own.
        QTest::newRow("empty") << 1 << 0 << 0 << ""
                               << "Reminder" << range << 0 << 0 << "";
        // 30 February 3001 is wrong twice. The year's range is checked first, so its box appears
        // and the impossible day stays chosen.
        QTest::newRow("range first") << 1980 << 29 << 1 << "3001"
                                     << "Reminder" << range << 29 << 1 << "";
        // 1900 divides by 100 but not by 400, so it had no 29 February. This refusal has its own
        // title and resets all three fields.
        QTest::newRow("29 February 1900") << 1 << 28 << 1 << "1900"
                                          << "Correction"
                                          << "Sorry, That Is Not A Leap Year" << 0 << 0 << "";
        // Even in 2000, a leap year, February ends at 29. Only the day goes back to 1; month and
        // year stay, so the user need not type them again.
        QTest::newRow("30 February")
            << 1 << 29 << 1 << "2000"
            << "Reminder"
            << "Sorry, But February Has At Most 29 Days" << 0 << 1 << "2000";
        // Position 30 is the 31st and position 3 is April. As with 30 February, only the day is
        // reset.
        QTest::newRow("31 April") << 1 << 30 << 3 << "2000"
                                  << "Reminder"
                                  << "Sorry, But That Month Has Only 30 Days" << 0 << 3 << "2000";
        QTest::newRow("31 November")
            << 1 << 30 << 10 << "1999"
            << "Reminder"
            << "Sorry, But That Month Has Only 30 Days" << 0 << 10 << "1999";
    }

    void refusalsShowTheirBoxAndResetTheirFields() {
        QFETCH(int, range);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, year);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(int, dayAfter);
        QFETCH(int, monthAfter);
        QFETCH(QString, yearAfter);

        DateWindow w;
        w.range->setValue(range);
        // 2000 is accepted at every scroll position used in the rows, 1, 1583 and 1980, so there
        // are results for the refusal to clear.
        w.Analyze(0, 0, QStringLiteral("2000"));  // results to be cleared
        QVERIFY(!w.output->text().isEmpty());

        BoxCloser closer;
        bool erasedBehindTheBox = false;
        QString yearBehindTheBox;
        // What stands behind the box can be read only while it is open, so it is stored here and
        // compared later. Once Analyze has returned, the fields have been reset already.
        closer.OnBox([&](const SeenBox&) {
            erasedBehindTheBox = w.Grid() == QString(36, QLatin1Char('|')) &&
                                 w.monthLabel->text().isEmpty() && w.yearLabel->text().isEmpty();
            yearBehindTheBox = w.year->text();
        });
        w.Analyze(day, month, year);

        // Takes the boxes seen so far out of the closer, so that the count at the end of the test
        // starts from zero.
        const QList<SeenBox> boxes = closer.Take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, title);
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(closer.Unexpected(), 0);
        // The grid is emptied first; the fields are reset once the box is closed.
        QVERIFY(erasedBehindTheBox);
        // The year as typed is still there while the box is open, so the user can see what was
        // refused.
        QCOMPARE(yearBehindTheBox, year);

        QCOMPARE(w.day->currentIndex(), dayAfter);
        QCOMPARE(w.month->currentIndex(), monthAfter);
        QCOMPARE(w.year->text(), yearAfter);
        QVERIFY(w.OutputsEmpty());
        // A refusal touches neither the scroll bar nor the calendar's tick, whichever fields it
        // resets.
        QCOMPARE(w.range->value(), range);
        QVERIFY(w.calendar->isChecked());

        // The window stays usable.
        w.range->setValue(1980);
        // A valid date right after the refusal must give its result without another box.
        w.Analyze(0, 0, QStringLiteral("2000"));
        QCOMPARE(w.output->text(), QStringLiteral("Saturday"));
        QCOMPARE(closer.Count(), 0);
    }

    void clearEmptiesTheValuesAndKeepsTheChoices() {
        DateWindow w;
        // 1900 differs from both the opening position, 1980, and the 1583 that Reset sets, so a
        // Clear that moved the scroll bar would be noticed.
        w.range->setValue(1900);
        w.Analyze(14, 6, QStringLiteral("2024"));
        QVERIFY(!w.output->text().isEmpty());
        // Unticked after the analysis and before the click, so that a Clear which ticked it again
        // would fail below.
        w.calendar->setChecked(false);
        Click(w.clear);
        QVERIFY(w.year->text().isEmpty());
        QVERIFY(w.OutputsEmpty());
        QCOMPARE(w.day->currentIndex(), 14);
        QCOMPARE(w.month->currentIndex(), 6);
        QVERIFY(!w.calendar->isChecked());
        QCOMPARE(w.range->value(), 1900);
        QCOMPARE(w.minimum->text(), QStringLiteral("1900"));
    }

    void resetPutsEverythingBack() {
        DateWindow w;
        w.range->setValue(1900);
        w.Analyze(14, 6, QStringLiteral("2024"));
        // Everything that Reset puts back is first moved away from its target: the bar from 1583,
        // the tick from on, the lists from 1 January. Without a real move of the bar, Minimum
        // would not change and the handler below would not run.
        w.range->setValue(2500);
        w.calendar->setChecked(false);
        w.day->setCurrentIndex(9);
        w.month->setCurrentIndex(4);

        // The range's change runs inside Reset: when Minimum shows the new
        // position, the lists are back already, the calendar not yet ticked.
        QString stateAtRangeChange;
        connect(w.minimum, &QLineEdit::textChanged, w.window, [&] {
            // The first arg call fills the three texts at once, the second adds the tick as a
            // number, 0 for unticked. The expected "1583 1 January 0" therefore fixes the order of
            // the steps inside Reset.
            stateAtRangeChange =
                QStringLiteral("%1 %2 %3 %4")
                    .arg(w.minimum->text(), w.day->currentText(), w.month->currentText())
                    .arg(w.calendar->isChecked());
        });
        Click(w.reset);
        QCOMPARE(stateAtRangeChange, QStringLiteral("1583 1 January 0"));

        QCOMPARE(w.day->currentText(), QStringLiteral("1"));
        QCOMPARE(w.month->currentText(), QStringLiteral("January"));
        // Reset goes to 1583, the first factual year, and not to the 1980 the window opens with.
        QCOMPARE(w.range->value(), 1583);
        QCOMPARE(w.minimum->text(), QStringLiteral("1583"));
        QVERIFY(w.calendar->isChecked());
        QVERIFY(w.year->text().isEmpty());
        QVERIFY(w.OutputsEmpty());

        // Already at 1583: nothing moves, Minimum still shows it.
        Click(w.reset);
        QCOMPARE(w.minimum->text(), QStringLiteral("1583"));
        QCOMPARE(w.range->value(), 1583);
    }

    void rangeShowsItsPosition() {
        DateWindow w;
        // Describes the scroll bar to its style by hand, since the method by which QScrollBar
        // fills in such an option is protected. It has to match the bar's range, steps and
        // position, or the style reports the parts at other places than those drawn.
        QStyleOptionSlider option;
        option.initFrom(w.range);
        option.orientation = Qt::Horizontal;
        option.minimum = w.range->minimum();
        option.maximum = w.range->maximum();
        option.sliderPosition = w.range->value();
        option.sliderValue = w.range->value();
        option.singleStep = 1;
        option.pageStep = 50;
        // Gives the middle of an arrow or of a stretch of track. The option keeps the position
        // 1980, so the track parts are right only while the thumb stands there; the arrows do not
        // move with it.
        auto centre = [&](QStyle::SubControl part) {
            return w.range->style()
                ->subControlRect(QStyle::CC_ScrollBar, &option, part, w.range)
                .center();
        };
        // Arrow clicks move by 1, track clicks by 50.
        QTest::mouseClick(w.range, Qt::LeftButton, {}, centre(QStyle::SC_ScrollBarAddLine));
        QCOMPARE(w.minimum->text(), QStringLiteral("1981"));
        QTest::mouseClick(w.range, Qt::LeftButton, {}, centre(QStyle::SC_ScrollBarSubLine));
        QCOMPARE(w.minimum->text(), QStringLiteral("1980"));
        // One step up and one down have brought the thumb back to 1980, where the option describes
        // it, so this point lies on the track before the thumb: 1980 - 50 = 1930.
        QTest::mouseClick(w.range, Qt::LeftButton, {}, centre(QStyle::SC_ScrollBarSubPage));
        QCOMPARE(w.minimum->text(), QStringLiteral("1930"));
        // From the keyboard too; the arrow keys move the way they point.
        w.range->setFocus();
        QTest::keyClick(w.range, Qt::Key_Right);
        QCOMPARE(w.minimum->text(), QStringLiteral("1931"));
        QTest::keyClick(w.range, Qt::Key_Left);
        // Two steps back from 1931 give 1929, so the Page Down that follows lands on 1979.
        QTest::keyClick(w.range, Qt::Key_Left);
        QCOMPARE(w.minimum->text(), QStringLiteral("1929"));
        QTest::keyClick(w.range, Qt::Key_PageDown);
        QCOMPARE(w.minimum->text(), QStringLiteral("1979"));

        // The ends.
        w.range->setValue(0);
        // QScrollBar holds a value within its range, so 0 becomes 1 and 5000 becomes 2999, and
        // Minimum shows the value kept, not the one asked for.
        QCOMPARE(w.minimum->text(), QStringLiteral("1"));
        w.range->setValue(5000);
        QCOMPARE(w.minimum->text(), QStringLiteral("2999"));
        // At the upper end the arrow has nowhere to go, and Minimum must not run past 2999.
        QTest::mouseClick(w.range, Qt::LeftButton, {}, centre(QStyle::SC_ScrollBarAddLine));
        QCOMPARE(w.minimum->text(), QStringLiteral("2999"));
    }

    void aDraggedThumbCountsOnceWhenReleased() {
        DateWindow w;
        int changes = 0;
        connect(w.range, &QScrollBar::valueChanged, w.window, [&] { ++changes; });
        // What the scroll bar does while its thumb is dragged.
        w.range->setSliderDown(true);
        // Twelve positions, from 1990 to 2100. While the thumb is held they move the slider's
        // position but not its value, so Minimum stays at 1980 and no change is signalled.
        for (int p = 1990; p <= 2100; p += 10) w.range->setSliderPosition(p);
        QCOMPARE(w.minimum->text(), QStringLiteral("1980"));
        QCOMPARE(changes, 0);
        // Letting go turns the last position into the value: one change, straight from 1980 to
        // 2100.
        w.range->setSliderDown(false);
        QCOMPARE(w.minimum->text(), QStringLiteral("2100"));
        QCOMPARE(changes, 1);
        QCOMPARE(w.range->value(), 2100);
    }

    void enterRunsAnalyzeUnlessAnotherButtonHasTheFocus() {
        DateWindow w;
        QVERIFY(w.analyze->isDefault());
        w.window->activateWindow();
        // Keyboard focus belongs to the active window, so the test waits for activation before it
        // relies on setFocus.
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        w.year->setFocus();
        QTest::keyClicks(w.year, QStringLiteral("2024"));
        // The year field does not use up Return, so it reaches the window, which clicks its
        // default button, Analyze. 1 January 2024 was a Monday.
        QTest::keyClick(w.year, Qt::Key_Return);
        QCOMPARE(w.output->text(), QStringLiteral("Monday"));
        w.day->setFocus();
        // Moves the closed list from 1 to 2, and 2 January 2024 was a Tuesday. Key_Enter is the
        // key on the number pad and must work like Return.
        QTest::keyClick(w.day, Qt::Key_Down);
        QTest::keyClick(w.day, Qt::Key_Enter);
        QCOMPARE(w.output->text(), QStringLiteral("Tuesday"));
        w.clear->setFocus();
        // Clear has the focus, so Return presses it and not the default button. Had Analyze run
        // instead, the result would still be there.
        QTest::keyClick(w.clear, Qt::Key_Return);
        QVERIFY(w.output->text().isEmpty());
        QVERIFY(w.year->text().isEmpty());
    }

    void tabFollowsTheFocusOrder() {
        DateWindow w;
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        QStringList expected = {"Day",   "Month", "Year",  "Analyze", "DisplayCalendar",
                                "Reset", "Clear", "Range", "Output"};
        // The 37 cells come after Output in the order of their numbers. Minimum and the lights
        // follow at the end, wherever they stand in the window.
        for (int k = 0; k < 37; ++k) expected << QStringLiteral("Display(%1)").arg(k);
        expected << "MonthLabel"
                 << "YearLabel"
                 << "Minimum"
                 << "Light1"
                 << "Light2"
                 << "Day";
        w.day->setFocus();
        QStringList seen = {QApplication::focusWidget()->objectName()};
        // The first name is already in the list, so the loop presses Tab once for each further
        // name. The closing "Day" shows that the order goes round to where it began.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);
    }

    void controlsCanBeSpokenByAScreenReader() {
        DateWindow w;
        for (QWidget* c :
             std::initializer_list<QWidget*>{w.day, w.month, w.year, w.range, w.minimum, w.calendar,
                                             w.output, w.monthLabel, w.yearLabel, w.Cell(0)}) {
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        }
        QCOMPARE(w.year->accessibleDescription(), QStringLiteral("A 4 Digit Integer Value"));
        QCOMPARE(w.output->accessibleDescription(), QStringLiteral("The Analysis Result"));
    }

    // A calendar cell is named by its week (its row, from 1) and its
    // weekday (its column, from Sunday).
    void calendarCellsAreSpokenByWeekAndDay_data() {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("spoken");
        // Week is cell / 7 + 1 and weekday is cell % 7 from Sunday: cell 17 gives 17 / 7 = 2 and 3
        // over, so week 3, Wednesday. The first rows sit on both sides of the step from one week
        // to the next.
        QTest::newRow("first") << 0 << "Calendar, week 1, Sunday";
        QTest::newRow("end of the first week") << 6 << "Calendar, week 1, Saturday";
        QTest::newRow("start of the second week") << 7 << "Calendar, week 2, Sunday";
        QTest::newRow("middle") << 17 << "Calendar, week 3, Wednesday";
        QTest::newRow("fifth week") << 34 << "Calendar, week 5, Saturday";
        // 36 = 5 * 7 + 1, so the last cell is the Monday of a sixth week.
        QTest::newRow("last") << 36 << "Calendar, week 6, Monday";
    }

    void calendarCellsAreSpokenByWeekAndDay() {
        QFETCH(int, cell);
        QFETCH(QString, spoken);
        DateWindow w;
        QCOMPARE(w.Cell(cell)->accessibleName(), spoken);
    }

    void opensOnceFromMainAndFreshAfterClosing() {
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        main.move(40, 40);
        auto* item = Find<QAction>(&main, QStringLiteral("DAEItem"));
        QVERIFY(item);
        item->trigger();
        // The new window is normally the active one. Not every desktop activates a window when it
        // opens, so the loop below looks for it by name when it is not.
        QWidget* active = QApplication::activeWindow();
        auto* date = active && active->objectName() == QStringLiteral("Date")
                         ? qobject_cast<FormWindow*>(active)
                         : nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!date && top->objectName() == QStringLiteral("Date"))
                date = qobject_cast<FormWindow*>(top);
        }
        QVERIFY(date);
        // Without a parent, Date is a window of its own and not one tied to Main.
        QVERIFY(!date->parentWidget());
        // Centred over the main window.
        QVERIFY(
            (date->frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <=
            4);

        // Marks this window with a year and a position that a new one would not have. If the
        // second trigger opened or reset a window, the count or the year below would show it.
        Type(Find<QLineEdit>(date, QStringLiteral("Year")), QStringLiteral("2024"));
        Find<QScrollBar>(date, QStringLiteral("Range"))->setValue(2000);
        item->trigger();
        QCOMPARE(OpenWindows(QStringLiteral("Date")), 1);
        QCOMPARE(Find<QLineEdit>(date, QStringLiteral("Year"))->text(), QStringLiteral("2024"));

        // A QPointer turns null when its object is destroyed, so it can be asked about the window
        // after the deletion, when the plain pointer may no longer be used.
        QPointer<FormWindow> first = date;
        date->close();
        DeleteClosed();
        QVERIFY(first.isNull());
        item->trigger();
        QCOMPARE(OpenWindows(QStringLiteral("Date")), 1);
        FormWindow* again = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("Date") && top->isVisible())
                again = qobject_cast<FormWindow*>(top);
        }
        QVERIFY(again);
        QCOMPARE(Find<QComboBox>(again, QStringLiteral("Day"))->count(), 31);
        QCOMPARE(Find<QComboBox>(again, QStringLiteral("Month"))->count(), 12);
        // An empty year, and 1980 where 2000 had been set, show that nothing was carried over from
        // the closed window.
        QVERIFY(Find<QLineEdit>(again, QStringLiteral("Year"))->text().isEmpty());
        QCOMPARE(Find<QLineEdit>(again, QStringLiteral("Minimum"))->text(), QStringLiteral("1980"));
        again->close();
        DeleteClosed();
    }

    // Opened from Main wherever Main stands, the window is centred over it
    // as far as the screen allows and always whole on the screen.
    void opensOverMainWholeOnTheScreen_data() {
        QTest::addColumn<QPoint>("mainFromCorner");  // Main's top left from the screen's
        QTest::addColumn<bool>("centred");
        QTest::newRow("top left") << QPoint(40, 40) << true;
        // As tall as Main, it stands at the screen's top with it, its title
        // bar on the screen.
        QTest::newRow("at the top edge") << QPoint(40, 0) << true;
        // For the rows that are not centred the offset counts from the screen's bottom right
        // corner, not the top left. Main's top left corner stands just inside it and the rest of
        // Main hangs over the edge, so a window centred on Main could not be whole on the screen.
        QTest::newRow("near the bottom-right corner") << QPoint(-60, -60) << false;
        QTest::newRow("past the bottom-right corner") << QPoint(-5, -5) << false;
    }

    void opensOverMainWholeOnTheScreen() {
        QFETCH(QPoint, mainFromCorner);
        QFETCH(bool, centred);
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        // The available area leaves out what the desktop keeps for itself, such as a task bar, so
        // the window has to stay clear of that as well.
        const QRect available = main.screen()->availableGeometry();
        if (centred) {
            main.move(available.topLeft() + mainFromCorner);
        } else {
            main.move(available.bottomRight() + mainFromCorner);
        }
        Find<QAction>(&main, QStringLiteral("DAEItem"))->trigger();
        FormWindow* date = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("Date") && top->isVisible())
                date = qobject_cast<FormWindow*>(top);
        }
        QVERIFY(date);
        QVERIFY(date->frameGeometry().top() >= available.top());
        // The frame counts too: placed before it was known, it ran over the
        // screen's edge by its width.
        QVERIFY2(available.contains(date->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                                .arg(date->frameGeometry().x())
                                .arg(date->frameGeometry().y())
                                .arg(date->frameGeometry().width())
                                .arg(date->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        // The sum of the distances across and down between the two centres. Up to 4 pixels pass as
        // centred, which leaves room for rounding; in the corner rows it must be more, since the
        // window had to be moved in.
        const int offCentre =
            (date->frameGeometry().center() - main.frameGeometry().center()).manhattanLength();
        QCOMPARE(offCentre <= 4, centred);
        date->close();
        DeleteClosed();
    }

    void informationOpensOnceAndFreshAfterClosing() {
        DateWindow w;
        auto* item = Find<QAction>(w.window, QStringLiteral("mnuInfoItem"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Information"));
        item->trigger();
        // The second trigger comes while the first window is open, and must not add another.
        item->trigger();
        QCOMPARE(OpenWindows(QStringLiteral("Information")), 1);
        QPointer<QWidget> first;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("Information")) first = top;
        }
        QVERIFY(first);
        // With this attribute, closing also asks for the deletion, which DeleteClosed then carries
        // out; without it the pointer would not become null below.
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        first->close();
        DeleteClosed();
        QVERIFY(first.isNull());
        QCOMPARE(OpenWindows(QStringLiteral("Information")), 0);
        item->trigger();
        QCOMPARE(OpenWindows(QStringLiteral("Information")), 1);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The list is a copy and the deletion is put off until DeleteClosed, so closing a
            // window inside the loop leaves the other pointers valid. No window of this name is
            // left for a later search.
            if (top->objectName() == QStringLiteral("Information")) top->close();
        }
        DeleteClosed();
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(DateWindowTest)
#include "date_window_test.moc"
