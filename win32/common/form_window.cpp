#include "win32/common/form_window.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>
#include <knownfolders.h>
#include <initguid.h>
#include <oleacc.h>
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "core/common/contrast.h"
#include "win32/common/anchors.h"
#include "win32/common/control_names.h"
#include "win32/common/resources.h"
#include "win32/common/twips.h"
#include "win32/common/wide_text.h"
#include "win32/common/window_place.h"

namespace tempovex {

namespace {

constexpr wchar_t kClassName[] = L"TempovexForm";
// Below these the dialog manager's own commands (IDOK, IDCANCEL) stay apart.
constexpr int kFirstControlId = 100;
// A drop-down list is as tall as its closed box plus the list it drops.
constexpr int kDroppedRows = 10;
// UI Automation's LiveSetting property and its value Polite: a screen
// reader speaks a change of the control when it is done speaking. The
// mingw-w64 headers do not build in C++ for these, so they stand here.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

DWORD StyleOf(const Form& form) {
    // A fixed border, no maximise button, unless the form lets the user
    // make the window larger.
    const DWORD fixed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    const DWORD style = form.kind == WindowKind::Tool ? fixed : fixed | WS_MINIMIZEBOX;
    return form.resizable ? style | WS_THICKFRAME | WS_MAXIMIZEBOX : style;
}

DWORD ExStyleOf(WindowKind kind) {
    // A tool window has no task-bar entry.
    return kind == WindowKind::Tool ? WS_EX_TOOLWINDOW : WS_EX_APPWINDOW;
}

// One of the program's icons, drawn at that size from its nearest image.
HICON LoadIconOfSize(int icon, int width, int height) {
    return static_cast<HICON>(
        LoadImageW(Instance(), MAKEINTRESOURCEW(icon), IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
}

void RegisterFormClass(WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(Instance(), kClassName, &existing)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = Instance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    wc.hIcon =
        LoadIconOfSize(kProgramIcon, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    wc.hIconSm =
        LoadIconOfSize(kProgramIcon, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    RegisterClassExW(&wc);
}

const wchar_t* ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Field:
            return WC_EDITW;
        case ControlKind::Button:
        case ControlKind::Option:
        case ControlKind::CheckBox:
        case ControlKind::Frame:
            return WC_BUTTONW;
        case ControlKind::List:
            return WC_COMBOBOXW;
        case ControlKind::ListBox:
            return RowList::ClassName();
        case ControlKind::ScrollBar:
            return WC_SCROLLBARW;
        case ControlKind::Label:
        case ControlKind::Light:
        case ControlKind::Line:
        case ControlKind::Picture:
        case ControlKind::Link:
            break;
    }
    return WC_STATICW;
}

DWORD KindStyle(const Control& c, bool isDefault) {
    switch (c.kind) {
        case ControlKind::Field:
            return ES_AUTOHSCROLL | (c.align == Align::Centre ? ES_CENTER : ES_LEFT) |
                   (c.readOnly ? ES_READONLY : 0);
        case ControlKind::Button:
            // BS_NOTIFY: the window hears when a button takes the focus and
            // makes it the one Enter presses.
            return (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_NOTIFY;
        case ControlKind::Option:
            return BS_AUTORADIOBUTTON;
        case ControlKind::CheckBox:
            return BS_AUTOCHECKBOX;
        case ControlKind::Frame:
            return BS_GROUPBOX;
        case ControlKind::List:
            return CBS_DROPDOWNLIST | WS_VSCROLL;
        case ControlKind::ListBox:
            return RowList::Style();
        case ControlKind::ScrollBar:
            return SBS_HORZ;
        case ControlKind::Label:
            // Labels show their captions as written: "&" is no access letter.
            // SS_NOTIFY lets a label's tooltip see the mouse; a caption too
            // long for its place ends in an ellipsis.
            return SS_NOPREFIX | SS_NOTIFY |
                   (c.wrap ? SS_LEFT : SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS);
        case ControlKind::Link:
            return SS_NOPREFIX | SS_NOTIFY | SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS;
        case ControlKind::Light:
            return SS_NOTIFY | SS_SUNKEN;
        case ControlKind::Line:
            return SS_LEFT;
        case ControlKind::Picture:
            return SS_ICON | SS_CENTERIMAGE | SS_REALSIZECONTROL;
    }
    return 0;
}

// The order of the controls among their siblings, front first. The dialog
// manager's Tab follows it, so the controls Tab reaches come first in the
// order of the table; a control that comes later in the form stands over an
// earlier one it overlaps; frames stand behind everything.
std::vector<const Control*> FrontToBack(const Form& form) {
    std::vector<const Control*> all;
    ForEachControl(form, [&all](const Control& c) { all.push_back(&c); });
    std::vector<const Control*> stops;
    std::vector<const Control*> others;
    std::vector<const Control*> frames;
    for (const Control* c : all) {
        if (c->tab != kNoTab) {
            stops.push_back(c);
        } else if (c->kind == ControlKind::Frame) {
            frames.insert(frames.begin(), c);
        } else {
            others.insert(others.begin(), c);
        }
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->tab < b->tab; });
    stops.insert(stops.end(), others.begin(), others.end());
    stops.insert(stops.end(), frames.begin(), frames.end());
    return stops;
}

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

// The Save As box. The common dialogs' library is loaded the first time it
// is wanted, from the system's folder only: loading it with the program
// would cost every start a few milliseconds and megabytes for a box most
// runs never show.
using SaveBoxFunction = BOOL(WINAPI*)(OPENFILENAMEW*);
SaveBoxFunction SaveBox() {
    static const SaveBoxFunction function = [] {
        HMODULE library = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!library) return SaveBoxFunction{};
        // The address comes back as a generic function pointer.
        return reinterpret_cast<SaveBoxFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "GetSaveFileNameW")));
    }();
    return function;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool IsPushButton(const Control& c) {
    return c.kind == ControlKind::Button;
}

}  // namespace

