// Soak of every window: opens and closes the windows many times, then types
// seeded random texts into every field and presses every button, list,
// scroll bar and menu entry in random order, closing every box that appears.
// Nothing may crash, leak (run under LeakSanitizer in the sanitizer stage),
// leave a box open or leave Main in a state no user could reach.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <random>
#include <vector>

#include "core/common/numbers.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

// Object names, which tell the program's windows from other top-level widgets such as menus and
// boxes.
const QStringList kWindowNames = {"Main",   "Date", "Information", "frmAbout",
                                  "StdMil", "Tape", "Help"};

// Controls that hand work to other programs of the desktop (the system
// information tool, the mail program) or ask where to save a file: not for a
// soak.
const QStringList kLeftAlone = {"cmdSysInfo", "Label3", "TapeSave"};

// Returns a list of its own, so callers may open or close windows while going through it. A closed
// window that is not yet deleted is hidden and therefore missing from it.
QList<QWidget*> OurWindows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && kWindowNames.contains(w->objectName())) out << w;
    }
    return out;
}

// Outside a running event loop, processEvents leaves deferred deletes pending, so they are sent
// explicitly first. Only then do closed windows that delete themselves this way really go, and
// QPointers to them turn null.
void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Joins up to six fragments, so the picks "5", "9" and "." give "59.". A count of zero gives an
// empty text, which leaves the field just cleared.
QString RandomText(std::mt19937& rng) {
    static const QStringList pieces = {
        "0",      "1",   "2",   "5",     "9",    "59",  "60",     "999",    "1000",
        "-",      "+",   ".",   ",",     "e",    "E",   "D",      "d",      "&H",
        "&O",     "F",   " ",   "a",     "x",    "Z",   "\u00e9", "\u00fc", "\u65e5",
        "\u066b", "1e9", "9e9", "1e999", "-1e5", "0.5", "12.5",   "99.5",   ".999999995"};
    std::uniform_int_distribution<int> count(0, 6);
    std::uniform_int_distribution<qsizetype> pick(0, pieces.size() - 1);
    QString text;
    for (int n = count(rng); n > 0; --n) text += pieces[pick(rng)];
    return text;
}

