// Places and sizes are written in twips (1/1440 inch) as the layout tables
// give them and turned into pixels here only, by the DPI of the window they
// stand in: 15 twips a pixel at 96 DPI, 10 at 144. A window that moves to a
// screen of another DPI lays itself out again from the same twips.
#pragma once

#include <windows.h>

#include "core/common/form.h"

namespace tempovex {

inline constexpr int kTwipsPerInch = 1440;
// The DPI at which one pixel of Windows is one device-independent pixel.
inline constexpr int kBaseDpi = USER_DEFAULT_SCREEN_DPI;

// Rounded to the nearest pixel, halves away from zero.
constexpr int Pixels(int twips, UINT dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long half = kTwipsPerInch / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / kTwipsPerInch
                                        : -((-scaled + half) / kTwipsPerInch));
}

// Device-independent pixels (a line's thickness) at the window's DPI.
constexpr int ScaledPixels(int pixels, UINT dpi) {
    return Pixels(pixels * (kTwipsPerInch / kBaseDpi), dpi);
}

}  // namespace tempovex
