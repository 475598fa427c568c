// Whether a text colour reads on its background, by the relative luminance
// and contrast ratio of two sRGB colours as WCAG 2 defines them. A form's
// fixed colour was chosen for a light window; on a dark theme it may vanish
// into the background, and then the theme's own text colour takes its place.
#pragma once

#include <cstdint>

namespace tempovex {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The contrast that text needs against its background (WCAG 2, level AA):
// 4.5:1, or 3:1 for large text, which stays legible at less.
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;

// 0 for black to 1 for white.
double RelativeLuminance(Rgb colour);
// From 1 (the same luminance) to 21 (black on white), whichever is lighter.
double ContrastRatio(Rgb a, Rgb b);
// What a font of that size needs: large text is 18 points and up, or 14
// and up in bold.
double NeededContrast(double points, bool bold);
// colour where it reaches the needed contrast against background, else
// fallback.
Rgb ReadableOr(Rgb colour, Rgb background, Rgb fallback, double needed = kReadableContrast);

}  // namespace tempovex
