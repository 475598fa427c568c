/*
 * Rates two colours by the ratio of their luminances, so that a colour too faint on its background
 * gives way to a fallback.
 */
#include "core/common/contrast.h"

#include <algorithm>
#include <cmath>

namespace tempovex {

namespace {

// An sRGB channel (0 to 255) as linear light (0 to 1).
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Lighter over darker, so argument order does not matter; white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double NeededContrast(double points, bool bold) {
    const bool large = points >= 18.0 || (bold && points >= 14.0);
    return large ? kLargeTextContrast : kReadableContrast;
}

Rgb ReadableOr(Rgb colour, Rgb background, Rgb fallback, double needed) {
    // The fallback is returned unmeasured, so it may itself fall short of needed.
    return ContrastRatio(colour, background) >= needed ? colour : fallback;
}

}  // namespace tempovex