FormWindow::FormWindow(const Form& form, HWND opener, Hooks hooks)
    : form_(form), hooks_(std::move(hooks)) {
    RegisterFormClass(Procedure);
    HMENU menu = BuildMenus();
    // The window is made at its size and place, and its controls at theirs,
    // before it is shown: each move of a window is a trip to the display.
    // The system's DPI is the guess until the window knows its own.
    if (const UINT system = GetDpiForSystem()) dpi_ = system;
    const SIZE outer = OuterSize();
    const POINT at = PlaceFor(outer, opener);
    CreateWindowExW(ExStyleOf(form.kind), kClassName, Wide(form.caption).c_str(), StyleOf(form),
                    at.x, at.y, outer.cx, outer.cy, nullptr, menu, Instance(), this);
    if (!window_) return;
    const UINT dpi = GetDpiForWindow(window_);
    const bool guessed = !dpi || dpi == dpi_;
    if (dpi) dpi_ = dpi;
    NameWindow(window_, form.name);
    if (form.icon == WindowIcon::CalendarLeaf) {
        const int sizes[2][2] = {{SM_CXICON, SM_CYICON}, {SM_CXSMICON, SM_CYSMICON}};
        for (int i = 0; i < 2; ++i) {
            icons_[i] = LoadIconOfSize(kCalendarIcon, GetSystemMetricsForDpi(sizes[i][0], dpi_),
                                       GetSystemMetricsForDpi(sizes[i][1], dpi_));
            SendMessageW(window_, WM_SETICON, i == 0 ? ICON_BIG : ICON_SMALL,
                         reinterpret_cast<LPARAM>(icons_[i]));
        }
    }
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, Instance(), nullptr);
    BuildControls();
    if (!guessed) Layout(true);
    if (!guessed || FitClientArea(outer)) PlaceOnScreen(opener);
    PlaceAsRemembered();
}

FormWindow::~FormWindow() {
    hooks_ = {};
    presenter_ = nullptr;
    if (window_) DestroyWindow(window_);
    for (const auto& [colour, brush] : brushes_) DeleteObject(brush);
    if (picture_) DestroyIcon(picture_);
    for (HICON icon : icons_) {
        if (icon) DestroyIcon(icon);
    }
    if (accessibility_) accessibility_->Release();
}

HMENU FormWindow::BuildMenus() {
    if (form_.menus.empty()) return nullptr;
    HMENU bar = CreateMenu();
    UINT command = kFirstEntryCommand;
    for (const Menu& m : form_.menus) {
        HMENU popup = CreatePopupMenu();
        for (const MenuEntry& e : m.entries) {
            const std::wstring caption = Wide(e.caption);
            Entry entry{.spec = &e, .command = command++, .menu = popup, .name = NameAtom(e.name)};
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_DATA;
            item.wID = entry.command;
            item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
            item.fState = e.checked ? MFS_CHECKED : MFS_UNCHECKED;
            // The entry's name for test tools, as the controls carry theirs.
            item.dwItemData = entry.name;
            InsertMenuItemW(popup, GetMenuItemCount(popup), TRUE, &item);
            entries_.push_back(entry);
        }
        const std::wstring caption = Wide(m.caption);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_SUBMENU | MIIM_STRING | MIIM_DATA;
        item.hSubMenu = popup;
        item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        item.dwItemData = NameAtom(m.name);
        InsertMenuItemW(bar, GetMenuItemCount(bar), TRUE, &item);
    }
    return bar;
}

void FormWindow::BuildControls() {
    const std::vector<const Control*> order = FrontToBack(form_);
    // Every control first has its entry, so that a control finds its frame's
    // place whichever of the two is made first.
    built_.reserve(order.size());
    for (const Control* c : order) {
        byName_.emplace(std::string(c->name), built_.size());
        built_.push_back(
            Built{.spec = c,
                  .id = kFirstControlId + static_cast<int>(built_.size()),
                  .place = c->place,
                  .colour = c->foreground,
                  .toolTip = Wide(c->toolTip),
                  .spoken = std::string(c->spoken.empty() ? c->caption : c->spoken),
                  .rows = c->kind == ControlKind::ListBox ? std::make_unique<RowList>() : nullptr});
    }
    const Control* previous = nullptr;
    for (Built& b : built_) {
        const Control* c = b.spec;
        const bool isDefault = c->name == form_.defaultButton && IsPushButton(*c);
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS | KindStyle(*c, isDefault);
        if (c->visible) style |= WS_VISIBLE;
        if (!c->enabled) style |= WS_DISABLED;
        if (c->tab != kNoTab && c->tabStop) style |= WS_TABSTOP;
        // Each control is a group of its own, but the options of one
        // container are one group: arrows move among them and choosing one
        // unchooses the others.
        const bool joinsGroup = c->kind == ControlKind::Option && previous &&
                                previous->kind == ControlKind::Option &&
                                previous->container == c->container;
        if (!joinsGroup) style |= WS_GROUP;
        previous = c;
        const DWORD exStyle = c->kind == ControlKind::Field ? WS_EX_CLIENTEDGE : 0;
        const std::wstring caption = Wide(c->caption);
        const RECT r = ControlRect(b);
        HWND child = CreateWindowExW(exStyle, ClassOf(c->kind), caption.c_str(), style, r.left,
                                     r.top, r.right - r.left, r.bottom - r.top, window_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)),
                                     Instance(), nullptr);
        b.window = child;
        NameWindow(child, c->name);
        // Not shown yet: nothing to draw again.
        SetControlFont(b, false);
        switch (c->kind) {
            case ControlKind::Field:
                SendMessageW(child, EM_SETLIMITTEXT, static_cast<WPARAM>(c->maxLength), 0);
                // Pastes and the context menu go by the presenter first.
                SetWindowSubclass(child, FieldProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
                break;
            case ControlKind::Option:
            case ControlKind::CheckBox:
                // Unchecked needs no message: BM_SETCHECK would also take a
                // fresh option out of the tab order.
                if (c->checked) SendMessageW(child, BM_SETCHECK, BST_CHECKED, 0);
                break;
            case ControlKind::ScrollBar: {
                // The page makes the thumb's size; the range still ends at
                // the maximum itself.
                SCROLLINFO info{};
                info.cbSize = sizeof info;
                info.fMask = SIF_ALL;
                info.nMin = c->minimum;
                info.nMax = c->maximum + c->largeChange - 1;
                info.nPage = static_cast<UINT>(c->largeChange);
                info.nPos = c->value;
                SetScrollInfo(child, SB_CTL, &info, FALSE);
                break;
            }
            case ControlKind::Link:
                SetWindowSubclass(child, LinkProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
                break;
            case ControlKind::ListBox:
                RowList::Prepare(child);
                break;
            case ControlKind::Picture:
                LoadPicture(b);
                break;
            default:
                break;
        }
    }
    for (Built& b : built_) {
        FitCaption(b);
        ApplyToolTip(b);
        ApplySpokenName(b);
    }
    announcer_ = CreateWindowExW(
        0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kAnnouncerId)), Instance(), nullptr);
    // A screen reader that already runs gets the names at once; otherwise
    // they are set when the first one asks.
    BOOL screenReader = FALSE;
    if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &screenReader, 0) && screenReader) {
        Accessible();
    }
}

