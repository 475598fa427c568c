/*
 * Plain integer geometry: PlaceBeside picks a side of the opener, and KeptWhole then shifts that
 * candidate without resizing it.
 */
#include "core/common/window_place.h"

#include <algorithm>

namespace tempovex {

ScreenRect KeptWhole(ScreenRect place, const ScreenRect& area) {
    // The outer max wins: with area.left 0 and right edge 800, a width of 900 gives min(left,
    // -100), then 0.
    place.left = std::max(area.left, std::min(place.left, area.Right() - place.width));
    place.top = std::max(area.top, std::min(place.top, area.Bottom() - place.height));
    return place;
}

ScreenRect PlaceBeside(const ScreenRect& opener, int width, int height, const ScreenRect& area) {
    const ScreenRect right{opener.Right(), opener.top, width, height};
    const ScreenRect left{opener.left - width, opener.top, width, height};
    const int roomRight = area.Right() - opener.Right();
    const int roomLeft = opener.left - area.left;
    if (roomRight >= width) return KeptWhole(right, area);
    if (roomLeft >= width) return KeptWhole(left, area);
    return KeptWhole(roomRight >= roomLeft ? right : left, area);
}

}  // namespace tempovex
