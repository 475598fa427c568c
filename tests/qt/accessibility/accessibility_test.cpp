// What a screen reader and a keyboard user get from every window of the
// program: spoken names and descriptions through QAccessible, the lights
// that say their state, the access letters of the menus, the controls that
// Tab reaches, and texts that fit their controls.
#include "qt/common/accessibility.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <memory>

#include "core/common/version.h"
#include "core/platform/memory_system.h"
#include "core/platform/memory_tape_file.h"
#include "qt/common/form_builder.h"
#include "tests/qt/support/box_closer.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

const QStringList kWindows = {"Main", "Date", "Information", "frmAbout", "StdMil", "Tape", "Help"};

// The Tape window shows a Tape in memory; the others keep the program's.
std::unique_ptr<TapeFile> TapeFileFor(const QString& name) {
    if (name == "Tape") return std::make_unique<MemoryTapeFile>();
    return nullptr;
}

// The program's own controls, not the parts Qt builds inside them (a list's
// pop-up, a frame's layout helpers), which carry no name or a "qt_" one.
bool IsOwnControl(const QWidget* w) {
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Results shown in a label rather than a field.
const QSet<QString> kLabelResults = {"Main/Label2", "Tape/TapeTotal", "Tape/TapeAverage"};

// The controls a screen reader must be able to name: every field, button,
// option, check box, list and scroll bar, whatever can take the focus
// (the lights, the About window's link), and the results shown in labels.
QList<QWidget*> SpokenControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!IsOwnControl(w)) continue;
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w);
        const bool focusable = (w->focusPolicy() & Qt::TabFocus) != 0;
        const bool labelResult =
            kLabelResults.contains(window->objectName() + QLatin1Char('/') + w->objectName());
        if (input || focusable || labelResult) controls << w;
    }
    return controls;
}

QString RoleName(QAccessible::Role role) {
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(role);
}

// The name a screen reader speaks for a control. On Linux a list's own name
// is its selected entry, and the reader names the list by the label that
// stands for it (its buddy) instead.
QString SpokenName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face) return {};
    if (face->role() == QAccessible::ComboBox) {
        for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
            if (other && qobject_cast<QLabel*>(other->object()))
                return other->text(QAccessible::Name);
        }
    }
    return face->text(QAccessible::Name);
}

QString SpokenDescription(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString();
}

// The access letter of a caption ("&Help" gives "h"); empty when it has none.
QString AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.mid(i + 1, 1).toLower();
    }
    return {};
}

// The widgets that Tab reaches, starting from the window's focus, going
// round the whole chain once.
QList<QWidget*> TabCycle(QWidget* window) {
    QList<QWidget*> seen;
    QWidget* first = QApplication::focusWidget();
    if (!first) return seen;
    QWidget* focus = first;
    for (int presses = 0; presses < 200; ++presses) {
        if (!seen.contains(focus)) seen << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (!focus || focus == first || !window->isAncestorOf(focus)) break;
    }
    return seen;
}

QAccessible::State StateOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->state();
}

