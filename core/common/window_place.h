// Where a window opens beside the window that opens it, and how a place is
// kept whole on its screen: the rule both front ends follow, in their own
// pixels.
#pragma once

namespace tempovex {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The place moved, no more than it must, to lie whole inside area (its
// top left corner inside where it is larger).
ScreenRect KeptWhole(ScreenRect place, const ScreenRect& area);

// A window of width by height beside opener, its top at the opener's top:
// on the right where area has room for it whole, else on the left; where
// neither side has room, on the side with more, moved in only as far as
// area needs, so that it covers as little of the opener as it can. Whole
// in area either way.
ScreenRect PlaceBeside(const ScreenRect& opener, int width, int height, const ScreenRect& area);

}  // namespace tempovex
