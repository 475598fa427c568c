/*
 * Opens the Information window and checks its look: title, size, icon, missing maximize button,
 * one titled frame and three labels of fixed text. Places are given in twips as left, top, width
 * and height, and are converted before they are compared with the widgets' pixel geometry. The
 * window belongs to a local ProgramWindows, which has to outlive the checks on it.
 */
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "qt/common/twips.h"
#include "tests/qt/support/program_windows.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

class InformationWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void showsTheThreeFactsInTheirFrame() {
        ProgramWindows windows;
        FormWindow& window = windows.Open(WindowId::Information);
        QCOMPARE(window.windowTitle(), QStringLiteral("Information"));
        QCOMPARE(window.size(), QSize(Twips(5055), Twips(4950)));
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

        auto* frame = Find<QGroupBox>(&window, QStringLiteral("Frame1"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Facts About The Gregorian Calendar"));
        QCOMPARE(frame->geometry(), TwipsRect({120, 120, 4815, 4695}));
        QVERIFY(frame->font().bold() && frame->font().italic());

        // The name also serves as the failure message, telling which label of the table broke a
        // check.
        const struct {
            const char* name;
            const char* text;
            Place place;
        } labels[] = {
            {"Label1",
             "It was fully implemented in 1583. Therefore, any year before that can only be "
             "calculated in theory.",
             {240, 480, 4455, 1215}},
            {"Label2",
             "Months January, March, May, July, August, October and December have 31 days. All "
             "the rest have 30 days except February, which has either 28 or 29 days.",
             {240, 1680, 4455, 1695}},
            {"Label3",
             "This engine takes into account leap years and leap centuries for accuracy of "
             "analysis.",
             {240, 3480, 4455, 1095}},
        };
        for (const auto& l : labels) {
            auto* label = Find<QLabel>(frame, QString::fromLatin1(l.name));
            // A failed check returns from the test, so the lines below can use the pointer freely.
            QVERIFY2(label, l.name);
            QCOMPARE(label->text(), QString::fromLatin1(l.text));
            QVERIFY2(label->wordWrap(), l.name);
            QCOMPARE(label->geometry(), TwipsRect(l.place));
            // Qt child widgets inherit their parent's font, so inside this bold italic frame a
            // label has to switch italic off itself.
            QVERIFY2(label->font().bold() && !label->font().italic(), l.name);
            // The wrapped text fits its label.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), l.name);
        }
    }
};

// QTEST_MAIN creates the QApplication that widgets need, and the .moc include supplies the
// meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(InformationWindowTest)
#include "information_window_test.moc"