struct OpenWindowFixture {
    explicit OpenWindowFixture(const QString& name)
        : windows(TapeFileFor(name)), window(&windows.Open(WindowNamed(name))) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("window %s not active", qPrintable(name));
    }
    ~OpenWindowFixture() {
        // The windows the menus opened go with the test's own.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != window.get() && w->testAttribute(Qt::WA_DeleteOnClose)) w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename T = QWidget>
    T* Get(const char* name) const {
        return Find<T>(window.get(), QString::fromLatin1(name));
    }
    ProgramWindows windows;
    QPointer<FormWindow> window;
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // QT_SCALE_FACTOR=2 runs every check on a screen of twice the density.
        qInfo("device pixels per pixel: %g", qApp->devicePixelRatio());
        InstallAccessibility();
    }

    void windows_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : kWindows) QTest::newRow(qPrintable(name)) << name;
    }

    // Every control has a non-empty name of its own within its window and
    // its tooltip as its description. The names are printed as a table.
    void controlsHaveDistinctNamesAndTheirTooltips_data() { windows_data(); }
    void controlsHaveDistinctNamesAndTheirTooltips() {
        QFETCH(QString, window);
        OpenWindowFixture f(window);
        QHash<QString, QString> ownerOfName;
        for (QWidget* w : SpokenControls(f.window.get())) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(face, qPrintable(w->objectName()));
            const QString name = SpokenName(w);
            qInfo().noquote() << QStringLiteral("| %1 | %2 | %3 | %4 |")
                                     .arg(window, w->objectName(), RoleName(face->role()), name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName() + " has no name"));
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                QVERIFY2(name != list->currentText(),
                         qPrintable(w->objectName() + " is named by its selected entry"));
            }
            QVERIFY2(!ownerOfName.contains(name),
                     qPrintable(QStringLiteral("%1 and %2 are both \"%3\"")
                                    .arg(ownerOfName.value(name), w->objectName(), name)));
            ownerOfName.insert(name, w->objectName());
            // A link says what it does instead of its tooltip.
            if (!w->toolTip().isEmpty() && face->role() != QAccessible::Link) {
                QCOMPARE(face->text(QAccessible::Description), w->toolTip());
            }
        }
        if (window == "Information")
            QVERIFY(ownerOfName.isEmpty());
        else
            QVERIFY(!ownerOfName.isEmpty());
    }

    // Every window is a window to a screen reader (AT-SPI's "frame"), under
    // the application, whatever kind of window its form makes it.
    void everyWindowHasTheWindowRole_data() { windows_data(); }
    void everyWindowHasTheWindowRole() {
        QFETCH(QString, window);
        OpenWindowFixture f(window);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.window.get());
        QVERIFY(face);
        QCOMPARE(RoleName(face->role()), RoleName(QAccessible::Window));
        QCOMPARE(face->text(QAccessible::Name), f.window->windowTitle());
        QVERIFY(face->parent());
        QCOMPARE(face->parent()->role(), QAccessible::Application);
    }

    // The lights are status indicators, not frames (which AT-SPI takes for
    // top-level windows); the mail link is a link named by its address that
    // says what it does, and a screen reader's press opens the mail.
    void lightsAreIndicatorsAndTheMailLinkIsALink() {
        {
            OpenWindowFixture f("Date");
            for (const char* light : {"Light1", "Light2"}) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.Get(light));
                QCOMPARE(RoleName(face->role()), RoleName(QAccessible::StatusBar));
                QVERIFY(face->text(QAccessible::Name).endsWith(QLatin1String(": off")));
                QVERIFY(face->state().focusable);
            }
        }
        MemorySystem system;
        ProgramWindows windows(system);
        FormWindow& about = windows.Open(WindowId::About);
        QAccessibleInterface* link =
            QAccessible::queryAccessibleInterface(Find<QWidget>(&about, "Label3"));
        QCOMPARE(RoleName(link->role()), RoleName(QAccessible::Link));
        QCOMPARE(link->text(QAccessible::Name), ToQt(kFeedbackAddress));
        QCOMPARE(link->text(QAccessible::Description), QStringLiteral("Send feedback by mail"));
        QVERIFY(link->state().focusable);
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(system.LinksOpened().empty());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(system.LinksOpened().size(), std::size_t{1});
    }

    // Hide Fraction Section narrows Main to the calculator: the fraction
    // tools stay visible to Qt but lie outside the window, so a screen reader
    // is told they are off screen until they come back. (The events that say
    // so as it happens are heard by tests/qt/accessibility/atspi_check.py.)
    void theHiddenFractionSectionIsOffScreen() {
        OpenWindowFixture f("Main");
        QList<QWidget*> fractions;
        for (const char* frame : {"Frame2", "Frame3"}) {
            fractions << f.Get(frame) << SpokenControls(f.Get(frame));
        }
        const QList<QWidget*> calculator = SpokenControls(f.Get("Frame1"));
        QVERIFY(fractions.size() > 2 && !calculator.isEmpty());
        const auto offScreen = [](const QList<QWidget*>& controls) {
            QStringList names;
            for (QWidget* w : controls) {
                if (StateOf(w).offscreen) names << w->objectName();
            }
            return names;
        };
        QVERIFY2(offScreen(fractions).isEmpty(), qPrintable(offScreen(fractions).join(", ")));

        QAction* hide = f.window->findChild<QAction*>(QStringLiteral("HFCItem"));
        hide->trigger();
        QVERIFY(hide->isChecked());
        QCOMPARE(offScreen(fractions).size(), fractions.size());
        QVERIFY2(offScreen(calculator).isEmpty(), qPrintable(offScreen(calculator).join(", ")));
        for (QWidget* w : fractions) {
            // Narrowed away, not hidden.
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QVERIFY(!StateOf(w).invisible);
        }

        hide->trigger();
        QVERIFY(!hide->isChecked());
        QVERIFY2(offScreen(fractions).isEmpty(), qPrintable(offScreen(fractions).join(", ")));
    }

    // A result is announced through the window's notification: it takes the
    // words as its name and shows itself, which is what AT-SPI screen readers
    // speak at once. (tests/qt/accessibility/atspi_check.py hears it through
    // a real AT-SPI bus.)
    void resultsAreAnnouncedThroughTheWindowsNotification() {
        OpenWindowFixture f("Main");
        const auto notification = [&]() -> QAccessibleInterface* {
            for (QObject* child : f.window->children()) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
                if (face && face->role() == QAccessible::Notification) return face;
            }
            return nullptr;
        };
        QVERIFY(!notification());
        Type(f.Get<QLineEdit>("Text1"), QStringLiteral("1.5"));
        Click(f.Get("Option1"));
        Click(f.Get("Command9"));
        QAccessibleInterface* said = notification();
        QVERIFY(said);
        const QString spoken = QStringLiteral("Result 1 hour 30 minutes 0 seconds");
        QCOMPARE(said->text(QAccessible::Name), spoken);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.window.get());
        QCOMPARE(said->parent(), window);
        QVERIFY(!said->state().invisible && !said->state().offscreen);
        QCOMPARE(said->childCount(), 1);
        QCOMPARE(RoleName(said->child(0)->role()), RoleName(QAccessible::StaticText));
        QCOMPARE(said->child(0)->text(QAccessible::Name), spoken);
        QCOMPARE(said->child(0)->parent(), said);
        // Not a control: Tab and a review of the window never meet it.
        for (int i = 0; i < window->childCount(); ++i) QVERIFY(window->child(i) != said);

        // The next result goes out through the same object.
        Type(f.Get<QLineEdit>("Text1"), QStringLiteral("90.5"));
        Click(f.Get("Option2"));
        Click(f.Get("Command9"));
        QCOMPARE(notification(), said);
        QCOMPARE(said->text(QAccessible::Name),
                 QStringLiteral("Result 1 hour 30 minutes 30 seconds"));
    }

    // The calculator changes tooltips as the operator changes; the spoken
    // description has to go along, and come back with Clear.
    void descriptionsFollowTheTooltipsThatChange() {
        OpenWindowFixture f("Main");
        QWidget* constant = f.Get("Display(9)");
        QWidget* secondMinutes = f.Get("Display(4)");
        QVERIFY(constant && secondMinutes);
        struct Step {
            const char* button;
            QString constantTip;
        };
        const Step steps[] = {
            {"Command3", "Enter A Value To Be Multiplied With"},
            {"Command4", "Enter A Value To Be Divided By"},
        };
        for (const Step& step : steps) {
            Click(f.Get(step.button));
            QCOMPARE(constant->toolTip(), step.constantTip);
            QCOMPARE(SpokenDescription(constant), step.constantTip);
        }
        Click(f.Get("Command6"));
        QCOMPARE(SpokenDescription(secondMinutes), QStringLiteral("Enter Another Set"));
        QCOMPARE(SpokenDescription(secondMinutes), secondMinutes->toolTip());
    }

    // The operator sign is read out in words, "?" included.
    void operatorSignIsSpokenInWords() {
        OpenWindowFixture f("Main");
        QWidget* sign = f.Get("Label2");
        QCOMPARE(SpokenName(sign), QStringLiteral("Operator: none"));
        Click(f.Get("Command5"));  // "=" with no operator asks for one
        QCOMPARE(SpokenName(sign), QStringLiteral("Operator: choose one first"));
        const std::pair<const char*, const char*> operators[] = {
            {"Command1", "Operator: plus"},
            {"Command2", "Operator: minus"},
            {"Command3", "Operator: times"},
            {"Command4", "Operator: divided by"}};
        for (const auto& [button, spoken] : operators) {
            Click(f.Get(button));
            QCOMPARE(SpokenName(sign), QString::fromLatin1(spoken));
        }
        Click(f.Get("Command6"));
        QCOMPARE(SpokenName(sign), QStringLiteral("Operator: none"));
    }

    // The lights of the date analysis say their state and change with it,
    // on every path that turns them on or off.
    void lightsSayTheirState() {
        OpenWindowFixture f("Date");
        QWidget* theory = f.Get("Light1");
        QWidget* fact = f.Get("Light2");
        auto* year = f.Get<QLineEdit>("Year");
        auto* range = f.Get<QScrollBar>("Range");
        QVERIFY(theory && fact && year && range);
        range->setValue(1);
        const auto states = [&] { return QStringList{SpokenName(theory), SpokenName(fact)}; };
        const QStringList off = {"Theoretical: off", "Factual: off"};
        const QStringList theoretical = {"Theoretical: on", "Factual: off"};
        const QStringList factual = {"Theoretical: off", "Factual: on"};
        QCOMPARE(states(), off);

        struct Step {
            const char* what;
            const char* yearText;  // typed first unless null
            const char* button;
            QStringList expected;
        };
        const Step steps[] = {
            {"before 1583", "1500", "Analyze", theoretical},
            {"from 1583 on", "2000", "Analyze", factual},
            {"back before 1583", "1582", "Analyze", theoretical},
            {"Clear", nullptr, "Clear", off},
            {"again", "1583", "Analyze", factual},
            {"refused year", "0", "Analyze", off},
            {"again", "1000", "Analyze", theoretical},
            {"Reset", nullptr, "Reset", off},
        };
        BoxCloser boxes;
        for (const Step& step : steps) {
            if (step.yearText) Type(year, QString::fromLatin1(step.yearText));
            Click(f.Get(step.button));
            QVERIFY2(states() == step.expected,
                     qPrintable(QString::fromLatin1(step.what) + ": " + states().join(", ")));
        }
        QCOMPARE(boxes.Take().size(), 1);
        QCOMPARE(boxes.Unexpected(), 0);
    }

    // Every menu and menu entry has an access letter, none shared within
    // its menu, and Alt with a menu's letter opens that menu.
    void menusHaveDistinctAccessLetters_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("Main") << QStringLiteral("Main");
        QTest::newRow("Date") << QStringLiteral("Date");
    }
    void menusHaveDistinctAccessLetters() {
        QFETCH(QString, window);
        OpenWindowFixture f(window);
        auto* bar = f.window->findChild<QMenuBar*>();
        QVERIFY(bar);
        QSet<QString> barLetters;
        for (QAction* top : bar->actions()) {
            const QString letter = AccessLetter(top->text());
            QVERIFY2(!letter.isEmpty(), qPrintable(top->text()));
            QVERIFY2(!barLetters.contains(letter), qPrintable(top->text()));
            barLetters.insert(letter);
            QSet<QString> itemLetters;
            for (QAction* item : top->menu()->actions()) {
                if (item->isSeparator()) continue;
                const QString itemLetter = AccessLetter(item->text());
                QVERIFY2(!itemLetter.isEmpty(), qPrintable(item->text()));
                QVERIFY2(!itemLetters.contains(itemLetter), qPrintable(item->text()));
                itemLetters.insert(itemLetter);
            }

            QTest::keyClick(f.window.get(), letter.at(0).toLatin1(), Qt::AltModifier);
            QTRY_VERIFY2(top->menu()->isVisible(), qPrintable(top->text()));
            QTest::keyClick(top->menu(), Qt::Key_Escape);
            QTest::keyClick(bar, Qt::Key_Escape);
            QTRY_VERIFY(!top->menu()->isVisible());
        }
    }

    // The keyboard alone reaches every control that takes input or shows a
    // result: Tab goes round the window, and the arrow keys move among the
    // options of a group.
    void keyboardReachesEveryControl_data() { windows_data(); }
    void keyboardReachesEveryControl() {
        QFETCH(QString, window);
        OpenWindowFixture f(window);
        QList<QWidget*> reached = TabCycle(f.window.get());
        // Options of one group share a single stop in the Tab chain once
        // one of them is chosen; the arrow keys go from one to the next.
        for (qsizetype i = 0; i < reached.size(); ++i) {
            auto* option = qobject_cast<QRadioButton*>(reached[i]);
            if (!option) continue;
            for (int steps = 0; steps < 5; ++steps) {
                option->setFocus();
                QTest::keyClick(option, Qt::Key_Right);
                auto* next = qobject_cast<QRadioButton*>(QApplication::focusWidget());
                if (!next || reached.contains(next)) break;
                reached << next;
                option = next;
            }
        }
        QStringList missing;
        for (QWidget* w : SpokenControls(f.window.get())) {
            if (!w->isVisibleTo(f.window.get()) || !w->isEnabled()) continue;
            if (kLabelResults.contains(window + QLatin1Char('/') + w->objectName())) continue;
            // A control whose stop the form withholds for now (the
            // calculator's constant while another field covers it) keeps its
            // tab index and is passed by until its presenter makes it a stop.
            const bool stopWithheld =
                w->property("tabIndex").isValid() && !(w->focusPolicy() & Qt::TabFocus);
            if (stopWithheld) continue;
            if (!reached.contains(w)) missing << w->objectName();
        }
        QVERIFY2(missing.isEmpty(), qPrintable("out of reach: " + missing.join(", ")));
    }

    // No caption is cut: the text of every label, button, option and check
    // box fits the width it has, and a wrapped text its height.
    void captionsFitTheirControls_data() { windows_data(); }
    void captionsFitTheirControls() {
        QFETCH(QString, window);
        OpenWindowFixture f(window);
        QStringList cut;
        for (QWidget* w : f.window->findChildren<QWidget*>()) {
            if (!IsOwnControl(w) || !w->isVisibleTo(f.window.get())) continue;
            int needed = 0;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (label->text().isEmpty()) continue;
                if (label->wordWrap()) {
                    // A wrapped text is cut at the bottom instead.
                    const int tall = label->heightForWidth(label->width());
                    if (tall > label->height()) {
                        cut << QStringLiteral("%1 (%2 high > %3)")
                                   .arg(w->objectName())
                                   .arg(tall)
                                   .arg(label->height());
                    }
                    continue;
                }
                needed = label->fontMetrics().horizontalAdvance(label->text()) +
                         2 * (label->frameWidth() + label->margin());
            } else if (qobject_cast<QAbstractButton*>(w)) {
                needed = w->sizeHint().width();
                // Buttons draw their caption centred with room to spare
                // around it; what counts is the caption itself.
                if (auto* push = qobject_cast<QPushButton*>(w))
                    needed = push->fontMetrics().horizontalAdvance(push->text());
            } else {
                continue;
            }
            if (needed > w->width()) {
                cut << QStringLiteral("%1 (%2 > %3)")
                           .arg(w->objectName())
                           .arg(needed)
                           .arg(w->width());
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable("cut: " + cut.join(", ")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
