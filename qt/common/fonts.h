// The program's two typefaces, asked for by their Windows names with
// metric-compatible substitutes that Linux desktops have.
#pragma once

#include <QFont>

#include "core/common/form.h"

namespace tempovex {

struct FontStyle {
    bool bold = true;
    bool italic = false;
    bool underline = false;
};

// "MS Sans Serif" at the given point size.
QFont SansSerifFont(double points, FontStyle style = {});
// "Times New Roman" at the given point size.
QFont SerifFont(double points, FontStyle style = {});

// A font of a form.
QFont ToQFont(const Font& font);
// The size of one of these fonts in points (they are sized in pixels at 96
// an inch).
double PointSize(const QFont& font);

}  // namespace tempovex
