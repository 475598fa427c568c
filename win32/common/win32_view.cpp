/*
 * Turns a presenter's requests, made by control name, into calls on the real windows of one form.
 * Methods that take a name look the control up in built_, the record of the form's window, DPI and
 * controls that they share, and pass over a control that has no window. From there the way parts:
 * a control with a RowList hands rows and selection to it, the others get the message that suits
 * their spec's kind. Some setters write their value into built_ before they look for a window, so
 * the value outlives the call either way. Texts are UTF-8 outside and UTF-16 towards Windows, and
 * field positions are converted between characters and UTF-16 units on the way.
 */
#include "win32/common/win32_view.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>
#include <knownfolders.h>
// clang-format on

#include <algorithm>
#include <cstring>

#include "win32/common/form_builder.h"
#include "win32/common/form_layout.h"
#include "win32/common/twips.h"
#include "win32/common/wide_text.h"

namespace tempovex {

namespace {

// The Save As box. The common dialogs' library is loaded the first time it
// is wanted, from the system's folder only: loading it with the program
// would cost every start a few milliseconds and megabytes for a box most
// runs never show.
using SaveBoxFunction = BOOL(WINAPI*)(OPENFILENAMEW*);
SaveBoxFunction SaveBox() {
    // The static runs its lambda once, at the first call, and keeps the result. A failed load is
    // kept as well: later calls return null again without another try, so the caller must test the
    // pointer.
    static const SaveBoxFunction function = [] {
        HMODULE library = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!library) return SaveBoxFunction{};
        // The address comes back as a generic function pointer.
        return reinterpret_cast<SaveBoxFunction>(
            reinterpret_cast<void*>(GetProcAddress(library, "GetSaveFileNameW")));
    }();
    return function;
}

// "CSV (*.csv)\0*.csv\0...\0\0", as the box reads its types.
std::wstring FilterOf(std::span<const FileType> types) {
    std::wstring filter;
    // For the extensions csv and txt the string holds four parts, each closed by a null:
    // description, *.csv, description, *.txt. The extension is expected without its dot, as "*."
    // is put before it here.
    for (const FileType& type : types) {
        const std::wstring pattern = L"*." + Wide(type.extension);
        filter += Wide(Shown(type.description)) + L" (" + pattern + L")";
        filter += L'\0';
        filter += pattern;
        filter += L'\0';
    }
    // A second null in a row ends the list. The nulls lie inside the string, so it must be passed
    // on by pointer and never measured as a C string.
    filter += L'\0';
    return filter;
}

// The user's documents, never the program's own folder, which a standard
// user cannot write; empty where there is none.
std::wstring DocumentsFolder() {
    std::wstring documents;
    PWSTR known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &known)) && known) {
        documents = known;
    }
    // The shell's memory is the caller's to free whether or not the call succeeded; freeing null
    // does nothing. The path has been copied into documents by now.
    CoTaskMemFree(known);
    return documents;
}

// The result is combined with the button flags of MessageBoxW, so 0, given for the remaining
// kinds, means a box without an icon.
UINT BoxIconType(BoxIcon icon) {
    if (icon == BoxIcon::Warning) return MB_ICONWARNING;
    if (icon == BoxIcon::Question) return MB_ICONQUESTION;
    return 0;
}

// A multi-line edit control ends its lines in "\r\n"; the program's texts
// end them in "\n".
std::wstring WithCarriageReturns(std::wstring_view text) {
    std::wstring out;
    // Only a guess at the room needed, one line break in 16 characters; a text with more of them
    // just makes the string grow.
    out.reserve(text.size() + text.size() / 16);
    for (wchar_t c : text) {
        // "a\nb" becomes "a\r\nb". The input must have bare "\n" ends, since a "\r" already there
        // is kept and another one added.
        if (c == L'\n') out.push_back(L'\r');
        out.push_back(c);
    }
    return out;
}

// Takes its text by value so that it can strike out the carriage returns in place. It removes each
// "\r", also one that stands without "\n".
std::string WithoutCarriageReturns(std::wstring text) {
    std::erase(text, L'\r');
    return Utf8(text);
}

