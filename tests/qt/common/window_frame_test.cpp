// The frame of a window built from its form, on a desktop of two screens
// side by side (two_screens.json): a resizable form grows from its own size
// and moves its controls by their anchors; a BesideOwner form opens beside
// the window that opens it, kept whole on that window's screen; a form that
// remembers its place comes back where it closed, while that place is on a
// screen, in settings of a folder of each test's own.
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <climits>
#include <memory>

#include "core/common/form.h"
#include "qt/common/form_window.h"
#include "qt/common/twips.h"
#include "tests/qt/support/window_test.h"

using namespace tempovex;
using namespace tempovex::testing;

namespace {

constexpr std::array kControls = {
    Control{.name = "Rows",
            .kind = ControlKind::ListBox,
            .place = {120, 120, 3000, 1500},
            .tab = 0,
            .anchor = Anchor::Fill},
    Control{.name = "Figures",
            .place = {120, 1740, 3000, 300},
            .caption = Verbatim("Total"),
            .anchor = Anchor::BottomStretch},
    Control{.name = "Copy",
            .kind = ControlKind::Button,
            .place = {120, 2160, 1200, 375},
            .caption = Verbatim("Copy"),
            .tab = 1,
            .anchor = Anchor::Bottom},
    Control{.name = "Corner", .place = {1500, 2160, 600, 300}, .caption = Verbatim("x")},
};

// 216 by 176 pixels inside a frame of 2 on every side: 220 by 180 outside.
constexpr Form kGrowing{
    .name = "Growing",
    .caption = Verbatim("Growing"),
    .placement = Placement::BesideOwner,
    .clientWidth = 3240,
    .clientHeight = 2640,
    .controls = kControls,
    .resizable = true,
    .remembersPlace = true,
};
constexpr QSize kFrame(220, 180);

// The screens of two_screens.json.
const QRect kLeftScreen(0, 0, 1920, 1080);
const QRect kRightScreen(1920, 0, 1024, 768);

// A window that opens another, its frame where it is asked to be.
struct Owner {
    explicit Owner(const QRect& frame) {
        widget.resize(frame.size() - QSize(4, 4));
        widget.move(frame.topLeft());
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget)) qWarning("the owner is not shown");
    }
    QWidget widget;
};

std::unique_ptr<FormWindow> Open(QWidget* owner) {
    auto window = std::make_unique<FormWindow>(kGrowing, owner);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the window is not shown");
    return window;
}

}  // namespace

class WindowFrameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> settings_;

    static QSettings Kept() {
        return QSettings(QStringLiteral("Tempovex"), QStringLiteral("Tempovex"));
    }

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::screens()[1]->geometry(), kRightScreen);
    }
    void init() {
        settings_ = std::make_unique<QTemporaryDir>();
        QVERIFY(settings_->isValid());
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, settings_->path());
    }
    void cleanup() { settings_.reset(); }

    void growsFromTheFormsSizeByTheControlsAnchors() {
        const std::unique_ptr<FormWindow> window = Open(nullptr);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(window->minimumSize(), QSize(Twips(3240), Twips(2640)));
        QVERIFY(window->maximumSize().width() > window->minimumSize().width());
        const QRect rows = TwipsRect({120, 120, 3000, 1500});
        const QRect figures = TwipsRect({120, 1740, 3000, 300});
        const QRect copy = TwipsRect({120, 2160, 1200, 375});
        const QRect corner = TwipsRect({1500, 2160, 600, 300});
        const auto place = [&](const char* name) {
            return Find<QWidget>(window.get(), QString::fromLatin1(name))->geometry();
        };
        QCOMPARE(place("Rows"), rows);

        window->resize(window->size() + QSize(100, 60));
        QCOMPARE(place("Rows"), rows.adjusted(0, 0, 100, 60));
        QCOMPARE(place("Figures"), figures.translated(0, 60).adjusted(0, 0, 100, 0));
        QCOMPARE(place("Copy"), copy.translated(0, 60));
        QCOMPARE(place("Corner"), corner);

        // A control the presenter moves goes on from its new place.
        window->view().SetPlace("Copy", {240, 2160, 1200, 375});
        QCOMPARE(place("Copy"), TwipsRect({240, 2160, 1200, 375}).translated(0, 60));

        // Never smaller than the form.
        window->resize(10, 10);
        QCOMPARE(window->size(), window->minimumSize());
        QCOMPARE(place("Rows"), rows);
        QCOMPARE(place("Copy"), TwipsRect({240, 2160, 1200, 375}));
    }

    void opensBesideItsOwner_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on the right") << QRect(100, 100, 404, 304) << QPoint(504, 100);
        QTest::newRow("on the left: no room on the right")
            << QRect(1416, 100, 404, 304) << QPoint(1196, 100);
        // Room on neither side: on the side with more (the right, where they
        // are even), moved in no more than the screen needs.
        QTest::newRow("room on neither side") << QRect(100, 100, 1720, 304) << QPoint(1700, 100);
        QTest::newRow("kept whole above the screen's bottom")
            << QRect(100, 950, 404, 104) << QPoint(504, 1080 - 180);
        QTest::newRow("kept whole below the screen's top, title bar and all")
            << QRect(100, -50, 404, 304) << QPoint(504, 0);
        QTest::newRow("on the right of the second screen")
            << QRect(2040, 50, 404, 304) << QPoint(2444, 50);
        QTest::newRow("on the left at the second screen's right edge")
            << QRect(2530, 50, 404, 304) << QPoint(2310, 50);
        // The left side lies on the first screen, which is not the owner's:
        // the window stays on the owner's, at its left edge.
        QTest::newRow("at its screen's edge where the left is another screen")
            << QRect(1940, 50, 1000, 304) << QPoint(1920, 50);
    }
    void opensBesideItsOwner() {
        QFETCH(QRect, owner);
        QFETCH(QPoint, expected);
        Owner opener(owner);
        QCOMPARE(opener.widget.frameGeometry(), owner);
        const std::unique_ptr<FormWindow> window = Open(&opener.widget);
        QCOMPARE(window->frameGeometry(), QRect(expected, kFrame));
    }

    void comesBackWhereItClosed() {
        const QRect second(2100, 100, 404, 304);
        {
            const std::unique_ptr<FormWindow> window = Open(nullptr);
            window->resize(400, 300);
            window->move(second.topLeft());
            QVERIFY(window->close());
        }
        QCOMPARE(Kept().value("windows/Growing/position").toPoint(), second.topLeft());
        QCOMPARE(Kept().value("windows/Growing/size").toSize(), QSize(400, 300));
        QCOMPARE(Kept().value("windows/Growing/maximized").toBool(), false);

        // Whoever opens it, it stands where it was.
        Owner opener(QRect(100, 100, 404, 304));
        const std::unique_ptr<FormWindow> window = Open(&opener.widget);
        QCOMPARE(window->frameGeometry(), second);
    }

    void aKeptPlaceNoScreenShowsGivesWayToTheForms_data() {
        QTest::addColumn<QVariant>("position");
        QTest::addColumn<QVariant>("size");
        QTest::newRow("beyond today's screens")
            << QVariant(QPoint(5000, 100)) << QVariant(QSize(300, 200));
        QTest::newRow("title bar above the screens")
            << QVariant(QPoint(100, -400)) << QVariant(QSize(300, 200));
        QTest::newRow("below the smaller screen")
            << QVariant(QPoint(2040, 900)) << QVariant(QSize(300, 200));
        QTest::newRow("farthest point")
            << QVariant(QPoint(INT_MAX, INT_MAX)) << QVariant(QSize(INT_MAX, INT_MAX));
        QTest::newRow("no size") << QVariant(QPoint(100, 100)) << QVariant(QSize(-5, 10));
        QTest::newRow("not a place")
            << QVariant(QStringLiteral("elsewhere")) << QVariant(QStringLiteral("large"));
        QTest::newRow("a place without a size") << QVariant(QPoint(100, 100)) << QVariant();
    }
    void aKeptPlaceNoScreenShowsGivesWayToTheForms() {
        QFETCH(QVariant, position);
        QFETCH(QVariant, size);
        {
            QSettings kept = Kept();
            kept.setValue("windows/Growing/position", position);
            kept.setValue("windows/Growing/size", size);
        }
        Owner opener(QRect(100, 100, 404, 304));
        const std::unique_ptr<FormWindow> window = Open(&opener.widget);
        QCOMPARE(window->frameGeometry(), QRect(QPoint(504, 100), kFrame));
    }

    // A screen smaller than the one it closed on takes it whole; the form's
    // size is the least it shrinks to.
    void aKeptPlaceIsKeptWholeOnItsScreen_data() {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("larger than the screen")
            << QPoint(1940, 10) << QSize(3000, 3000)
            << QRect(kRightScreen.topLeft(), kRightScreen.size());
        QTest::newRow("over the screen's right edge")
            << QPoint(2640, 10) << QSize(400, 300) << QRect(2944 - 404, 10, 404, 304);
        QTest::newRow("title bar partly off the screen's left")
            << QPoint(-200, 100) << QSize(300, 200) << QRect(0, 100, 304, 204);
        QTest::newRow("smaller than the form")
            << QPoint(1940, 10) << QSize(50, 40) << QRect(QPoint(1940, 10), kFrame);
    }
    void aKeptPlaceIsKeptWholeOnItsScreen() {
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        {
            QSettings kept = Kept();
            kept.setValue("windows/Growing/position", position);
            kept.setValue("windows/Growing/size", size);
        }
        const std::unique_ptr<FormWindow> window = Open(nullptr);
        QCOMPARE(window->frameGeometry(), expected);
    }

    void aMaximisedWindowComesBackMaximised() {
        const QRect normal(300, 200, 404, 304);
        {
            const std::unique_ptr<FormWindow> window = Open(nullptr);
            window->resize(400, 300);
            window->move(normal.topLeft());
            window->showMaximized();
            QTRY_VERIFY(window->isMaximized());
            QVERIFY(window->close());
        }
        QCOMPARE(Kept().value("windows/Growing/maximized").toBool(), true);
        QCOMPARE(Kept().value("windows/Growing/position").toPoint(), normal.topLeft());
        const std::unique_ptr<FormWindow> window = Open(nullptr);
        QVERIFY(window->isMaximized());
    }
};

QTEST_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