void FormWindow::Accessible() {
    if (accessibility_ || !window_) return;
    // The annotations live beside the windows; the system's standard
    // accessible objects read them when a client asks a window
    // (WM_GETOBJECT), so they must be in place before that first answer.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&accessibility_)))) {
        accessibility_ = nullptr;
        return;
    }
    for (const Built& b : built_) ApplySpokenName(b);
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    accessibility_->SetHwndProp(announcer_, OBJID_CLIENT, CHILDID_SELF, kLiveSettingProperty,
                                polite);
}

int FormWindow::TextWidth(const Built& b, std::wstring_view text) const {
    HDC dc = GetDC(b.window);
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(b.window, WM_GETFONT, 0, 0));
    HGDIOBJ was = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, was);
    ReleaseDC(b.window, dc);
    return size.cx;
}

bool FormWindow::FitCaption(Built& b) {
    const GrowLeft& grow = b.spec->growLeft;
    if (!grow.Grows() || !b.window) return false;
    const RECT r = ControlRect(b);
    // The limit counts from the container's corner, as the place does.
    int leftmost = grow.to >= 0 ? r.left - Pixels(b.place.left, dpi_) + Pixels(grow.to, dpi_) : 0;
    if (!grow.after.empty()) {
        const Built& before = Find(grow.after);
        if (before.window) {
            const std::wstring sentence = WindowText(before.window) + L" ";
            leftmost = std::max(
                leftmost, static_cast<int>(ControlRect(before).left) + TextWidth(before, sentence));
        }
    }
    const std::wstring caption = WindowText(b.window);
    const int needed = TextWidth(b, caption) + 1;
    const Fitted fitted = FitLeftwards(r.left, r.right - r.left, needed, leftmost);
    SetWindowPos(b.window, nullptr, fitted.left, r.top, fitted.width, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The system's ellipsis ends what still does not fit; the tooltip shows
    // it whole.
    if (fitted.cut && b.spec->toolTip.empty()) b.toolTip = caption;
    return fitted.cut;
}

RECT FormWindow::ControlRect(const Built& b) const {
    int left = Pixels(b.place.left, dpi_);
    int top = Pixels(b.place.top, dpi_);
    int width = Pixels(b.place.width, dpi_);
    int height = Pixels(b.place.height, dpi_);
    // Inside a frame, a place counts from the frame's corner, which moves
    // as the frame's anchor says.
    for (std::string_view container = b.spec->container; !container.empty();) {
        const auto found = byName_.find(container);
        if (found == byName_.end()) break;
        const Built& frame = built_[found->second];
        const POINT move = AnchorMove(frame.spec->anchor, grown_);
        left += Pixels(frame.place.left, dpi_) + move.x;
        top += Pixels(frame.place.top, dpi_) + move.y;
        container = frame.spec->container;
    }
    if (b.spec->kind == ControlKind::Line) height = ScaledPixels(b.place.height, dpi_);
    if (b.spec->kind == ControlKind::List) height *= kDroppedRows;
    return Anchored({left, top, left + width, top + height}, b.spec->anchor, grown_);
}

void FormWindow::SetControlFont(const Built& b, bool redraw) {
    if (b.spec->kind == ControlKind::Picture || b.spec->kind == ControlKind::Line) return;
    SendMessageW(b.window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(b.spec->font, dpi_)),
                 redraw);
}

void FormWindow::Layout(bool sizeToForm) {
    const std::vector<HWND> atNewest = ListsAtNewest();
    for (Built& b : built_) {
        SetControlFont(b, true);
        if (b.spec->kind == ControlKind::Picture) LoadPicture(b);
    }
    if (sizeToForm || !form_.resizable) {
        const SIZE outer = OuterSize();
        SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        FitClientArea(outer);
    }
    Arrange(atNewest);
}

