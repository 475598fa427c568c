#include "qt/common/fonts.h"

#include <QStringList>
#include <cmath>

namespace tempovex {

namespace {

QFont MakeFont(const QStringList& families, double points, FontStyle style) {
    QFont font;
    font.setFamilies(families);
    // Sized in device-independent pixels at 96 per inch, the same unit the
    // twips of the layout turn into, so text and boxes scale together
    // whatever logical DPI the screen reports.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

}  // namespace

QFont SansSerifFont(double points, FontStyle style) {
    return MakeFont(
        {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"},
        points, style);
}

QFont SerifFont(double points, FontStyle style) {
    return MakeFont({"Times New Roman", "Liberation Serif", "DejaVu Serif"}, points, style);
}

QFont ToQFont(const Font& font) {
    const FontStyle style{.bold = font.bold, .italic = font.italic, .underline = font.underline};
    return font.family == FontFamily::Serif ? SerifFont(font.points, style)
                                            : SansSerifFont(font.points, style);
}

double PointSize(const QFont& font) {
    if (font.pointSizeF() > 0) return font.pointSizeF();
    return font.pixelSize() * 72.0 / 96.0;
}

}  // namespace tempovex
