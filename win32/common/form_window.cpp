#include "win32/common/form_window.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <cwchar>

#include "win32/common/accessibility.h"
#include "win32/common/control_names.h"
#include "win32/common/form_builder.h"
#include "win32/common/form_layout.h"
#include "win32/common/keys.h"
#include "win32/common/link_label.h"
#include "win32/common/text_field.h"
#include "win32/common/wide_text.h"
#include "win32/common/window_place.h"

namespace tempovex {

FormWindow::FormWindow(const Form& form, HWND opener, Hooks hooks)
    : Win32View(form), hooks_(std::move(hooks)) {
    RegisterFormClass(Procedure);
    HMENU menu = BuildMenus(built_, kFirstEntryCommand);
    // The window is made at its size and place, and its controls at theirs,
    // before it is shown: each move of a window is a trip to the display.
    // The system's DPI is the guess until the window knows its own.
    if (const UINT system = GetDpiForSystem()) built_.dpi = system;
    const SIZE outer = OuterSize(built_);
    const POINT at = PlaceFor(outer, opener);
    CreateWindowExW(ExStyleOf(form.kind), kFormClassName, Wide(Shown(form.caption)).c_str(),
                    StyleOf(form), at.x, at.y, outer.cx, outer.cy, nullptr, menu, Instance(), this);
    if (!built_.window) return;
    const UINT dpi = GetDpiForWindow(built_.window);
    const bool guessed = !dpi || dpi == built_.dpi;
    if (dpi) built_.dpi = dpi;
    NameWindow(built_.window, form.name);
    SetFormIcons(built_);
    MakeToolTips(built_);
    BuildControls(built_, [this](BuiltControl& b) { Prepare(b); });
    built_.announcer = MakeAnnouncer(built_.window, kAnnouncerId);
    // A screen reader that already runs gets the names at once; otherwise
    // they are set when the first one asks.
    if (ScreenReaderRunning()) Accessible();
    if (!guessed) Layout(built_, true);
    if (!guessed || FitClientArea(built_, outer)) PlaceOnScreen(opener);
    PlaceAsRemembered();
}

FormWindow::~FormWindow() {
    hooks_ = {};
    presenter_ = nullptr;
    if (built_.window) DestroyWindow(built_.window);
    if (built_.picture) DestroyIcon(built_.picture);
    for (HICON icon : built_.icons) {
        if (icon) DestroyIcon(icon);
    }
}

void FormWindow::Prepare(BuiltControl& b) {
    const Control& c = *b.spec;
    if (c.kind == ControlKind::Field) {
        // Pastes and the context menu go by the presenter first.
        const std::string_view name = c.name;
        MakeField(b.window,
                  {.asked = [this] { Accessible(); },
                   .paste = [this, name](std::string_view text) { return HandPaste(name, text); },
                   .choose = [this](std::string_view entry) { Hand(entry, false); },
                   .entries = c.contextMenu,
                   .owner = built_.window});
    } else if (c.kind == ControlKind::Link) {
        const std::string_view name = c.name;
        MakeLink(b.window,
                 {.press = [this, name] { Hand(name, false); }, .asked = [this] { Accessible(); }});
    }
}

void FormWindow::Accessible() {
    accessibility_.Start(built_);
}

POINT FormWindow::PlaceFor(SIZE outer, HWND opener) const {
    return OpeningPlace(built_.form.placement, opener, outer);
}

void FormWindow::PlaceOnScreen(HWND opener) {
    RECT place{};
    GetWindowRect(built_.window, &place);
    const POINT at = PlaceFor({place.right - place.left, place.bottom - place.top}, opener);
    SetWindowPos(built_.window, nullptr, at.x, at.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::PlaceAsRemembered() {
    if (!built_.form.remembersPlace || !built_.window) return;
    // Still hidden: Show maximises it where it closed maximised.
    if (const std::optional<RememberedPlace> place =
            PutWhereRemembered(built_.form.name, built_.window, built_.form.resizable)) {
        openMaximized_ = place->maximized;
    }
}

void FormWindow::Attach(Presenter& presenter) {
    presenter_ = &presenter;
    ++busy_;
    presenter.Load();
    --busy_;
}

void FormWindow::Show() {
    if (!built_.window) return;
    ShowWindow(built_.window, openMaximized_ ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    shown_ = true;
    SetForegroundWindow(built_.window);
    const HWND focus = GetFocus();
    if (!focus || !IsChild(built_.window, focus)) FocusFirst();
}

void FormWindow::Raise() {
    if (!built_.window) return;
    if (IsIconic(built_.window)) ShowWindow(built_.window, SW_RESTORE);
    ShowWindow(built_.window, SW_SHOW);
    shown_ = true;
    BringWindowToTop(built_.window);
    SetForegroundWindow(built_.window);
}

void FormWindow::FocusFirst() {
    const Form& form = built_.form;
    HWND first = form.firstFocus.empty() ? nullptr : ControlHandle(form.firstFocus);
    if (!first) first = GetNextDlgTabItem(built_.window, nullptr, FALSE);
    if (first) ::SetFocus(first);
}

UINT FormWindow::EntryCommand(std::string_view name) const {
    const BuiltEntry* e = built_.FindEntry(name);
    return e ? e->command : 0;
}

bool FormWindow::HandleKeyBinding(const MSG& message) {
    const BuiltControl* focused = built_.FindByWindow(GetFocus());
    const KeyBinding* binding =
        BindingOf(built_.form, message, focused ? focused->spec->name : std::string_view());
    if (!binding) return false;
    Hand(binding->control, false);
    return true;
}

FormWindow* FormWindow::FromHandle(HWND window) {
    if (!window) return nullptr;
    HWND top = GetAncestor(window, GA_ROOT);
    wchar_t name[32];
    if (!top || !GetClassNameW(top, name, 32) || std::wcscmp(name, kFormClassName) != 0) {
        return nullptr;
    }
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(top, GWLP_USERDATA));
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->built_.window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = built_.window;
    switch (message) {
        case WM_GETOBJECT:
            Accessible();
            break;
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_HSCROLL:
            if (lParam) OnScroll(reinterpret_cast<HWND>(lParam), wParam);
            return 0;
        case WM_NEXTDLGCTL:
            MoveFocus(window, wParam, lParam);
            return 0;
        case DM_GETDEFID:
            return OnGetDefaultId();
        case WM_DRAWITEM:
            if (lParam && OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
                return TRUE;
            }
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (LRESULT brush = OnColour(message, reinterpret_cast<HDC>(wParam),
                                         reinterpret_cast<HWND>(lParam))) {
                return brush;
            }
            break;
        case WM_ACTIVATE:
            if (OnActivate(wParam)) return 0;
            break;
        case WM_GETMINMAXINFO:
            OnMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_SIZE:
            OnSize(wParam);
            break;
        case WM_NOTIFY:
            if (lParam) return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), lParam);
            break;
        case WM_CONTEXTMENU:
            if (OnContextMenu(reinterpret_cast<HWND>(wParam),
                              {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
                return 0;
            }
            break;
        case WM_DPICHANGED:
            OnDpiChanged(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            OnDestroy();
            break;
        case WM_NCDESTROY:
            OnNcDestroy();
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void FormWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDCANCEL && code == BN_CLICKED) {
        // Esc: the form's cancel button, wherever the focus is.
        if (!built_.form.cancelButton.empty()) {
            const BuiltControl& cancel = built_.Find(built_.form.cancelButton);
            if (IsWindowEnabled(cancel.window)) Hand(cancel.spec->name, false);
        } else if (built_.form.escapeCloses) {
            // As the close box does.
            PostMessageW(built_.window, WM_CLOSE, 0, 0);
        }
        return;
    }
    if (!lParam) {
        // Enter on a list's row where no button takes it.
        if (id == IDOK) {
            const BuiltControl* focused = built_.FindByWindow(GetFocus());
            if (focused && focused->rows && !focused->spec->activate.empty()) {
                return Hand(focused->spec->activate, false);
            }
        }
        // A menu entry (or the dialog manager's IDOK for Enter where no
        // button takes it: nothing).
        for (const BuiltEntry& e : built_.entries) {
            if (e.command == static_cast<UINT>(id)) return Hand(e.spec->name, false);
        }
        return;
    }
    OnControl(id, code);
}

void FormWindow::OnControl(int id, int code) {
    const BuiltControl* b = built_.FindById(id);
    if (!b) return;
    switch (b->spec->kind) {
        case ControlKind::Button:
            if (code == BN_CLICKED) return Hand(b->spec->name, false);
            if (code == BN_SETFOCUS) return MarkDefault(built_, b);
            if (code == BN_KILLFOCUS) return MarkDefault(built_, nullptr);
            return;
        case ControlKind::Option:
        case ControlKind::CheckBox:
            if (code == BN_CLICKED) Hand(b->spec->name, false);
            return;
        case ControlKind::Link:
            if (code == STN_CLICKED) Hand(b->spec->name, false);
            return;
        default:
            return;
    }
}

void FormWindow::OnScroll(HWND bar, WPARAM wParam) {
    const BuiltControl* b = built_.FindByWindow(bar);
    if (!b || b->spec->kind != ControlKind::ScrollBar) return;
    const Control& c = *b->spec;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    int position = info.nPos;
    switch (LOWORD(wParam)) {
        case SB_LINELEFT:
            position -= c.smallChange;
            break;
        case SB_LINERIGHT:
            position += c.smallChange;
            break;
        case SB_PAGELEFT:
            position -= c.largeChange;
            break;
        case SB_PAGERIGHT:
            position += c.largeChange;
            break;
        case SB_LEFT:
            position = c.minimum;
            break;
        case SB_RIGHT:
            position = c.maximum;
            break;
        case SB_THUMBPOSITION:
            // A dragged thumb changes the position once, when it is let go;
            // while it moves (SB_THUMBTRACK) the bar draws it by itself.
            // Automation sets the bar first and then sends this with the
            // same position: the message's position always counts.
            position = std::clamp<int>(HIWORD(wParam), c.minimum, c.maximum);
            info.fMask = SIF_POS;
            info.nPos = position;
            SetScrollInfo(bar, SB_CTL, &info, TRUE);
            return Hand(c.name, true);
        default:
            return;
    }
    position = std::clamp(position, c.minimum, c.maximum);
    if (position == info.nPos) return;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    Hand(c.name, true);
}

LRESULT FormWindow::OnGetDefaultId() const {
    // The dialog manager asks this for Enter and, after Tab, for the button
    // to look the default: a focused push button is it. It then sends the
    // control's BN_CLICKED, which for a link is its STN_CLICKED.
    const BuiltControl* b = built_.EnterButton();
    return b ? MAKELRESULT(b->id, DC_HASDEFID) : 0;
}

bool FormWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const BuiltControl* b = built_.FindByWindow(item.hwndItem);
    if (!b || b->spec->kind != ControlKind::Light) return false;
    // The light's state is its colour, the one WM_CTLCOLORSTATIC gives.
    const auto brush = reinterpret_cast<HBRUSH>(colours_.Paint(WM_CTLCOLORSTATIC, item.hDC, *b));
    FillRect(item.hDC, &item.rcItem, brush);
    return true;
}

LRESULT FormWindow::OnColour(UINT message, HDC dc, HWND control) {
    const BuiltControl* b = built_.FindByWindow(control);
    return b ? colours_.Paint(message, dc, *b) : 0;
}

bool FormWindow::OnActivate(WPARAM wParam) {
    HWND window = built_.window;
    if (LOWORD(wParam) == WA_INACTIVE) {
        // Coming back to the window brings the focus back to where it was.
        const HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) lastFocus_ = focus;
        return true;
    }
    if (HIWORD(wParam)) return false;
    if (lastFocus_ && IsWindow(lastFocus_) && IsChild(window, lastFocus_)) {
        ::SetFocus(lastFocus_);
    } else {
        FocusFirst();
    }
    return true;
}

void FormWindow::OnMinMaxInfo(MINMAXINFO& limits) const {
    // A window of fixed size keeps it even where it is larger than the
    // screen (a small screen at a high DPI); a resizable one is never
    // smaller than its form.
    const SIZE outer = OuterSize(built_);
    limits.ptMaxTrackSize.x = std::max<LONG>(limits.ptMaxTrackSize.x, 2 * outer.cx);
    limits.ptMaxTrackSize.y = std::max<LONG>(limits.ptMaxTrackSize.y, 2 * outer.cy);
    if (built_.form.resizable) {
        const SIZE least = SmallestOuter(built_);
        limits.ptMinTrackSize = {least.cx, least.cy};
    }
}

void FormWindow::OnDpiChanged(UINT dpi, const RECT* suggested) {
    if (!dpi) return;
    LayOutForDpi(dpi, suggested);
    // Every control has moved and grown, and the window's class does not
    // redraw on a change of size: what the old layout left on the screen
    // (frame lines, the corners of captions) is drawn over afresh.
    RedrawWindow(built_.window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void FormWindow::LayOutForDpi(UINT dpi, const RECT* suggested) {
    const std::vector<HWND> atNewest = ListsAtNewest(built_);
    built_.dpi = dpi;
    // Fonts, places and the window's size again from the same twips.
    built_.fonts.Clear();
    if (!built_.form.resizable || !suggested) {
        Layout(built_, false);
        if (suggested) {
            SetWindowPos(built_.window, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return;
    }
    // The user's size as the system scales it for the new screen, never
    // smaller than the form there.
    Rescale(built_);
    const SIZE least = SmallestOuter(built_);
    SetWindowPos(built_.window, nullptr, suggested->left, suggested->top,
                 std::max<LONG>(suggested->right - suggested->left, least.cx),
                 std::max<LONG>(suggested->bottom - suggested->top, least.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Arrange(built_, atNewest);
}

void FormWindow::OnSize(WPARAM kind) {
    if (!built_.form.resizable || kind == SIZE_MINIMIZED || built_.controls.empty()) return;
    Arrange(built_, ListsAtNewest(built_));
}

LRESULT FormWindow::OnNotify(const NMHDR& header, LPARAM lParam) {
    const BuiltControl* b = built_.FindById(static_cast<int>(header.idFrom));
    if (!b || b->window != header.hwndFrom || !b->rows) return 0;
    if (header.code == LVN_GETDISPINFOW) {
        b->rows->GiveText(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
    } else if (header.code == LVN_ITEMACTIVATE && !b->spec->activate.empty()) {
        // A double click on a row (Enter comes as the dialog manager's IDOK).
        Hand(b->spec->activate, false);
    }
    return 0;
}

bool FormWindow::OnContextMenu(HWND control, POINT at) {
    const BuiltControl* b = built_.FindByWindow(control);
    if (!b || !b->rows || b->spec->contextMenu.empty()) return false;
    if (at.x == -1 && at.y == -1) {
        // From the keyboard: at the list's corner.
        at = {0, 0};
        ClientToScreen(control, &at);
    }
    const std::span<const ContextEntry> entries = b->spec->contextMenu;
    if (const std::optional<std::size_t> chosen = RowList::ChooseFrom(entries, built_.window, at)) {
        Hand(entries[*chosen].name, false);
    }
    return true;
}

void FormWindow::OnDestroy() {
    // Closed by the user or by Exit: it opens here next time.
    if (built_.form.remembersPlace && shown_) RememberPlace(built_.form.name, built_.window);
    accessibility_.Forget(built_);
    for (const BuiltControl& b : built_.controls) UnnameWindow(b.window);
    ReleaseMenuNames(built_);
    UnnameWindow(built_.window);
}

void FormWindow::OnNcDestroy() {
    SetWindowLongPtrW(built_.window, GWLP_USERDATA, 0);
    built_.window = nullptr;
    built_.tips = nullptr;
    built_.announcer = nullptr;
    destroyed_ = true;
    for (BuiltControl& b : built_.controls) b.window = nullptr;
    if (hooks_.closed) hooks_.closed();
    if (!busy_ && hooks_.releasable) hooks_.releasable();
}

void FormWindow::Hand(std::string_view control, bool change) {
    if (!presenter_) return;
    if (hooks_.acting) hooks_.acting();
    ++busy_;
    if (change) {
        presenter_->Change(control);
    } else {
        presenter_->Click(control);
    }
    --busy_;
    if (destroyed_ && !busy_ && hooks_.releasable) hooks_.releasable();
}

bool FormWindow::HandPaste(std::string_view control, std::string_view text) {
    if (!presenter_) return false;
    if (hooks_.acting) hooks_.acting();
    ++busy_;
    const bool taken = presenter_->Paste(control, text);
    --busy_;
    if (destroyed_ && !busy_ && hooks_.releasable) hooks_.releasable();
    return taken;
}

}  // namespace tempovex
