#include "qt/dates/information_window.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <array>

#include "qt/common/controls.h"
#include "qt/common/fonts.h"
#include "qt/common/twips.h"

namespace tempovex {

namespace {

constexpr int kClientWidth = 5055;
constexpr int kClientHeight = 4950;

// A calendar leaf with a red heading band and a grid of days: the window's
// own icon, drawn so that it needs no file.
QIcon CalendarLeafIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const qreal unit = size / 16.0;
        const QRectF leaf(unit, unit, 14 * unit, 14 * unit);
        painter.setPen(QPen(Qt::black, unit));
        painter.setBrush(Qt::white);
        painter.drawRect(leaf);
        painter.fillRect(QRectF(leaf.left(), leaf.top(), leaf.width(), 4 * unit), Qt::red);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                painter.drawRect(QRectF((2.5 + 3 * column) * unit, (7 + 2.5 * row) * unit,
                                        1.5 * unit, 1.5 * unit));
            }
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

Information::Information()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Information"));
    setWindowTitle(QStringLiteral("Information"));
    setWindowIcon(CalendarLeafIcon());
    setFixedSize(Twips(kClientWidth), Twips(kClientHeight));

    QGroupBox* frame = MakeFrame(
        this, QStringLiteral("Frame1"), QStringLiteral("Facts About The Gregorian Calendar"),
        {120, 120, 4815, 4695}, SerifFont(12, {.bold = true, .italic = true}));

    struct Fact {
        const char* name;
        const char* text;
        Place place;
    };
    static constexpr std::array<Fact, 3> kFacts = {{
        {"Label1",
         "It was fully implemented in 1583. Therefore, any year before that can only be "
         "calculated in theory.",
         {240, 480, 4455, 1215}},
        {"Label2",
         "Months January, March, May, July, August, October and December have 31 days. All the "
         "rest have 30 days except February, which has either 28 or 29 days.",
         {240, 1680, 4455, 1695}},
        {"Label3",
         "This engine takes into account leap years and leap centuries for accuracy of analysis.",
         {240, 3480, 4455, 1095}},
    }};
    for (const Fact& fact : kFacts) {
        QLabel* label = MakeLabel(frame, QString::fromLatin1(fact.name),
                                  QString::fromLatin1(fact.text), fact.place, SerifFont(14.25));
        label->setWordWrap(true);
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), frameGeometry().size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
}

}  // namespace tempovex
