// Where a window stands on the screen: beside or over the window that opens
// it, kept whole on a screen's free area, and where it stood when it last
// closed. Rectangles are window frames, title bar included, in
// device-independent pixels of the desktop.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <string_view>

namespace tempovex {

// Centred over the opener's frame.
QRect PlaceOver(const QRect& opener, const QSize& frame);
// Beside the opener, its top at the opener's top: on the right where the
// free area has room for the whole frame, else on the left, else centred
// over the opener.
QRect PlaceBeside(const QRect& opener, const QSize& frame, const QRect& area);
// The place moved as little as it takes to stand whole in the area; a frame
// larger than the area keeps its top left, and so its title bar, in it.
QRect KeptWhole(const QRect& place, const QRect& area);

// A window's size and place as it closed: the top left of its frame, the
// size inside the frame, and whether it filled the screen.
struct KeptPlace {
    QPoint frameTopLeft;
    QSize size;
    bool maximized = false;

    friend bool operator==(const KeptPlace&, const KeptPlace&) = default;
};

// The program's settings (organisation and application "Tempovex") keep
// these under "windows/<form name>/". Nothing when none are kept, or what is
// kept is not a place a window can have.
std::optional<KeptPlace> ReadKeptPlace(std::string_view form);
void WriteKeptPlace(std::string_view form, const KeptPlace& place);

}  // namespace tempovex