// Types like a user with any keyboard layout: characters QTest has no key
// for arrive as key events that carry only their text.
void TypeAnything(QLineEdit* field, const QString& text) {
    // Only the clearing is done by program. The text itself goes in key by key, so the field's
    // length limit and key handling apply as they do for a user.
    field->clear();
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// A result field holds nothing or a finite number that fits it.
void CheckNumberField(const QLineEdit* field, double below) {
    // A failed check returns from this helper only, and the caller goes on to the next field.
    const QString text = field->text();
    QVERIFY2(text.size() <= field->maxLength(), qPrintable(field->objectName()));
    if (text.isEmpty()) return;
    // Looks for the words in the text itself, so the check does not depend on how FieldValue would
    // read them.
    QVERIFY2(
        !text.contains("inf", Qt::CaseInsensitive) && !text.contains("nan", Qt::CaseInsensitive),
        qPrintable(field->objectName() + " " + text));
    const double v = FieldValue(text.toStdString(), ".");
    // The upper limit is excluded: with a limit of 60, 59.999 passes but a value shown as 60
    // fails.
    QVERIFY2(std::isfinite(v) && v >= 0 && v < below, qPrintable(field->objectName() + " " + text));
}

// The ten Display fields must exist, while the sign label and the number fields are checked only
// where they are found. Failures are recorded here and noticed by the soak loop through
// currentTestFailed.
void CheckMainState(const QWidget& main) {
    for (int i = 0; i <= 9; ++i) {
        const auto* field = main.findChild<QLineEdit*>(QStringLiteral("Display(%1)").arg(i));
        QVERIFY(field);
        QVERIFY(field->text().size() <= field->maxLength());
    }
    const auto* sign = main.findChild<QLabel*>(QStringLiteral("Label2"));
    if (sign) {
        QVERIFY2(QStringList({"", "+", "-", "x", "/", "?"}).contains(sign->text()),
                 qPrintable(sign->text()));
    }
    // Display(6) and Text2 must stay below 1000, the other number fields below 60.
    if (auto* f = main.findChild<QLineEdit*>(QStringLiteral("Display(6)")))
        CheckNumberField(f, 1000);
    if (auto* f = main.findChild<QLineEdit*>(QStringLiteral("Display(7)"))) CheckNumberField(f, 60);
    if (auto* f = main.findChild<QLineEdit*>(QStringLiteral("Display(8)"))) CheckNumberField(f, 60);
    if (auto* f = main.findChild<QLineEdit*>(QStringLiteral("Text2"))) CheckNumberField(f, 1000);
    if (auto* f = main.findChild<QLineEdit*>(QStringLiteral("Text3"))) CheckNumberField(f, 60);
    if (auto* f = main.findChild<QLineEdit*>(QStringLiteral("Text4"))) CheckNumberField(f, 60);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
  private slots:
    void openingAndClosingEveryWindowLeavesNothingBehind() {
        // Declared before the windows and so destroyed after them, which keeps it in place while
        // they are torn down.
        BoxCloser boxes;
        ProgramWindows windows;
        FormWindow& main = windows.Open(WindowId::Main);
        for (int round = 0; round < 300; ++round) {
            for (const char* item : {"DAEItem", "StdMilItem", "mnuAboutItem", "TapeItem"}) {
                Find<QAction>(&main, item)->trigger();
            }
            // Works on the list as it was before the loop, so a window opened by one of these
            // triggers is not visited itself in this pass.
            for (QWidget* w : OurWindows()) {
                if (auto* info = w->findChild<QAction*>(QStringLiteral("mnuInfoItem")))
                    info->trigger();
            }
            // Main and five others, even if several windows carry mnuInfoItem.
            QCOMPARE(OurWindows().size(), 6);
            for (QWidget* w : OurWindows()) {
                // Main stays, because its menu opens the windows of the next round.
                if (w != &main) w->close();
            }
            // The closed windows have to be gone before the next round triggers the same items
            // again.
            FlushDeletes();
        }
        QCOMPARE(OurWindows().size(), 1);
        // OurWindows skips hidden windows, so this goes through all top-level widgets to find one
        // that was closed but is still alive.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(w == &main || !kWindowNames.contains(w->objectName()),
                     qPrintable(w->objectName() + " was not deleted"));
        }
        // Merely opening and closing windows must not raise any box, not even an expected one.
        QCOMPARE(boxes.Count(), 0);
        QCOMPARE(boxes.Unexpected(), 0);
    }

    void randomUseOfEveryControl() {
        // All random choices come from one generator started with this seed. Seed and step count
        // are logged so that a run can be started again with the same numbers. A setting that is
        // not a number reads as 0, and with 0 steps the loop does not run.
        const unsigned seed = qEnvironmentVariableIsSet("TEMPOVEX_SOAK_SEED")
                                  ? qEnvironmentVariableIntValue("TEMPOVEX_SOAK_SEED")
                                  : 20261222u;
        const int steps = qEnvironmentVariableIsSet("TEMPOVEX_SOAK_STEPS")
                              ? qEnvironmentVariableIntValue("TEMPOVEX_SOAK_STEPS")
                              : 20000;
        qInfo("soak seed %u, %d steps", seed, steps);
        std::mt19937 rng(seed);
        BoxCloser boxes;
        ProgramWindows program;
        // Turns null when Main is deleted, which is how the loop notices that it has to open Main
        // again.
        QPointer<FormWindow> main = &program.Open(WindowId::Main);

        for (int step = 0; step < steps; ++step) {
            // After "Exit" a user starts the program again.
            if (!main) main = &program.Open(WindowId::Main);
            // The draw below needs at least one window, since an empty list would give it the
            // range 0 to -1. Opening Main again above provides that window.
            const QList<QWidget*> windows = OurWindows();
            QWidget* window =
                windows[std::uniform_int_distribution<qsizetype>(0, windows.size() - 1)(rng)];

            // Holds plain QObjects because actions are not widgets. The chain of casts further
            // down sorts them out again.
            std::vector<QObject*> targets;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // Hidden and disabled controls are out of a user's reach, so using them would
                // prove nothing.
                if (!w->isVisibleTo(window) || !w->isEnabled() ||
                    kLeftAlone.contains(w->objectName()))
                    continue;
                auto* edit = qobject_cast<QLineEdit*>(w);
                if ((edit && !edit->isReadOnly()) || qobject_cast<QAbstractButton*>(w) ||
                    qobject_cast<QComboBox*>(w) || qobject_cast<QScrollBar*>(w)) {
                    targets.push_back(w);
                }
            }
            for (QAction* a : window->findChildren<QAction*>()) {
                // Leaves out actions that only open a submenu and those without an object name.
                if (!a->objectName().isEmpty() && !a->menu() && a->isEnabled())
                    targets.push_back(a);
            }
            // Skips the checks too, but still counts as a step.
            if (targets.empty()) continue;
            QObject* target =
                targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(rng)];

            if (auto* action = qobject_cast<QAction*>(target)) {
                // "Exit" ends everything: keep it rare so the other windows get used.
                if (action->objectName() == "mnuExitItem" && rng() % 20 != 0) continue;
                action->trigger();
            } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
                TypeAnything(edit, RandomText(rng));
            } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
                // An empty list has no valid index to draw.
                if (combo->count() > 0) {
                    combo->setCurrentIndex(
                        std::uniform_int_distribution<int>(0, combo->count() - 1)(rng));
                }
            } else if (auto* bar = qobject_cast<QScrollBar*>(target)) {
                // The values 1 to 6 are Qt's single steps, page steps and jumps to either end. 0
                // would do nothing, and 7 is the slider move.
                bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(
                    std::uniform_int_distribution<int>(1, 6)(rng)));
            } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
                button->click();
            }
            // Now and then a window other than Main is closed, as a user would.
            if (rng() % 50 == 0 && window != main) window->close();
            // Has to come before the checks: if "Exit" has ended Main, the pointer is null from
            // here on and its state is not examined.
            FlushDeletes();

            QCOMPARE(boxes.Unexpected(), 0);
            // A modal window left open would block the others, and later steps would do things no
            // user could.
            QVERIFY(!QApplication::activeModalWidget());
            if (main) CheckMainState(*main);
            // Failures inside CheckMainState return only from that helper, so they are asked for
            // here. Without this the loop would run on, and the step that broke the state would
            // not be logged.
            if (QTest::currentTestFailed()) {
                qWarning("failed at step %d", step);
                return;
            }
        }
        qInfo("%lld boxes seen and closed", static_cast<long long>(boxes.Count()));
        for (QWidget* w : OurWindows()) {
            if (w != main) w->close();
        }
        FlushDeletes();
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
