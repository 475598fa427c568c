#include "qt/dates/information_window.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "core/dates/information_form.h"

namespace tempovex {

namespace {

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

Information::Information() : FormWindow(InformationForm()), presenter_(view()) {
    setWindowIcon(CalendarLeafIcon());
    Attach(presenter_);
}

}  // namespace tempovex
