/*
 * Turns a window's growth beyond its form into new control places: Growth measures the surplus,
 * Anchored applies it to one control's rectangle through AnchorMove, and OuterSizeFor turns a
 * wanted client size into a window size.
 */
#include "win32/common/anchors.h"

#include <algorithm>

namespace tempovex {

POINT AnchorMove(Anchor anchor, SIZE grown) {
    switch (anchor) {
        case Anchor::Bottom:
        case Anchor::BottomStretch:
            return {0, grown.cy};
        case Anchor::TopLeft:
        case Anchor::Fill:
        case Anchor::TopStretch:
            break;
    }
    return {0, 0};
}

RECT Anchored(RECT place, Anchor anchor, SIZE grown) {
    const POINT move = AnchorMove(anchor, grown);
    OffsetRect(&place, move.x, move.y);
    // Grown by 40 and 10, a BottomStretch control moves down 10 and its right edge goes out 40,
    // while its left edge stays.
    if (anchor == Anchor::Fill || anchor == Anchor::BottomStretch || anchor == Anchor::TopStretch)
        place.right += grown.cx;
    if (anchor == Anchor::Fill) place.bottom += grown.cy;
    return place;
}

SIZE Growth(RECT client, SIZE form) {
    return {std::max<LONG>(0, client.right - client.left - form.cx),
            std::max<LONG>(0, client.bottom - client.top - form.cy)};
}

SIZE OuterSizeFor(HWND window, SIZE client, SIZE fallback) {
    RECT outer{};
    RECT inner{};
    if (!window || IsIconic(window) || !GetWindowRect(window, &outer) ||
        !GetClientRect(window, &inner) || inner.right <= 0 || inner.bottom <= 0) {
        return fallback;
    }
    // The client rectangle starts at 0, so an outer width of 416 around an inner one of 400 adds
    // 16.
    return {client.cx + (outer.right - outer.left) - inner.right,
            client.cy + (outer.bottom - outer.top) - inner.bottom};
}

}  // namespace tempovex
