/*
 * Computes where a window's frame goes from plain rectangles, and keeps a closed window's place in
 * the program's settings. The placing functions touch no window: the caller passes frames and the
 * free area and gets a rectangle back. Reading and writing share one settings group per form and
 * the same three keys, so a change to either side must be made in both.
 */
#include "qt/common/window_place.h"

#include <QSettings>
#include <QVariant>
#include <algorithm>

#include "qt/common/form_builder.h"

namespace tempovex {

namespace {

// Farther than any desktop reaches: a kept value beyond it was not written
// by a window, and its sums could not be trusted to fit an int.
constexpr int kFarthest = 1 << 20;

QString Group(std::string_view form) {
    return QStringLiteral("windows/") + ToQt(form);
}

// QSettings can be neither copied nor moved, so it has to be returned as a temporary, built
// straight in the caller's variable.
QSettings Settings() {
    return QSettings(QStringLiteral("Tempovex"), QStringLiteral("Tempovex"));
}

bool Near(int value) {
    return value > -kFarthest && value < kFarthest;
}

}  // namespace

QRect PlaceOver(const QRect& opener, const QSize& frame) {
    QRect place(QPoint(0, 0), frame);
    place.moveCenter(opener.center());
    return place;
}

// QRect's right() is the last pixel inside, hence the + 1: an opener over 100 to 499 puts a 300
// wide frame at 500 to 799, which still fits an area ending at 799.
QRect PlaceBeside(const QRect& opener, const QSize& frame, const QRect& area) {
    const QRect right(QPoint(opener.right() + 1, opener.top()), frame);
    if (right.right() <= area.right()) return right;
    const QRect left(QPoint(opener.left() - frame.width(), opener.top()), frame);
    if (left.left() >= area.left()) return left;
    return PlaceOver(opener, frame);
}

QRect KeptWhole(const QRect& place, const QRect& area) {
    QRect whole = place;
    // The inner min pulls the frame back from the right edge, the outer max then lets the left
    // edge win. In an area over 0 to 999, a 300 wide frame at 900 moves to 700; a 1200 wide one
    // gets min -200, then 0.
    whole.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
    whole.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    return whole;
}

std::optional<KeptPlace> ReadKeptPlace(std::string_view form) {
    QSettings settings = Settings();
    settings.beginGroup(Group(form));
    const QVariant position = settings.value(QStringLiteral("position"));
    const QVariant size = settings.value(QStringLiteral("size"));
    // A missing key gives an invalid QVariant, whose type fails here too, so a form never stored
    // ends in nullopt.
    if (position.metaType() != QMetaType::fromType<QPoint>() ||
        size.metaType() != QMetaType::fromType<QSize>()) {
        return std::nullopt;
    }
    KeptPlace kept{position.toPoint(), size.toSize(),
                   settings.value(QStringLiteral("maximized")).toBool()};
    if (!Near(kept.frameTopLeft.x()) || !Near(kept.frameTopLeft.y()) || kept.size.isEmpty() ||
        !Near(kept.size.width()) || !Near(kept.size.height())) {
        return std::nullopt;
    }
    return kept;
}

// Stores the place unchecked; ReadKeptPlace is where values out of range are turned away.
void WriteKeptPlace(std::string_view form, const KeptPlace& place) {
    QSettings settings = Settings();
    settings.beginGroup(Group(form));
    settings.setValue(QStringLiteral("position"), place.frameTopLeft);
    settings.setValue(QStringLiteral("size"), place.size);
    settings.setValue(QStringLiteral("maximized"), place.maximized);
}

}  // namespace tempovex