void FormWindow::Arrange(const std::vector<HWND>& atNewest) {
    if (form_.resizable && !IsIconic(window_)) {
        RECT client{};
        GetClientRect(window_, &client);
        grown_ =
            Growth(client, {Pixels(form_.clientWidth, dpi_), Pixels(form_.clientHeight, dpi_)});
    }
    std::vector<HWND> resized;
    for (Built& b : built_) {
        const RECT r = ControlRect(b);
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
    for (Built& b : built_) {
        if (FitCaption(b)) ApplyToolTip(b);
    }
    // A list whose newest row showed keeps it in sight: a list made shorter
    // would otherwise hide the rows at its end.
    for (HWND list : atNewest) RowList::KeepNewestShown(list);
    // A list that scrolls as it changes size, by itself or to keep its
    // newest row, can scroll pixels not yet drawn at the new size: its rows
    // in view are drawn afresh.
    for (HWND list : resized) InvalidateRect(list, nullptr, FALSE);
}

std::vector<HWND> FormWindow::ListsAtNewest() const {
    std::vector<HWND> lists;
    for (const Built& b : built_) {
        if (b.rows && RowList::ShowsNewest(b.window)) lists.push_back(b.window);
    }
    return lists;
}

bool FormWindow::FitClientArea(SIZE outer) {
    // The frame and the menu bar as they really came out: the client area
    // is what must have the form's size.
    RECT client{};
    GetClientRect(window_, &client);
    const int wrongWidth = outerWidth_ ? 0 : Pixels(form_.clientWidth, dpi_) - client.right;
    const int wrongHeight = Pixels(form_.clientHeight, dpi_) - client.bottom;
    if (!wrongWidth && !wrongHeight) return false;
    outer.cx += wrongWidth;
    outer.cy += wrongHeight;
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

SIZE FormWindow::OuterSize() const {
    RECT r{0, 0, Pixels(form_.clientWidth, dpi_), Pixels(form_.clientHeight, dpi_)};
    AdjustWindowRectExForDpi(&r, StyleOf(form_), !form_.menus.empty(), ExStyleOf(form_.kind), dpi_);
    SIZE size{r.right - r.left, r.bottom - r.top};
    if (outerWidth_) size.cx = Pixels(*outerWidth_, dpi_);
    return size;
}

SIZE FormWindow::SmallestOuter() const {
    return OuterSizeFor(
        window_, {Pixels(form_.clientWidth, dpi_), Pixels(form_.clientHeight, dpi_)}, OuterSize());
}

void FormWindow::LoadPicture(const Built& b) {
    const int size = ScaledPixels(32, dpi_);
    HICON icon = LoadIconOfSize(kProgramIcon, size, size);
    SendMessageW(b.window, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (picture_) DestroyIcon(picture_);
    picture_ = icon;
}

POINT FormWindow::PlaceFor(SIZE outer, HWND opener) const {
    return OpeningPlace(form_.placement, opener, outer);
}

void FormWindow::PlaceOnScreen(HWND opener) {
    RECT place{};
    GetWindowRect(window_, &place);
    const POINT at = PlaceFor({place.right - place.left, place.bottom - place.top}, opener);
    SetWindowPos(window_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::PlaceAsRemembered() {
    if (!form_.remembersPlace || !window_) return;
    // Still hidden: Show maximises it where it closed maximised.
    if (const std::optional<RememberedPlace> place = PutWhereRemembered(form_.name, window_)) {
        openMaximized_ = place->maximized;
    }
}

void FormWindow::ApplyToolTip(Built& b) {
    if (!tips_) return;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(b.window);
    SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (b.toolTip.empty()) return;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.lpszText = b.toolTip.data();
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void FormWindow::ApplySpokenName(const Built& b) {
    if (!accessibility_) return;
    if (!b.spoken.empty()) {
        accessibility_->SetHwndPropStr(b.window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                       Wide(b.spoken).c_str());
    }
    // The tooltip is also what a screen reader describes the control by.
    const std::wstring description =
        b.toolTip.empty() ? Wide(b.spec->description) : std::wstring(b.toolTip);
    if (!description.empty()) {
        accessibility_->SetHwndPropStr(b.window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                       description.c_str());
    }
}

void FormWindow::Attach(Presenter& presenter) {
    presenter_ = &presenter;
    ++busy_;
    presenter.Load();
    --busy_;
}

void FormWindow::Show() {
    if (!window_) return;
    ShowWindow(window_, openMaximized_ ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    shown_ = true;
    SetForegroundWindow(window_);
    const HWND focus = GetFocus();
    if (!focus || !IsChild(window_, focus)) FocusFirst();
}

void FormWindow::Raise() {
    if (!window_) return;
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    ShowWindow(window_, SW_SHOW);
    shown_ = true;
    BringWindowToTop(window_);
    SetForegroundWindow(window_);
}

void FormWindow::FocusFirst() {
    HWND first = form_.firstFocus.empty() ? nullptr : ControlHandle(form_.firstFocus);
    if (!first) first = GetNextDlgTabItem(window_, nullptr, FALSE);
    if (first) ::SetFocus(first);
}

FormWindow* FormWindow::FromHandle(HWND window) {
    if (!window) return nullptr;
    HWND top = GetAncestor(window, GA_ROOT);
    wchar_t name[32];
    if (!top || !GetClassNameW(top, name, 32) || std::wcscmp(name, kClassName) != 0) return nullptr;
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(top, GWLP_USERDATA));
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->OnMessage(message, wParam, lParam);
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_;
    switch (message) {
        case WM_GETOBJECT:
            Accessible();
            break;
        case WM_COMMAND:
            OnCommand(wParam, lParam);
            return 0;
        case WM_HSCROLL:
            if (lParam) OnScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
            return 0;
        case WM_NEXTDLGCTL:
            OnNextControl(wParam, lParam);
            return 0;
        case DM_GETDEFID:
            if (const Built* b = DefaultButton()) return MAKELRESULT(b->id, DC_HASDEFID);
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (LRESULT brush = OnColour(message, reinterpret_cast<HDC>(wParam),
                                         reinterpret_cast<HWND>(lParam))) {
                return brush;
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                // Coming back to the window brings the focus back to where it was.
                const HWND focus = GetFocus();
                if (focus && IsChild(window_, focus)) lastFocus_ = focus;
                return 0;
            }
            if (!HIWORD(wParam)) {
                if (lastFocus_ && IsWindow(lastFocus_) && IsChild(window_, lastFocus_)) {
                    ::SetFocus(lastFocus_);
                } else {
                    FocusFirst();
                }
                return 0;
            }
            break;
        case WM_GETMINMAXINFO: {
            // A window of fixed size keeps it even where it is larger than
            // the screen (a small screen at a high DPI); a resizable one is
            // never smaller than its form.
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            const SIZE outer = OuterSize();
            limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, 2 * outer.cx);
            limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, 2 * outer.cy);
            if (form_.resizable) {
                const SIZE least = SmallestOuter();
                limits->ptMinTrackSize = {least.cx, least.cy};
            }
            return 0;
        }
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
            // Closed by the user or by Exit: it opens here next time.
            if (form_.remembersPlace && shown_) RememberPlace(form_.name, window_);
            for (const Built& b : built_) {
                if (accessibility_) {
                    const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
                    accessibility_->ClearHwndProps(b.window, OBJID_CLIENT, CHILDID_SELF, props, 2);
                }
                UnnameWindow(b.window);
            }
            for (const Entry& e : entries_) GlobalDeleteAtom(e.name);
            if (HMENU bar = GetMenu(window_)) {
                for (int i = 0; i < GetMenuItemCount(bar); ++i) {
                    MENUITEMINFOW item{};
                    item.cbSize = sizeof item;
                    item.fMask = MIIM_DATA;
                    if (GetMenuItemInfoW(bar, static_cast<UINT>(i), TRUE, &item)) {
                        GlobalDeleteAtom(static_cast<ATOM>(item.dwItemData));
                    }
                }
            }
            entries_.clear();
            UnnameWindow(window_);
            break;
        case WM_NCDESTROY: {
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            tips_ = nullptr;
            announcer_ = nullptr;
            destroyed_ = true;
            for (Built& b : built_) b.window = nullptr;
            if (hooks_.closed) hooks_.closed();
            if (!busy_ && hooks_.releasable) hooks_.releasable();
            return DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

namespace {

std::string ClipboardText(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Utf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The field's own commands in its context menu, as Windows words them.
enum FieldCommand : UINT {
    kUndo = 1,
    kCut,
    kCopy,
    kPaste,
    kDelete,
    kSelectAll,
    kFirstEntry = 100,
};

}  // namespace

LRESULT CALLBACK FormWindow::FieldProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR /*id*/, DWORD_PTR data) {
    auto* self = reinterpret_cast<FormWindow*>(data);
    switch (message) {
        case WM_GETOBJECT:
            self->Accessible();
            break;
        case WM_PASTE:
            if (const Built* b = self->FindByWindow(window)) {
                if (self->HandPaste(b->spec->name, ClipboardText(window))) return 0;
            }
            break;
        case WM_CONTEXTMENU:
            if (const Built* b = self->FindByWindow(window); b && !b->spec->contextMenu.empty()) {
                POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                if (at.x == -1 && at.y == -1) {
                    // From the keyboard: at the field's corner.
                    at = {0, 0};
                    ClientToScreen(window, &at);
                }
                self->ShowContextMenu(*b, at);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, FieldProcedure, 1);
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void FormWindow::ShowContextMenu(const Built& b, POINT at) {
    HMENU menu = CreatePopupMenu();
    const bool readOnly = (GetWindowLongPtrW(b.window, GWL_STYLE) & ES_READONLY) != 0;
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(b.window, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    const bool selected = to > from;
    const bool canUndo = SendMessageW(b.window, EM_CANUNDO, 0, 0) != 0;
    auto add = [menu](UINT command, const wchar_t* caption, bool enabled) {
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, caption);
    };
    add(kUndo, L"&Undo", canUndo && !readOnly);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(kCut, L"Cu&t", selected && !readOnly);
    add(kCopy, L"&Copy", selected);
    add(kPaste, L"&Paste", !readOnly && IsClipboardFormatAvailable(CF_UNICODETEXT));
    add(kDelete, L"&Delete", selected && !readOnly);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(kSelectAll, L"Select &All", GetWindowTextLengthW(b.window) > 0);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    UINT command = kFirstEntry;
    for (const ContextEntry& e : b.spec->contextMenu) {
        AppendMenuW(menu, MF_STRING, command++, Wide(e.caption).c_str());
    }
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu);
    HWND field = b.window;
    switch (chosen) {
        case kUndo:
            SendMessageW(field, WM_UNDO, 0, 0);
            return;
        case kCut:
            SendMessageW(field, WM_CUT, 0, 0);
            return;
        case kCopy:
            SendMessageW(field, WM_COPY, 0, 0);
            return;
        case kPaste:
            SendMessageW(field, WM_PASTE, 0, 0);
            return;
        case kDelete:
            SendMessageW(field, WM_CLEAR, 0, 0);
            return;
        case kSelectAll:
            SendMessageW(field, EM_SETSEL, 0, -1);
            return;
        default:
            if (chosen >= kFirstEntry && chosen - kFirstEntry < b.spec->contextMenu.size()) {
                Hand(b.spec->contextMenu[chosen - kFirstEntry].name, false);
            }
            return;
    }
}

namespace {

// "Ctrl+C", "Shift+Delete", "F5": the key and its modifiers; key 0 for a
// text that names none.
struct Keys {
    UINT key = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

UINT KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') return static_cast<UINT>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<UINT>(c);
    }
    const std::pair<std::string_view, UINT> named[] = {
        {"Delete", VK_DELETE}, {"Del", VK_DELETE},    {"Insert", VK_INSERT}, {"Enter", VK_RETURN},
        {"Return", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Esc", VK_ESCAPE},    {"Backspace", VK_BACK},
        {"Space", VK_SPACE},   {"Home", VK_HOME},     {"End", VK_END},       {"Up", VK_UP},
        {"Down", VK_DOWN},     {"Left", VK_LEFT},     {"Right", VK_RIGHT},   {"PgUp", VK_PRIOR},
        {"PgDown", VK_NEXT},   {"Tab", VK_TAB},
    };
    for (const auto& [n, key] : named) {
        if (n == name) return key;
    }
    if (name.size() >= 2 && name[0] == 'F') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return 0;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 24) return static_cast<UINT>(VK_F1 + number - 1);
    }
    return 0;
}

Keys ParseKeys(std::string_view text) {
    Keys keys;
    while (!text.empty()) {
        const std::size_t plus = text.find('+', 1);
        const std::string_view part = text.substr(0, plus);
        if (part == "Ctrl") {
            keys.ctrl = true;
        } else if (part == "Shift") {
            keys.shift = true;
        } else if (part == "Alt") {
            keys.alt = true;
        } else {
            keys.key = KeyNamed(part);
        }
        if (plus == std::string_view::npos) break;
        text.remove_prefix(plus + 1);
    }
    return keys;
}

bool Down(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

bool FormWindow::HandleKeyBinding(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    for (const KeyBinding& binding : form_.keys) {
        const Keys keys = ParseKeys(binding.keys);
        if (keys.key == 0 || keys.key != message.wParam) continue;
        if (keys.ctrl != Down(VK_CONTROL) || keys.shift != Down(VK_SHIFT) ||
            keys.alt != Down(VK_MENU)) {
            continue;
        }
        Hand(binding.control, false);
        return true;
    }
    return false;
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

LRESULT CALLBACK FormWindow::LinkProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR /*id*/, DWORD_PTR data) {
    auto* self = reinterpret_cast<FormWindow*>(data);
    switch (message) {
        case WM_GETOBJECT:
            self->Accessible();
            break;
        case WM_LBUTTONDOWN:
            // A link takes the focus when clicked, as a button does.
            ::SetFocus(window);
            break;
        case WM_KEYDOWN:
            if (wParam == VK_SPACE) {
                if (const Built* b = self->FindByWindow(window)) self->Hand(b->spec->name, false);
                return 0;
            }
            break;
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            break;
        case WM_PAINT: {
            const LRESULT painted = DefSubclassProc(window, message, wParam, lParam);
            if (GetFocus() == window) {
                // The focus rectangle shows where Space goes.
                HDC dc = GetDC(window);
                RECT r{};
                GetClientRect(window, &r);
                DrawFocusRect(dc, &r);
                ReleaseDC(window, dc);
            }
            return painted;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, LinkProcedure, 1);
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void FormWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDCANCEL && code == BN_CLICKED) {
        // Esc: the form's cancel button, wherever the focus is.
        if (!form_.cancelButton.empty()) {
            const Built& cancel = Find(form_.cancelButton);
            if (IsWindowEnabled(cancel.window)) Hand(cancel.spec->name, false);
        }
        return;
    }
    if (!lParam) {
        // A menu entry (or the dialog manager's IDOK for Enter where no
        // button takes it: nothing).
        for (const Entry& e : entries_) {
            if (e.command == static_cast<UINT>(id)) return Hand(e.spec->name, false);
        }
        return;
    }
    const Built* b = FindById(id);
    if (!b) return;
    switch (b->spec->kind) {
        case ControlKind::Button:
            if (code == BN_CLICKED) return Hand(b->spec->name, false);
            if (code == BN_SETFOCUS) return MarkDefault(b);
            if (code == BN_KILLFOCUS) return MarkDefault(nullptr);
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

void FormWindow::MarkDefault(const Built* focusedButton) {
    const Built* marked = focusedButton ? focusedButton : DefaultButton();
    for (const Built& b : built_) {
        if (!IsPushButton(*b.spec) || !b.window) continue;
        const bool wanted = &b == marked;
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(b.window, GWL_STYLE));
        const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (wanted != isDefault) {
            SendMessageW(b.window, BM_SETSTYLE, wanted ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        }
    }
}

void FormWindow::OnNextControl(WPARAM wParam, LPARAM lParam) {
    HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                               : GetNextDlgTabItem(window_, GetFocus(), wParam != 0);
    if (!next) return;
    ::SetFocus(next);
    // A field reached from the keyboard has its text selected, ready to be
    // typed over, as in a dialog.
    if (!LOWORD(lParam) && (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
        SendMessageW(next, EM_SETSEL, 0, -1);
    }
}

void FormWindow::OnScroll(HWND bar, int code) {
    const Built* b = FindByWindow(bar);
    if (!b || b->spec->kind != ControlKind::ScrollBar) return;
    const Control& c = *b->spec;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    int position = info.nPos;
    switch (code) {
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
            position = info.nTrackPos;
            break;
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

LRESULT FormWindow::OnColour(UINT message, HDC dc, HWND control) {
    const Built* b = FindByWindow(control);
    if (!b) return 0;
    const Control& c = *b->spec;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    switch (c.kind) {
        case ControlKind::Light: {
            const COLORREF state = b->light ? Resolve(kLightOn) : face;
            SetBkColor(dc, state);
            return reinterpret_cast<LRESULT>(Brush(state));
        }
        case ControlKind::Line:
            SetBkColor(dc, Resolve(b->colour));
            return reinterpret_cast<LRESULT>(Brush(Resolve(b->colour)));
        case ControlKind::Field: {
            // A read-only field keeps the look of one the user can type in:
            // its text can still be selected and copied.
            const COLORREF background = GetSysColor(COLOR_WINDOW);
            const COLORREF text =
                b->colour.role == Colour::Role::Default
                    ? GetSysColor(COLOR_WINDOWTEXT)
                    : ReadableText(c, b->colour, background, GetSysColor(COLOR_WINDOWTEXT));
            SetTextColor(dc, text);
            SetBkColor(dc, background);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        default:
            break;
    }
    if (message != WM_CTLCOLORSTATIC || b->colour.role == Colour::Role::Default) return 0;
    SetTextColor(dc, ReadableText(c, b->colour, face, GetSysColor(COLOR_BTNTEXT)));
    SetBkColor(dc, face);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void FormWindow::OnDpiChanged(UINT dpi, const RECT* suggested) {
    if (!dpi) return;
    const std::vector<HWND> atNewest = ListsAtNewest();
    dpi_ = dpi;
    // Fonts, places and the window's size again from the same twips.
    fonts_.Clear();
    if (!form_.resizable || !suggested) {
        Layout(false);
        if (suggested) {
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return;
    }
    // The user's size as the system scales it for the new screen, never
    // smaller than the form there.
    for (const Built& b : built_) SetControlFont(b, true);
    for (const Built& b : built_) {
        if (b.spec->kind == ControlKind::Picture) LoadPicture(b);
    }
    const SIZE least = SmallestOuter();
    SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                 std::max<LONG>(suggested->right - suggested->left, least.cx),
                 std::max<LONG>(suggested->bottom - suggested->top, least.cy),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Arrange(atNewest);
}

void FormWindow::OnSize(WPARAM kind) {
    if (!form_.resizable || kind == SIZE_MINIMIZED || built_.empty()) return;
    Arrange(ListsAtNewest());
}

LRESULT FormWindow::OnNotify(const NMHDR& header, LPARAM lParam) {
    const Built* b = FindById(static_cast<int>(header.idFrom));
    if (!b || b->window != header.hwndFrom || !b->rows) return 0;
    if (header.code == LVN_GETDISPINFOW) {
        b->rows->GiveText(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
    }
    return 0;
}

bool FormWindow::OnContextMenu(HWND control, POINT at) {
    const Built* b = FindByWindow(control);
    if (!b || !b->rows || b->spec->contextMenu.empty()) return false;
    if (at.x == -1 && at.y == -1) {
        // From the keyboard: at the list's corner.
        at = {0, 0};
        ClientToScreen(control, &at);
    }
    const std::span<const ContextEntry> entries = b->spec->contextMenu;
    if (const std::optional<std::size_t> chosen = RowList::ChooseFrom(entries, window_, at)) {
        Hand(entries[*chosen].name, false);
    }
    return true;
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

FormWindow::Built& FormWindow::Find(std::string_view control) {
    const auto found = byName_.find(control);
    if (found == byName_.end()) {
        // A presenter that names a control its form lacks is wrong: it stops
        // here rather than work on nothing.
        const std::string message = "no control named " + std::string(control);
        OutputDebugStringA(message.c_str());
        std::fprintf(stderr, "%s\n", message.c_str());
        std::abort();
    }
    return built_[found->second];
}

const FormWindow::Built& FormWindow::Find(std::string_view control) const {
    return const_cast<FormWindow*>(this)->Find(control);
}

const FormWindow::Built* FormWindow::FindById(int id) const {
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(built_.size())) return nullptr;
    return &built_[static_cast<std::size_t>(index)];
}

const FormWindow::Built* FormWindow::FindByWindow(HWND window) const {
    if (!window) return nullptr;
    for (const Built& b : built_) {
        if (b.window == window) return &b;
    }
    return nullptr;
}

const FormWindow::Entry* FormWindow::FindEntry(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.spec->name == name) return &e;
    }
    return nullptr;
}

const FormWindow::Built* FormWindow::DefaultButton() const {
    if (form_.defaultButton.empty()) return nullptr;
    const auto found = byName_.find(form_.defaultButton);
    if (found == byName_.end()) return nullptr;
    const Built& b = built_[found->second];
    if (!b.window || !IsWindowVisible(b.window) || !IsWindowEnabled(b.window)) return nullptr;
    return &b;
}

HWND FormWindow::ControlHandle(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : built_[found->second].window;
}

UINT FormWindow::EntryCommand(std::string_view name) const {
    const Entry* e = FindEntry(name);
    return e ? e->command : 0;
}

HBRUSH FormWindow::Brush(COLORREF colour) {
    const auto found = brushes_.find(colour);
    if (found != brushes_.end()) return found->second;
    HBRUSH brush = CreateSolidBrush(colour);
    brushes_.emplace(colour, brush);
    return brush;
}

// View.

std::string FormWindow::Text(std::string_view control) const {
    const Built& b = Find(control);
    if (!b.window) return {};
    if (b.rows) {
        const int row = RowList::Current(b.window);
        return row < 0 ? std::string() : b.rows->Text(static_cast<std::size_t>(row));
    }
    if (b.spec->kind == ControlKind::List) {
        const auto index = SendMessageW(b.window, CB_GETCURSEL, 0, 0);
        if (index == CB_ERR) return {};
        const auto length = SendMessageW(b.window, CB_GETLBTEXTLEN, index, 0);
        if (length == CB_ERR) return {};
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(b.window, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        return Utf8(text);
    }
    return Utf8(WindowText(b.window));
}

void FormWindow::SetText(std::string_view control, std::string_view text) {
    const Built& b = Find(control);
    if (!b.window) return;
    std::wstring wide = Wide(text);
    if (b.spec->kind == ControlKind::Field) {
        // The field's limit binds typing only; a text set from outside is
        // cut to it here.
        const auto limit = static_cast<std::size_t>(SendMessageW(b.window, EM_GETLIMITTEXT, 0, 0));
        if (wide.size() > limit) wide.resize(limit);
    }
    SetWindowTextW(b.window, wide.c_str());
}

bool FormWindow::Visible(std::string_view control) const {
    const Built& b = Find(control);
    return b.window && (GetWindowLongPtrW(b.window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void FormWindow::SetVisible(std::string_view control, bool visible) {
    const Built& b = Find(control);
    if (!b.window) return;
    // Typing must not go on into a field that is out of sight.
    if (!visible && GetFocus() == b.window) {
        if (HWND next = GetNextDlgTabItem(window_, b.window, FALSE); next && next != b.window) {
            ::SetFocus(next);
        }
    }
    ShowWindow(b.window, visible ? SW_SHOWNA : SW_HIDE);
}

void FormWindow::SetEnabled(std::string_view control, bool enabled) {
    const Built& b = Find(control);
    if (b.window) EnableWindow(b.window, enabled);
}

void FormWindow::SetToolTip(std::string_view control, std::string_view toolTip) {
    Built& b = Find(control);
    if (!b.window) return;
    b.toolTip = Wide(toolTip);
    ApplyToolTip(b);
    ApplySpokenName(b);
}

void FormWindow::SetSpokenName(std::string_view control, std::string_view name) {
    Built& b = Find(control);
    if (!b.window) return;
    b.spoken = std::string(name);
    ApplySpokenName(b);
}

void FormWindow::SetMaxLength(std::string_view control, int length) {
    const Built& b = Find(control);
    if (b.window && b.spec->kind == ControlKind::Field) {
        SendMessageW(b.window, EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
    }
}

void FormWindow::SetPlace(std::string_view control, Place place) {
    Built& b = Find(control);
    b.place = place;
    if (!b.window) return;
    const RECT r = ControlRect(b);
    SetWindowPos(b.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetColour(std::string_view control, Colour colour) {
    Built& b = Find(control);
    b.colour = colour;
    if (b.window) InvalidateRect(b.window, nullptr, TRUE);
}

void FormWindow::SetLight(std::string_view control, bool on) {
    Built& b = Find(control);
    b.light = on;
    if (b.window) InvalidateRect(b.window, nullptr, TRUE);
}

bool FormWindow::Checked(std::string_view control) const {
    if (const Entry* e = FindEntry(control)) {
        return (GetMenuState(e->menu, e->command, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    const Built& b = Find(control);
    return b.window && SendMessageW(b.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void FormWindow::SetChecked(std::string_view control, bool checked) {
    if (const Entry* e = FindEntry(control)) {
        CheckMenuItem(e->menu, e->command,
                      MF_BYCOMMAND | static_cast<UINT>(checked ? MF_CHECKED : MF_UNCHECKED));
        return;
    }
    const Built& b = Find(control);
    if (!b.window) return;
    // An option chosen from outside unchooses the others of its group, as
    // one the user clicks.
    if (checked && b.spec->kind == ControlKind::Option) {
        for (const Built& other : built_) {
            if (&other != &b && other.spec->kind == ControlKind::Option &&
                other.spec->container == b.spec->container && other.window) {
                SendMessageW(other.window, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
    }
    SendMessageW(b.window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void FormWindow::SetEntries(std::string_view control, std::span<const std::string_view> entries) {
    const Built& b = Find(control);
    if (b.rows) return b.rows->SetEntries(b.window, entries);
    if (!b.window || b.spec->kind != ControlKind::List) return;
    SendMessageW(b.window, CB_RESETCONTENT, 0, 0);
    for (std::string_view entry : entries) {
        const std::wstring text = Wide(entry);
        SendMessageW(b.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // A list that gets entries shows the first, as the Qt build's does.
    if (!entries.empty()) SendMessageW(b.window, CB_SETCURSEL, 0, 0);
}

void FormWindow::SetRows(std::string_view control, std::size_t count, std::size_t kept,
                         std::function<std::string(std::size_t)> row) {
    const Built& b = Find(control);
    if (!b.rows) return View::SetRows(control, count, kept, std::move(row));
    // Also once the window has gone: the list lets go of row all the same.
    b.rows->SetRows(b.window, count, kept, std::move(row));
}

int FormWindow::CurrentEntry(std::string_view control) const {
    const Built& b = Find(control);
    if (b.rows) return RowList::Current(b.window);
    if (!b.window || b.spec->kind != ControlKind::List) return -1;
    const auto index = SendMessageW(b.window, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

void FormWindow::SetCurrentEntry(std::string_view control, int entry) {
    const Built& b = Find(control);
    if (b.rows) return RowList::SetCurrent(b.window, entry);
    if (b.window && b.spec->kind == ControlKind::List) {
        SendMessageW(b.window, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    }
}

std::vector<int> FormWindow::SelectedEntries(std::string_view control) const {
    const Built& b = Find(control);
    return b.rows ? RowList::Selected(b.window) : std::vector<int>();
}

void FormWindow::SelectEntries(std::string_view control, std::span<const int> rows) {
    const Built& b = Find(control);
    if (b.rows) RowList::Select(b.window, rows);
}

void FormWindow::ShowEntry(std::string_view control, int entry) {
    const Built& b = Find(control);
    if (b.rows) RowList::Show(b.window, entry);
}

int FormWindow::Position(std::string_view control) const {
    const Built& b = Find(control);
    if (!b.window || b.spec->kind != ControlKind::ScrollBar) return 0;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(b.window, SB_CTL, &info);
    return info.nPos;
}

void FormWindow::SetPosition(std::string_view control, int position) {
    const Built& b = Find(control);
    if (!b.window || b.spec->kind != ControlKind::ScrollBar) return;
    // Sending no notification: the presenter runs the change handler itself.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = std::clamp(position, b.spec->minimum, b.spec->maximum);
    SetScrollInfo(b.window, SB_CTL, &info, TRUE);
}

void FormWindow::SetTabStop(std::string_view control, bool stop) {
    const Built& b = Find(control);
    if (!b.window) return;
    auto style = static_cast<DWORD>(GetWindowLongPtrW(b.window, GWL_STYLE));
    style = stop ? (style | WS_TABSTOP) : (style & ~static_cast<DWORD>(WS_TABSTOP));
    SetWindowLongPtrW(b.window, GWL_STYLE, static_cast<LONG_PTR>(style));
}

std::string FormWindow::Focused() const {
    HWND focus = GetFocus();
    if (!focus || !window_ || !IsChild(window_, focus)) return {};
    for (const Built& b : built_) {
        if (b.window == focus || IsChild(b.window, focus)) return std::string(b.spec->name);
    }
    return {};
}

void FormWindow::SetFocus(std::string_view control) {
    const Built& b = Find(control);
    if (b.window) ::SetFocus(b.window);
}

std::string FormWindow::DecimalSeparator() const {
    wchar_t separator[8]{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length <= 1) return ".";
    return Utf8(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
}

void FormWindow::SetOuterWidth(int twips) {
    outerWidth_ = twips;
    if (!window_) return;
    RECT r{};
    GetWindowRect(window_, &r);
    SetWindowPos(window_, nullptr, 0, 0, Pixels(twips, dpi_), r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::ShowBox(BoxIcon icon, std::string_view title, std::string_view text) {
    UINT type = MB_OK;
    if (icon == BoxIcon::Warning) type |= MB_ICONWARNING;
    if (icon == BoxIcon::Question) type |= MB_ICONQUESTION;
    MessageBoxW(window_, Wide(text).c_str(), Wide(title).c_str(), type);
}

bool FormWindow::Confirm(BoxIcon icon, std::string_view title, std::string_view text) {
    // A question asks before something goes: a slip of Enter keeps it.
    UINT type = MB_OKCANCEL | MB_DEFBUTTON2;
    if (icon == BoxIcon::Warning) type |= MB_ICONWARNING;
    if (icon == BoxIcon::Question) type |= MB_ICONQUESTION;
    return MessageBoxW(window_, Wide(text).c_str(), Wide(title).c_str(), type) == IDOK;
}

SaveChoice FormWindow::AskSavePath(std::string_view title, std::string_view suggestedName,
                                   std::span<const FileType> types) {
    // "CSV (*.csv)\0*.csv\0...\0\0", as the box reads its types.
    std::wstring filter;
    for (const FileType& type : types) {
        const std::wstring pattern = L"*." + Wide(type.extension);
        filter += Wide(type.description) + L" (" + pattern + L")";
        filter += L'\0';
        filter += pattern;
        filter += L'\0';
    }
    filter += L'\0';
    const std::wstring extension = types.empty() ? std::wstring() : Wide(types[0].extension);
    // The user's documents, never the program's own folder, which a
    // standard user cannot write.
    std::wstring documents;
    PWSTR known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &known)) && known) {
        documents = known;
    }
    CoTaskMemFree(known);
    std::wstring path = Wide(suggestedName);
    path.resize(std::max<std::size_t>(path.size() + 1, 32768), L'\0');
    const std::wstring caption = Wide(title);
    OPENFILENAMEW ask{};
    ask.lStructSize = sizeof ask;
    ask.hwndOwner = window_;
    ask.lpstrFile = path.data();
    ask.nMaxFile = static_cast<DWORD>(path.size());
    ask.lpstrTitle = caption.c_str();
    ask.lpstrFilter = types.empty() ? nullptr : filter.c_str();
    ask.nFilterIndex = 1;
    ask.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    ask.lpstrInitialDir = documents.empty() ? nullptr : documents.c_str();
    ask.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    const auto save = SaveBox();
    if (!save || !save(&ask)) return {};
    return {Utf8(path.c_str()), ask.nFilterIndex > 0 ? ask.nFilterIndex - 1 : 0};
}

void FormWindow::CopyText(std::string_view text) {
    const std::wstring wide = Wide(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!data) return;
    if (void* copy = GlobalLock(data)) {
        std::memcpy(copy, wide.c_str(), bytes);
        GlobalUnlock(data);
    }
    if (!OpenClipboard(window_)) {
        GlobalFree(data);
        return;
    }
    EmptyClipboard();
    // The clipboard owns the memory once it has taken it.
    if (!SetClipboardData(CF_UNICODETEXT, data)) GlobalFree(data);
    CloseClipboard();
}

void FormWindow::Beep() {
    MessageBeep(MB_OK);
}

void FormWindow::Announce(std::string_view text) {
    if (!announcer_) return;
    SetWindowTextW(announcer_, Wide(text).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, announcer_, OBJID_CLIENT, CHILDID_SELF);
}

void FormWindow::Close() {
    if (window_) SendMessageW(window_, WM_CLOSE, 0, 0);
}

std::uintptr_t FormWindow::NativeHandle() const {
    return reinterpret_cast<std::uintptr_t>(window_);
}

}  // namespace tempovex