std::string ListText(HWND list) {
    const auto index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return {};
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR) return {};
    // CB_GETLBTEXTLEN leaves out the closing null, but CB_GETLBTEXT writes it. So the buffer is
    // one longer than the text and is cut back afterwards: 5 characters need 6 places.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return Utf8(text);
}

}  // namespace

std::string Win32View::Text(std::string_view control) const {
    const BuiltControl& b = built_.Find(control);
    if (!b.window) return {};
    // Rows are asked of the RowList, not of the window, because the list view holds no texts of
    // its own. Without a caret row, Current gives -1, which must not reach the cast to an unsigned
    // index.
    if (b.rows) {
        const int row = RowList::Current(b.window);
        return row < 0 ? std::string() : b.rows->Text(static_cast<std::size_t>(row));
    }
    if (b.spec->kind == ControlKind::List) return ListText(b.window);
    if (b.spec->kind == ControlKind::TextArea) return WithoutCarriageReturns(WindowText(b.window));
    return Utf8(WindowText(b.window));
}

void Win32View::SetText(std::string_view control, std::string_view text) {
    const BuiltControl& b = built_.Find(control);
    if (!b.window) return;
    std::wstring wide = Wide(text);
    if (b.spec->kind == ControlKind::TextArea) wide = WithCarriageReturns(wide);
    if (b.spec->kind == ControlKind::Field) {
        // The field's limit binds typing only; a text set from outside is
        // cut to it here.
        const auto limit = static_cast<std::size_t>(SendMessageW(b.window, EM_GETLIMITTEXT, 0, 0));
        // With a limit of 5, a text of 8 units keeps its first 5. Units are UTF-16, as the edit
        // control counts them.
        if (wide.size() > limit) wide.resize(limit);
    }
    SetWindowTextW(b.window, wide.c_str());
    // The field's undo history starts anew, as the view promises.
    if (b.spec->kind == ControlKind::Field) SendMessageW(b.window, EM_EMPTYUNDOBUFFER, 0, 0);
}

