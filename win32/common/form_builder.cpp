#include "win32/common/form_builder.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <algorithm>
#include <vector>

#include "win32/common/control_names.h"
#include "win32/common/form_layout.h"
#include "win32/common/resources.h"
#include "win32/common/wide_text.h"

namespace tempovex {

namespace {

const wchar_t* ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Field:
        case ControlKind::TextArea:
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
        case ControlKind::TextArea:
            // Lines wrap at the control's width unless the form says not.
            return ES_MULTILINE | ES_LEFT | WS_VSCROLL | ES_AUTOVSCROLL |
                   (c.wrap ? 0 : WS_HSCROLL | ES_AUTOHSCROLL) | (c.readOnly ? ES_READONLY : 0);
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
            // A box the window fills with its state's colour (WM_DRAWITEM).
            return SS_OWNERDRAW | SS_NOTIFY | SS_SUNKEN;
        case ControlKind::Line:
            return SS_LEFT;
        case ControlKind::Picture:
            return SS_ICON | SS_CENTERIMAGE | SS_REALSIZECONTROL;
    }
    return 0;
}

// The whole style of a control; previous is the control made before it.
DWORD ControlStyle(const Form& form, const Control& c, const Control* previous) {
    const bool isDefault = c.name == form.defaultButton && IsPushButton(c);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | KindStyle(c, isDefault);
    if (c.visible) style |= WS_VISIBLE;
    if (!c.enabled) style |= WS_DISABLED;
    if (c.tab != kNoTab && c.tabStop) style |= WS_TABSTOP;
    // Each control is a group of its own, but the options of one container
    // are one group: arrows move among them and choosing one unchooses the
    // others.
    const bool joinsGroup = c.kind == ControlKind::Option && previous &&
                            previous->kind == ControlKind::Option &&
                            previous->container == c.container;
    if (!joinsGroup) style |= WS_GROUP;
    return style;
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

// Every control first has its entry, so that a control finds its frame's
// place whichever of the two is made first.
void MakeEntries(BuiltForm& built) {
    const std::vector<const Control*> order = FrontToBack(built.form);
    built.controls.reserve(order.size());
    for (const Control* c : order) {
        built.byName.emplace(std::string(c->name), built.controls.size());
        built.controls.push_back(BuiltControl{
            .spec = c,
            .id = kFirstControlId + static_cast<int>(built.controls.size()),
            .place = c->place,
            .colour = c->foreground,
            .toolTip = Wide(Shown(c->toolTip)),
            .spoken = Shown(c->spoken.empty() ? c->caption : c->spoken),
            .rows = c->kind == ControlKind::ListBox ? std::make_unique<RowList>() : nullptr});
    }
}

// The scroll bar's range and position; the page makes the thumb's size, and
// the range still ends at the maximum itself.
void PrepareScrollBar(HWND bar, const Control& c) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    info.nMin = c.minimum;
    info.nMax = c.maximum + c.largeChange - 1;
    info.nPage = static_cast<UINT>(c.largeChange);
    info.nPos = c.value;
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
}

// What a control of its kind starts with beyond its style.
void PrepareKind(BuiltForm& built, const BuiltControl& b) {
    const Control& c = *b.spec;
    switch (c.kind) {
        case ControlKind::Field:
            SendMessageW(b.window, EM_SETLIMITTEXT, static_cast<WPARAM>(c.maxLength), 0);
            break;
        case ControlKind::Option:
        case ControlKind::CheckBox:
            // Unchecked needs no message: BM_SETCHECK would also take a
            // fresh option out of the tab order.
            if (c.checked) SendMessageW(b.window, BM_SETCHECK, BST_CHECKED, 0);
            break;
        case ControlKind::ScrollBar:
            PrepareScrollBar(b.window, c);
            break;
        case ControlKind::ListBox:
            RowList::Prepare(b.window);
            break;
        case ControlKind::Picture:
            LoadPicture(built, b);
            break;
        default:
            break;
    }
}

HWND MakeControl(const BuiltForm& built, const BuiltControl& b, DWORD style) {
    const Control& c = *b.spec;
    const DWORD exStyle =
        c.kind == ControlKind::Field || c.kind == ControlKind::TextArea ? WS_EX_CLIENTEDGE : 0;
    std::wstring caption = Wide(Shown(c.caption));
    // A frame clears the room of its caption as wide as the caption's
    // advance and draws no further: an italic caption's last letter, which
    // leans out past it, would lose its right side. A space after it gives
    // the lean its room.
    if (c.kind == ControlKind::Frame && c.font.italic && !caption.empty()) caption += L' ';
    const RECT r = ControlRect(built, b);
    return CreateWindowExW(exStyle, ClassOf(c.kind), caption.c_str(), style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, built.window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), Instance(),
                           nullptr);
}

}  // namespace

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

