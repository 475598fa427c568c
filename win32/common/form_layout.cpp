#include "win32/common/form_layout.h"

#include <algorithm>

#include "win32/common/anchors.h"
#include "win32/common/form_builder.h"
#include "win32/common/resources.h"
#include "win32/common/twips.h"
#include "win32/common/window_place.h"

namespace tempovex {

namespace {

// A drop-down list is as tall as its closed box plus the list it drops.
constexpr int kDroppedRows = 10;

// Measures with the control's own font selected into a screen DC.
template <typename Measure>
int WithFont(const BuiltControl& b, Measure&& measure) {
    HDC dc = GetDC(b.window);
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(b.window, WM_GETFONT, 0, 0));
    HGDIOBJ was = SelectObject(dc, font);
    const int width = measure(dc);
    SelectObject(dc, was);
    ReleaseDC(b.window, dc);
    return width;
}

int Advance(HDC dc, std::wstring_view text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int TextWidth(const BuiltControl& b, std::wstring_view text) {
    return WithFont(b, [&](HDC dc) { return Advance(dc, text); });
}

// The width a caption's ink covers: its advance and what its last letter
// leans out past it. An italic letter's top stands about a fifth of the
// ascent to the right of its foot, more than the system's own measure of
// the overhang says for some faces.
int InkWidth(const BuiltControl& b, std::wstring_view text) {
    return WithFont(b, [&](HDC dc) {
        int overhang = 0;
        if (!text.empty()) {
            ABC abc{};
            if (GetCharABCWidthsW(dc, text.back(), text.back(), &abc) && abc.abcC < 0) {
                overhang = -abc.abcC;
            }
        }
        TEXTMETRICW metrics{};
        if (b.spec->font.italic && GetTextMetricsW(dc, &metrics)) {
            overhang = std::max(overhang, static_cast<int>((metrics.tmAscent + 4) / 5));
        }
        return Advance(dc, text) + overhang;
    });
}

// The right edge a caption without a rule of its own may grow to: its
// container's inner edge, and never into a control that stands beside it
// on its row.
int RoomToTheRight(const BuiltForm& built, const BuiltControl& b, RECT r) {
    int right = 0;
    const std::string_view container = b.spec->container;
    if (container.empty()) {
        RECT client{};
        GetClientRect(built.window, &client);
        right = client.right;
    } else {
        const RECT frame = ControlRect(built, built.Find(container));
        // Inside the frame's edge, two pixels wide.
        right = frame.right - 2;
    }
    for (const BuiltControl& other : built.controls) {
        if (&other == &b || other.spec->container != container) continue;
        const RECT o = ControlRect(built, other);
        if (o.top < r.bottom && o.bottom > r.top && o.left >= r.right) {
            right = std::min(right, static_cast<int>(o.left));
        }
    }
    return std::max(right, static_cast<int>(r.right));
}

}  // namespace

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

RECT ControlRect(const BuiltForm& built, const BuiltControl& b) {
    const UINT dpi = built.dpi;
    int left = Pixels(b.place.left, dpi);
    int top = Pixels(b.place.top, dpi);
    int width = Pixels(b.place.width, dpi);
    int height = Pixels(b.place.height, dpi);
    // Inside a frame, a place counts from the frame's corner, which moves
    // as the frame's anchor says.
    for (std::string_view container = b.spec->container; !container.empty();) {
        const auto found = built.byName.find(container);
        if (found == built.byName.end()) break;
        const BuiltControl& frame = built.controls[found->second];
        const POINT move = AnchorMove(frame.spec->anchor, built.grown);
        left += Pixels(frame.place.left, dpi) + move.x;
        top += Pixels(frame.place.top, dpi) + move.y;
        container = frame.spec->container;
    }
    if (b.spec->kind == ControlKind::Line) height = ScaledPixels(b.place.height, dpi);
    if (b.spec->kind == ControlKind::List) height *= kDroppedRows;
    return Anchored({left, top, left + width, top + height}, b.spec->anchor, built.grown);
}

bool FitCaption(BuiltForm& built, BuiltControl& b) {
    const Control& c = *b.spec;
    const bool oneLine = (c.kind == ControlKind::Label || c.kind == ControlKind::Link) && !c.wrap;
    if (!oneLine || !b.window) return false;
    const GrowLeft& grow = c.growLeft;
    const UINT dpi = built.dpi;
    const RECT r = ControlRect(built, b);
    const std::wstring caption = WindowText(b.window);
    const int needed = InkWidth(b, caption) + 1;
    Fitted fitted{r.left, r.right - r.left, false};
    if (grow.Grows()) {
        // The limit counts from the container's corner, as the place does.
        int leftmost = grow.to >= 0 ? r.left - Pixels(b.place.left, dpi) + Pixels(grow.to, dpi) : 0;
        if (!grow.after.empty()) {
            const BuiltControl& before = built.Find(grow.after);
            if (before.window) {
                const std::wstring sentence = WindowText(before.window) + L" ";
                leftmost = std::max(leftmost, static_cast<int>(ControlRect(built, before).left) +
                                                  TextWidth(before, sentence));
            }
        }
        fitted = FitLeftwards(r.left, r.right - r.left, needed, leftmost);
    } else if (needed > r.right - r.left) {
        // A caption that fits its place at the layout's own 96 DPI can run a
        // few pixels past it at another: the letters' widths are whole
        // pixels at each size and do not grow in step with the place. It
        // stands where it is and takes those pixels on its right, where
        // there is room.
        const int room = RoomToTheRight(built, b, r) - r.left;
        fitted = {r.left, std::min(needed, room), needed > room};
    }
    SetWindowPos(b.window, nullptr, fitted.left, r.top, fitted.width, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The system's ellipsis ends what still does not fit; the tooltip shows
    // it whole.
    if (fitted.cut && c.toolTip.empty()) b.toolTip = caption;
    return fitted.cut;
}

void SetControlFont(BuiltForm& built, const BuiltControl& b, bool redraw) {
    if (b.spec->kind == ControlKind::Picture || b.spec->kind == ControlKind::Line) return;
    SendMessageW(b.window, WM_SETFONT,
                 reinterpret_cast<WPARAM>(built.fonts.Get(b.spec->font, built.dpi)), redraw);
    if (b.spec->kind == ControlKind::List) PinClosedHeight(built, b);
}

void PinClosedHeight(const BuiltForm& built, const BuiltControl& b) {
    // A closed drop-down list is as tall as its font makes it, and the font
    // is whatever the system substitutes for the one asked: its text area
    // is sized so that the whole box has the form's height. What the list
    // adds around the height it is given differs between systems (and from
    // what it answers when asked), so the box is measured after each try
    // and a second try takes up what the first missed.
    const int wanted = Pixels(b.place.height, built.dpi);
    auto given = static_cast<int>(SendMessageW(b.window, CB_GETITEMHEIGHT, WPARAM(-1), 0));
    for (int round = 0; round < 2 && given > 0; ++round) {
        RECT closed{};
        GetWindowRect(b.window, &closed);
        const int off = wanted - (closed.bottom - closed.top);
        if (!off || given + off <= 0) return;
        given += off;
        SendMessageW(b.window, CB_SETITEMHEIGHT, WPARAM(-1), given);
    }
}

void LoadPicture(BuiltForm& built, const BuiltControl& b) {
    const int size = ScaledPixels(32, built.dpi);
    HICON icon = LoadIconOfSize(kProgramIcon, size, size);
    SendMessageW(b.window, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (built.picture) DestroyIcon(built.picture);
    built.picture = icon;
}

void Rescale(BuiltForm& built) {
    for (const BuiltControl& b : built.controls) SetControlFont(built, b, true);
    for (const BuiltControl& b : built.controls) {
        if (b.spec->kind == ControlKind::Picture) LoadPicture(built, b);
    }
}

void Layout(BuiltForm& built, bool sizeToForm) {
    const std::vector<HWND> atNewest = ListsAtNewest(built);
    for (BuiltControl& b : built.controls) {
        SetControlFont(built, b, true);
        if (b.spec->kind == ControlKind::Picture) LoadPicture(built, b);
    }
    if (sizeToForm || !built.form.resizable) {
        const SIZE outer = OuterSize(built);
        SetWindowPos(built.window, nullptr, 0, 0, outer.cx, outer.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        FitClientArea(built, outer);
    }
    Arrange(built, atNewest);
}

void Arrange(BuiltForm& built, const std::vector<HWND>& atNewest) {
    const Form& form = built.form;
    if (form.resizable && !IsIconic(built.window)) {
        RECT client{};
        GetClientRect(built.window, &client);
        built.grown = Growth(
            client, {Pixels(form.clientWidth, built.dpi), Pixels(form.clientHeight, built.dpi)});
    }
    std::vector<HWND> resized;
    for (BuiltControl& b : built.controls) {
        const RECT r = ControlRect(built, b);
        RECT was{};
        GetWindowRect(b.window, &was);
        SetWindowPos(b.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (!b.rows) continue;
        RowList::FitColumn(b.window);
        if (was.right - was.left != r.right - r.left || was.bottom - was.top != r.bottom - r.top) {
            resized.push_back(b.window);
        }
    }
    for (BuiltControl& b : built.controls) {
        if (FitCaption(built, b)) ApplyToolTip(built, b);
    }
    ClipOverlappingOptions(built);
    // A list whose newest row showed keeps it in sight: a list made shorter
    // would otherwise hide the rows at its end.
    for (HWND list : atNewest) RowList::KeepNewestShown(list);
    // A list that scrolls as it changes size, by itself or to keep its
    // newest row, can scroll pixels not yet drawn at the new size: its rows
    // in view are drawn afresh.
    for (HWND list : resized) InvalidateRect(list, nullptr, FALSE);
}

void ClipOverlappingOptions(const BuiltForm& built) {
    // The form lets an option's box run into the next one's (the Fraction
    // Creator's Hrs, Min and Sec), and the one in front would hide the
    // other's circle. Each keeps its place and is cut off where the next
    // one starts, so that all show whole and each answers its own clicks.
    for (const BuiltControl& b : built.controls) {
        if (b.spec->kind != ControlKind::Option || !b.window) continue;
        const RECT r = ControlRect(built, b);
        HRGN shown = nullptr;
        for (const BuiltControl& other : built.controls) {
            if (&other == &b || other.spec->kind != ControlKind::Option ||
                other.spec->container != b.spec->container) {
                continue;
            }
            const RECT o = ControlRect(built, other);
            RECT overlap{};
            if (o.left <= r.left || !IntersectRect(&overlap, &r, &o)) continue;
            if (!shown) shown = CreateRectRgn(0, 0, r.right - r.left, r.bottom - r.top);
            HRGN cut = CreateRectRgn(overlap.left - r.left, overlap.top - r.top,
                                     overlap.right - r.left, overlap.bottom - r.top);
            CombineRgn(shown, shown, cut, RGN_DIFF);
            DeleteObject(cut);
        }
        // The window owns the region from here on; none takes a region away.
        SetWindowRgn(b.window, shown, TRUE);
    }
}

std::vector<HWND> ListsAtNewest(const BuiltForm& built) {
    std::vector<HWND> lists;
    for (const BuiltControl& b : built.controls) {
        if (b.rows && RowList::ShowsNewest(b.window)) lists.push_back(b.window);
    }
    return lists;
}

bool FitClientArea(const BuiltForm& built, SIZE outer) {
    // The frame and the menu bar as they really came out: the client area
    // is what must have the form's size.
    RECT client{};
    GetClientRect(built.window, &client);
    const int wrongWidth =
        built.outerWidth ? 0 : Pixels(built.form.clientWidth, built.dpi) - client.right;
    const int wrongHeight = Pixels(built.form.clientHeight, built.dpi) - client.bottom;
    if (!wrongWidth && !wrongHeight) return false;
    outer.cx += wrongWidth;
    outer.cy += wrongHeight;
    SetWindowPos(built.window, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

SIZE OuterSize(const BuiltForm& built) {
    const Form& form = built.form;
    RECT r{0, 0, Pixels(form.clientWidth, built.dpi), Pixels(form.clientHeight, built.dpi)};
    AdjustWindowRectExForDpi(&r, StyleOf(form), !form.menus.empty(), ExStyleOf(form.kind),
                             built.dpi);
    SIZE size{r.right - r.left, r.bottom - r.top};
    if (built.outerWidth) size.cx = Pixels(*built.outerWidth, built.dpi);
    return size;
}

SIZE SmallestOuter(const BuiltForm& built) {
    return OuterSizeFor(
        built.window,
        {Pixels(built.form.clientWidth, built.dpi), Pixels(built.form.clientHeight, built.dpi)},
        OuterSize(built));
}

}  // namespace tempovex
