#include "qt/common/program_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>

namespace tempovex {

namespace {

constexpr std::array kSizes = {16, 24, 32, 48, 64, 128, 256};

// Reads a picture, as PNG and nothing else, when a size is asked for, and
// keeps none: the window system takes each size once, the About window one.
// QIcon's own engine would keep every size it ever read for as long as the
// program runs, and would have the image plug-ins guess each file's format.
class PngIconEngine : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        Q_UNUSED(state);
        // The smallest picture at least as large, else the largest.
        const int wanted = std::max(size.width(), size.height());
        const auto found =
            std::find_if(kSizes.begin(), kSizes.end(), [wanted](int s) { return s >= wanted; });
        const int side = found == kSizes.end() ? kSizes.back() : *found;
        QImageReader reader(QStringLiteral(":/icons/tempovex-%1.png").arg(side), "png");
        reader.setAutoDetectImageFormat(false);
        QPixmap picture = QPixmap::fromImage(reader.read());
        if (picture.isNull()) return picture;
        if (picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), kSizes.back()});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kSizes) sizes << QSize(side, side);
        return sizes;
    }

    QString key() const override { return QStringLiteral("tempovex-png"); }
    QIconEngine* clone() const override { return new PngIconEngine; }
};

}  // namespace

QIcon ProgramIcon() {
    return QIcon(new PngIconEngine);
}

}  // namespace tempovex