HICON LoadIconOfSize(int icon, int width, int height) {
    return static_cast<HICON>(
        LoadImageW(Instance(), MAKEINTRESOURCEW(icon), IMAGE_ICON, width, height, LR_DEFAULTCOLOR));
}

void RegisterFormClass(WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(Instance(), kFormClassName, &existing)) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = Instance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kFormClassName;
    wc.hIcon =
        LoadIconOfSize(kProgramIcon, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    wc.hIconSm =
        LoadIconOfSize(kProgramIcon, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    RegisterClassExW(&wc);
}

namespace {

// A popup menu of the entries, and of their own entries below them.
HMENU PopupOf(BuiltForm& built, std::span<const MenuEntry> entries, UINT& command) {
    HMENU popup = CreatePopupMenu();
    for (const MenuEntry& e : entries) {
        const std::wstring caption = Wide(Shown(e.caption));
        BuiltEntry entry{.spec = &e, .command = command++, .menu = popup, .name = NameAtom(e.name)};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_DATA;
        item.wID = entry.command;
        item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        item.fState = e.checked ? MFS_CHECKED : MFS_UNCHECKED;
        // The entry's name for test tools, as the controls carry theirs.
        item.dwItemData = entry.name;
        built.entries.push_back(entry);
        if (!e.entries.empty()) {
            item.fMask |= MIIM_SUBMENU;
            item.hSubMenu = PopupOf(built, e.entries, command);
        }
        InsertMenuItemW(popup, GetMenuItemCount(popup), TRUE, &item);
    }
    return popup;
}

}  // namespace

HMENU BuildMenus(BuiltForm& built, UINT firstCommand) {
    if (built.form.menus.empty()) return nullptr;
    HMENU bar = CreateMenu();
    UINT command = firstCommand;
    for (const Menu& m : built.form.menus) {
        HMENU popup = PopupOf(built, m.entries, command);
        const std::wstring caption = Wide(Shown(m.caption));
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

void ReleaseMenuNames(BuiltForm& built) {
    for (const BuiltEntry& e : built.entries) GlobalDeleteAtom(e.name);
    if (HMENU bar = GetMenu(built.window)) {
        for (int i = 0; i < GetMenuItemCount(bar); ++i) {
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_DATA;
            if (GetMenuItemInfoW(bar, static_cast<UINT>(i), TRUE, &item)) {
                GlobalDeleteAtom(static_cast<ATOM>(item.dwItemData));
            }
        }
    }
    built.entries.clear();
}

void BuildControls(BuiltForm& built, const std::function<void(BuiltControl&)>& made) {
    MakeEntries(built);
    const Control* previous = nullptr;
    for (BuiltControl& b : built.controls) {
        const Control* c = b.spec;
        b.window = MakeControl(built, b, ControlStyle(built.form, *c, previous));
        previous = c;
        NameWindow(b.window, c->name);
        // Not shown yet: nothing to draw again.
        SetControlFont(built, b, false);
        PrepareKind(built, b);
        made(b);
    }
    for (BuiltControl& b : built.controls) {
        FitCaption(built, b);
        ApplyToolTip(built, b);
    }
    ClipOverlappingOptions(built);
}

void MakeToolTips(BuiltForm& built) {
    built.tips =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, built.window, nullptr, Instance(), nullptr);
}

void ApplyToolTip(const BuiltForm& built, BuiltControl& b) {
    if (!built.tips) return;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = built.window;
    tool.uId = reinterpret_cast<UINT_PTR>(b.window);
    SendMessageW(built.tips, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (b.toolTip.empty()) return;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.lpszText = b.toolTip.data();
    SendMessageW(built.tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void SetFormIcons(BuiltForm& built) {
    if (built.form.icon != WindowIcon::CalendarLeaf) return;
    const int sizes[2][2] = {{SM_CXICON, SM_CYICON}, {SM_CXSMICON, SM_CYSMICON}};
    for (int i = 0; i < 2; ++i) {
        built.icons[i] =
            LoadIconOfSize(kCalendarIcon, GetSystemMetricsForDpi(sizes[i][0], built.dpi),
                           GetSystemMetricsForDpi(sizes[i][1], built.dpi));
        SendMessageW(built.window, WM_SETICON, i == 0 ? ICON_BIG : ICON_SMALL,
                     reinterpret_cast<LPARAM>(built.icons[i]));
    }
}

}  // namespace tempovex