bool Win32View::Visible(std::string_view control) const {
    const BuiltControl& b = built_.Find(control);
    // Reads the control's own style bit. IsWindowVisible would also ask the parents and call a
    // control hidden whenever its form is.
    return b.window && (GetWindowLongPtrW(b.window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32View::SetVisible(std::string_view control, bool visible) {
    const BuiltControl& b = built_.Find(control);
    if (!b.window) return;
    // Typing must not go on into a field that is out of sight.
    if (!visible && GetFocus() == b.window) {
        // The next tab stop is sought while the control is still visible and has the focus. The
        // search can come back to the control itself when there is no other, and then the focus
        // stays put.
        if (HWND next = GetNextDlgTabItem(built_.window, b.window, FALSE);
            next && next != b.window) {
            ::SetFocus(next);
        }
    }
    // SW_SHOWNA shows the control without activating it, so the focus is not disturbed.
    ShowWindow(b.window, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32View::SetEnabled(std::string_view control, bool enabled) {
    const BuiltControl& b = built_.Find(control);
    if (b.window) EnableWindow(b.window, enabled);
}

void Win32View::SetToolTip(std::string_view control, std::string_view toolTip) {
    BuiltControl& b = built_.Find(control);
    if (!b.window) return;
    // The text is stored first because ApplyToolTip and Name are given the control, not the text.
    b.toolTip = Wide(toolTip);
    ApplyToolTip(built_, b);
    accessibility_.Name(b);
}

void Win32View::SetSpokenName(std::string_view control, std::string_view name) {
    BuiltControl& b = built_.Find(control);
    if (!b.window) return;
    b.spoken = std::string(name);
    accessibility_.Name(b);
}

void Win32View::SetMaxLength(std::string_view control, int length) {
    const BuiltControl& b = built_.Find(control);
    if (b.window && b.spec->kind == ControlKind::Field) {
        // This binds what is typed from now on and leaves the present text as it is. The edit
        // control takes 0 to mean its largest limit, not an empty field.
        SendMessageW(b.window, EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
    }
}

namespace {

// Positions in a field's UTF-16 text to characters and back: a character
// beyond the basic plane takes two units.
std::size_t CharactersBefore(const std::wstring& text, std::size_t units) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < units && i < text.size(); ++i) {
        // Low surrogates, 0xDC00 to 0xDFFF, are not counted, so a pair counts once, at its first
        // half. In "a", a pair and "b", the 3 units before "b" give 2 characters.
        count += text[i] < 0xDC00 || text[i] > 0xDFFF;
    }
    return count;
}

// The way back from CharactersBefore: it stops at the unit where the wanted character begins. In
// "a", a pair and "b", character 2 is found at unit 3, the low half being skipped. A position past
// the end gives the length of the text.
std::size_t UnitsOf(const std::wstring& text, std::size_t characters) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size(); ++i) {
        if (text[i] >= 0xDC00 && text[i] <= 0xDFFF) continue;
        if (count++ == characters) break;
    }
    return i;
}

std::wstring FieldText(HWND field) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    // GetWindowTextW returns how much it really copied, without the null, and the string is cut to
    // that.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// Anything but a field with a window gives a default range. With nothing selected both ends are
// the same and mark the caret.
TextRange Win32View::Selection(std::string_view control) const {
    const BuiltControl& b = built_.Find(control);
    if (!b.window || b.spec->kind != ControlKind::Field) return {};
    DWORD from = 0;
    DWORD to = 0;
    SendMessageW(b.window, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
    const std::wstring text = FieldText(b.window);
    return {CharactersBefore(text, from), CharactersBefore(text, to)};
}

void Win32View::SetSelection(std::string_view control, TextRange range) {
    const BuiltControl& b = built_.Find(control);
    if (!b.window || b.spec->kind != ControlKind::Field) return;
    const std::wstring text = FieldText(b.window);
    // EM_SETSEL wants UTF-16 units, so both ends are converted against the text the field holds at
    // this moment; a text set later would make them stale.
    SendMessageW(b.window, EM_SETSEL, UnitsOf(text, range.from),
                 static_cast<LPARAM>(UnitsOf(text, range.to)));
}

int Win32View::MaxLength(std::string_view control) const {
    const BuiltControl& b = built_.Find(control);
    if (!b.window || b.spec->kind != ControlKind::Field) return kNoLimit;
    return static_cast<int>(SendMessageW(b.window, EM_GETLIMITTEXT, 0, 0));
}

void Win32View::SetPlace(std::string_view control, Place place) {
    BuiltControl& b = built_.Find(control);
    // Stored before the window is tested, and before ControlRect, which works out the pixels from
    // the control's record.
    b.place = place;
    if (!b.window) return;
    const RECT r = ControlRect(built_, b);
    // The order among the sibling windows is left alone, as it is also their order for the Tab
    // key.
    SetWindowPos(b.window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32View::SetColour(std::string_view control, Colour colour) {
    BuiltControl& b = built_.Find(control);
    b.colour = colour;
    // Storing the colour draws nothing; the control has to be marked for painting, background
    // included, to show it.
    if (b.window) InvalidateRect(b.window, nullptr, TRUE);
}

void Win32View::SetLight(std::string_view control, bool on) {
    BuiltControl& b = built_.Find(control);
    b.light = on;
    if (b.window) InvalidateRect(b.window, nullptr, TRUE);
}

bool Win32View::Checked(std::string_view control) const {
    // Menu entries are not windows and keep their check mark in the menu, so they are looked up
    // first, by command number.
    if (const BuiltEntry* e = built_.FindEntry(control)) {
        return (GetMenuState(e->menu, e->command, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    const BuiltControl& b = built_.Find(control);
    return b.window && SendMessageW(b.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32View::SetChecked(std::string_view control, bool checked) {
    if (const BuiltEntry* e = built_.FindEntry(control)) {
        CheckMenuItem(e->menu, e->command,
                      MF_BYCOMMAND | static_cast<UINT>(checked ? MF_CHECKED : MF_UNCHECKED));
        return;
    }
    const BuiltControl& b = built_.Find(control);
    if (!b.window) return;
    // An option chosen from outside unchooses the others of its group, as
    // one the user clicks.
    if (checked && b.spec->kind == ControlKind::Option) {
        // A group is the set of options with the same container. BM_SETCHECK changes one button
        // only, unlike a click on an automatic radio button, so the others are cleared by hand.
        // Unchecking an option leaves the rest alone, and the group may then have none chosen.
        for (const BuiltControl& other : built_.controls) {
            if (&other != &b && other.spec->kind == ControlKind::Option &&
                other.spec->container == b.spec->container && other.window) {
                SendMessageW(other.window, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        }
    }
    SendMessageW(b.window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32View::SetEntries(std::string_view control, std::span<const std::string_view> entries) {
    const BuiltControl& b = built_.Find(control);
    if (b.rows) return b.rows->SetEntries(b.window, entries);
    if (!b.window || b.spec->kind != ControlKind::List) return;
    // Clearing the box also drops its selection, so with no entries nothing is selected and
    // CurrentEntry gives -1. CB_SETCURSEL sends the parent no notice of the change.
    SendMessageW(b.window, CB_RESETCONTENT, 0, 0);
    for (std::string_view entry : entries) {
        const std::wstring text = Wide(entry);
        SendMessageW(b.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // A list that gets entries shows the first, as the Qt build's does.
    if (!entries.empty()) SendMessageW(b.window, CB_SETCURSEL, 0, 0);
}

void Win32View::SetRows(std::string_view control, std::size_t count, std::size_t kept,
                        std::function<std::string(std::size_t)> row) {
    const BuiltControl& b = built_.Find(control);
    // Controls without a RowList go to the base class. row is moved on one path or the other,
    // never on both.
    if (!b.rows) return View::SetRows(control, count, kept, std::move(row));
    // Also once the window has gone: the list lets go of row all the same.
    b.rows->SetRows(b.window, count, kept, std::move(row));
}

int Win32View::CurrentEntry(std::string_view control) const {
    const BuiltControl& b = built_.Find(control);
    if (b.rows) return RowList::Current(b.window);
    if (!b.window || b.spec->kind != ControlKind::List) return -1;
    const auto index = SendMessageW(b.window, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

void Win32View::SetCurrentEntry(std::string_view control, int entry) {
    const BuiltControl& b = built_.Find(control);
    if (b.rows) return RowList::SetCurrent(b.window, entry);
    if (b.window && b.spec->kind == ControlKind::List) {
        // An entry of -1 clears the selection of the drop-down list. As with SetEntries, the
        // parent is not notified.
        SendMessageW(b.window, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    }
}

std::vector<int> Win32View::SelectedEntries(std::string_view control) const {
    const BuiltControl& b = built_.Find(control);
    return b.rows ? RowList::Selected(b.window) : std::vector<int>();
}

void Win32View::SelectEntries(std::string_view control, std::span<const int> rows) {
    const BuiltControl& b = built_.Find(control);
    if (b.rows) RowList::Select(b.window, rows);
}

void Win32View::ShowEntry(std::string_view control, int entry) {
    const BuiltControl& b = built_.Find(control);
    if (b.rows) RowList::Show(b.window, entry);
}

int Win32View::Position(std::string_view control) const {
    const BuiltControl& b = built_.Find(control);
    if (!b.window || b.spec->kind != ControlKind::ScrollBar) return 0;
    // Zeroed first, so that the position reads as 0 if the call fails. cbSize must be set, as
    // Windows checks it.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(b.window, SB_CTL, &info);
    return info.nPos;
}

void Win32View::SetPosition(std::string_view control, int position) {
    const BuiltControl& b = built_.Find(control);
    if (!b.window || b.spec->kind != ControlKind::ScrollBar) return;
    // Sending no notification: the presenter runs the change handler itself.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    // Held within the spec's range: with 0 to 100, a position of 120 is set as 100. The minimum
    // must not exceed the maximum, or clamp is undefined.
    info.nPos = std::clamp(position, b.spec->minimum, b.spec->maximum);
    SetScrollInfo(b.window, SB_CTL, &info, TRUE);
}

bool Win32View::CanUndoTyping(std::string_view control) const {
    const BuiltControl& b = built_.Find(control);
    if (!b.window || b.spec->kind != ControlKind::Field || b.spec->readOnly) return false;
    return SendMessageW(b.window, EM_CANUNDO, 0, 0) != 0;
}

void Win32View::UndoTyping(std::string_view control) {
    const BuiltControl& b = built_.Find(control);
    if (!b.window || b.spec->kind != ControlKind::Field) return;
    SendMessageW(b.window, EM_UNDO, 0, 0);
    // The edit control's next undo would redo what this one took back:
    // here, as in a Qt field, it has no more to undo, and the next Ctrl+Z
    // is the tool's.
    SendMessageW(b.window, EM_EMPTYUNDOBUFFER, 0, 0);
}

void Win32View::SetTabStop(std::string_view control, bool stop) {
    const BuiltControl& b = built_.Find(control);
    if (!b.window) return;
    auto style = static_cast<DWORD>(GetWindowLongPtrW(b.window, GWL_STYLE));
    // Only this one bit changes; the other styles are read and written back. Dialog navigation
    // looks at the style as Tab is pressed, so nothing needs redrawing.
    style = stop ? (style | WS_TABSTOP) : (style & ~static_cast<DWORD>(WS_TABSTOP));
    SetWindowLongPtrW(b.window, GWL_STYLE, static_cast<LONG_PTR>(style));
}

std::string Win32View::Focused() const {
    HWND focus = GetFocus();
    if (!focus || !built_.window || !IsChild(built_.window, focus)) return {};
    for (const BuiltControl& b : built_.controls) {
        // The focus may sit in a window inside the control, such as the edit part of a combo box,
        // so descendants count as the control too.
        if (b.window == focus || IsChild(b.window, focus)) return std::string(b.spec->name);
    }
    return {};
}

void Win32View::SetFocus(std::string_view control) {
    const BuiltControl& b = built_.Find(control);
    // The leading colons reach the Windows function; without them the name would mean this method.
    if (b.window) ::SetFocus(b.window);
}

void Win32View::SetCaret(std::string_view control, int position) {
    const BuiltControl& b = built_.Find(control);
    if (!b.window || b.spec->kind != ControlKind::Field) return;
    // The position counts characters; the field counts UTF-16 units, two
    // for a character beyond the first plane.
    const int length = GetWindowTextLengthW(b.window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(b.window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    std::size_t at = 0;
    for (int i = 0; i < position && at < text.size(); ++i) {
        // A whole pair is stepped over at once: in "a", a pair and "b", position 2 goes from 0 to
        // 1 to 3. A high half at the very end counts as one unit, which keeps the index inside the
        // text. A negative position leaves the caret at the start.
        at += IS_HIGH_SURROGATE(text[at]) && at + 1 < text.size() ? 2 : 1;
    }
    SendMessageW(b.window, EM_SETSEL, at, static_cast<LPARAM>(at));
    // EM_SETSEL moves the caret but does not scroll to it.
    SendMessageW(b.window, EM_SCROLLCARET, 0, 0);
}

std::string Win32View::DecimalSeparator() const {
    wchar_t separator[8]{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    // The length includes the closing null, so "," gives 2. 0 means failure and 1 an empty
    // separator, and both fall back to a point.
    if (length <= 1) return ".";
    return Utf8(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
}

void Win32View::SetOuterWidth(int twips) {
    // Kept in twips, so the width does not depend on the DPI. 7200 twips are 480 pixels at 96 DPI
    // and 720 at 144.
    built_.outerWidth = twips;
    if (!built_.window) return;
    RECT r{};
    GetWindowRect(built_.window, &r);
    SetWindowPos(built_.window, nullptr, 0, 0, Pixels(twips, built_.dpi), r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32View::ShowBox(BoxIcon icon, std::string_view title, std::string_view text) {
    MessageBoxW(built_.window, Wide(text).c_str(), Wide(title).c_str(), MB_OK | BoxIconType(icon));
}

bool Win32View::Confirm(BoxIcon icon, std::string_view title, std::string_view text) {
    // A question asks before something goes: a slip of Enter keeps it.
    const UINT type = MB_OKCANCEL | MB_DEFBUTTON2 | BoxIconType(icon);
    // Cancel, Escape and a box that could not be shown all count as no.
    return MessageBoxW(built_.window, Wide(text).c_str(), Wide(title).c_str(), type) == IDOK;
}

SaveChoice Win32View::AskSavePath(std::string_view title, std::string_view suggestedName,
                                  std::span<const FileType> types) {
    const std::wstring filter = FilterOf(types);
    const std::wstring extension = types.empty() ? std::wstring() : Wide(types[0].extension);
    const std::wstring documents = DocumentsFolder();
    std::wstring path = Wide(suggestedName);
    // The box reads the suggested name from this buffer and writes the chosen path over it, so it
    // needs room for far more than the name: at least 32768 units, with nulls after the name.
    path.resize(std::max<std::size_t>(path.size() + 1, 32768), L'\0');
    const std::wstring caption = Wide(title);
    // The structure holds bare pointers into filter, extension, documents, path and caption. These
    // must live, unchanged in size, until the box returns.
    OPENFILENAMEW ask{};
    ask.lStructSize = sizeof ask;
    ask.hwndOwner = built_.window;
    ask.lpstrFile = path.data();
    ask.nMaxFile = static_cast<DWORD>(path.size());
    ask.lpstrTitle = caption.c_str();
    ask.lpstrFilter = types.empty() ? nullptr : filter.c_str();
    ask.nFilterIndex = 1;
    ask.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    ask.lpstrInitialDir = documents.empty() ? nullptr : documents.c_str();
    // The box asks before an existing file is chosen and takes only folders that exist.
    // OFN_NOCHANGEDIR keeps browsing from changing the current directory of the whole process.
    ask.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    const auto save = SaveBox();
    // A missing library, a cancelled box and an error all give the same default choice.
    if (!save || !save(&ask)) return {};
    // The box counts types from 1, the caller's span from 0: the second type comes back as 2 and
    // is returned as 1. c_str() ends the path at its first null, leaving out the rest of the
    // buffer.
    return {Utf8(path.c_str()), ask.nFilterIndex > 0 ? ask.nFilterIndex - 1 : 0};
}

void Win32View::CopyText(std::string_view text) {
    const std::wstring wide = Wide(text);
    // Counts the closing null, which CF_UNICODETEXT needs to mark the end: "abc" takes 8 bytes.
    // The clipboard asks for movable memory, hence GMEM_MOVEABLE and the lock.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!data) return;
    if (void* copy = GlobalLock(data)) {
        std::memcpy(copy, wide.c_str(), bytes);
        GlobalUnlock(data);
    }
    // Fails while another window has the clipboard open. The memory is still ours then and is
    // freed, and the clipboard keeps what it had.
    if (!OpenClipboard(built_.window)) {
        GlobalFree(data);
        return;
    }
    // Must come after opening and before the new data: it drops the old contents in all formats
    // and makes this window the owner.
    EmptyClipboard();
    // The clipboard owns the memory once it has taken it.
    if (!SetClipboardData(CF_UNICODETEXT, data)) GlobalFree(data);
    CloseClipboard();
}

void Win32View::Beep() {
    MessageBeep(MB_OK);
}

void Win32View::Announce(std::string_view text) {
    AnnounceIn(built_.announcer, text);
}

void Win32View::Close() {
    // SendMessageW returns only after WM_CLOSE has been handled, so the form's window may already
    // be gone when Close returns.
    if (built_.window) SendMessageW(built_.window, WM_CLOSE, 0, 0);
}

std::uintptr_t Win32View::NativeHandle() const {
    return reinterpret_cast<std::uintptr_t>(built_.window);
}

}  // namespace tempovex
