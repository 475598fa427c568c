#include "win32/common/control_colours.h"

#include "core/common/contrast.h"

namespace tempovex {

namespace {

COLORREF Resolve(Colour colour) {
    switch (colour.role) {
        case Colour::Role::WindowText:
            return GetSysColor(COLOR_WINDOWTEXT);
        case Colour::Role::ButtonText:
            return GetSysColor(COLOR_BTNTEXT);
        case Colour::Role::ButtonFace:
            return GetSysColor(COLOR_BTNFACE);
        case Colour::Role::Highlight:
            return GetSysColor(COLOR_HIGHLIGHT);
        case Colour::Role::Link:
            return GetSysColor(COLOR_HOTLIGHT);
        case Colour::Role::Fixed:
            return RGB(colour.red, colour.green, colour.blue);
        case Colour::Role::Default:
            break;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

Rgb ToRgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF ToColorRef(Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// The colour a control's text is drawn in: the form's where it reads on the
// control's background at the contrast its font needs, else the system's
// link colour for a link, else the system's text colour. The Qt front end
// chooses by the same rule, so both read alike on any theme.
COLORREF ReadableText(const Control& c, Colour colour, COLORREF background, COLORREF text) {
    const Rgb back = ToRgb(background);
    const double needed = NeededContrast(c.font.points, c.font.bold);
    Rgb fallback = ToRgb(text);
    if (c.kind == ControlKind::Link) {
        fallback = ReadableOr(ToRgb(GetSysColor(COLOR_HOTLIGHT)), back, fallback, needed);
    }
    return ToColorRef(ReadableOr(ToRgb(Resolve(colour)), back, fallback, needed));
}

}  // namespace

ControlColours::~ControlColours() {
    for (const auto& [colour, brush] : brushes_) DeleteObject(brush);
}

LRESULT ControlColours::Paint(UINT message, HDC dc, const BuiltControl& b) {
    const Control& c = *b.spec;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    switch (c.kind) {
        case ControlKind::Light: {
            const COLORREF state = b.light ? Resolve(kLightOn) : face;
            SetBkColor(dc, state);
            return reinterpret_cast<LRESULT>(Brush(state));
        }
        case ControlKind::Line:
            SetBkColor(dc, Resolve(b.colour));
            return reinterpret_cast<LRESULT>(Brush(Resolve(b.colour)));
        case ControlKind::Field:
        case ControlKind::TextArea: {
            // A read-only field keeps the look of one the user can type in:
            // its text can still be selected and copied.
            const COLORREF background = GetSysColor(COLOR_WINDOW);
            const COLORREF text =
                b.colour.role == Colour::Role::Default
                    ? GetSysColor(COLOR_WINDOWTEXT)
                    : ReadableText(c, b.colour, background, GetSysColor(COLOR_WINDOWTEXT));
            SetTextColor(dc, text);
            SetBkColor(dc, background);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        default:
            break;
    }
    if (message != WM_CTLCOLORSTATIC || b.colour.role == Colour::Role::Default) return 0;
    SetTextColor(dc, ReadableText(c, b.colour, face, GetSysColor(COLOR_BTNTEXT)));
    SetBkColor(dc, face);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

HBRUSH ControlColours::Brush(COLORREF colour) {
    const auto found = brushes_.find(colour);
    if (found != brushes_.end()) return found->second;
    HBRUSH brush = CreateSolidBrush(colour);
    brushes_.emplace(colour, brush);
    return brush;
}

}  // namespace tempovex
