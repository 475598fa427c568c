// Places and sizes are written in twips (1/1440 inch) as the layout tables
// give them and turned into device-independent pixels here only: 96 pixels an
// inch at scale 1, so 15 twips a pixel. Qt's high-DPI scaling does the rest.
#pragma once

#include <QRect>

#include "core/common/form.h"

namespace tempovex {

constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips) {
    // Rounded to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QRect TwipsRect(const Place& p) {
    return QRect(Twips(p.left), Twips(p.top), Twips(p.width), Twips(p.height));
}

}  // namespace tempovex
