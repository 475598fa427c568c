/*
 * Drives a virtual list view: the control knows only how many rows there are and asks for a text
 * when it needs one. SetRows and SetEntries both go through Change, which stores the row function
 * and the count and tells the control. GiveText then answers the control's requests from that
 * function. The selection, focus and scroll place stay in the control and are read from it when
 * asked for.
 */
#include "win32/common/row_list.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "win32/common/wide_text.h"

namespace tempovex {

namespace {

// A list view counts its rows in an int.
constexpr std::size_t kMostRows = INT_MAX;

LRESULT Send(HWND list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(list, message, wParam, lParam);
}

void SetState(HWND list, int row, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    // Row -1 is every row.
    Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

int RowCount(HWND list) {
    return static_cast<int>(Send(list, LVM_GETITEMCOUNT));
}

}  // namespace

const wchar_t* RowList::ClassName() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_LISTVIEW_CLASSES;
    InitCommonControlsEx(&controls);
    return WC_LISTVIEWW;
}

DWORD RowList::Style() {
    return LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | WS_BORDER;
}

void RowList::Prepare(HWND list) {
    if (!list) return;
    const LPARAM extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
    // The mask equals the value, so other extended styles stay untouched.
    Send(list, LVM_SETEXTENDEDLISTVIEWSTYLE, static_cast<WPARAM>(extended), extended);
    RECT client{};
    GetClientRect(list, &client);
    // Report view shows its rows through columns, so one is needed even without a header.
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = client.right - client.left;
    Send(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

void RowList::SetRows(HWND list, std::size_t count, std::size_t kept, RowText row) {
    entries_.clear();
    Change(list, count, kept, std::move(row));
}

void RowList::SetEntries(HWND list, std::span<const std::string_view> entries) {
    // The old row function goes before the texts it may read change.
    row_ = {};
    entries_.assign(entries.begin(), entries.end());
    // The function reads entries_ through this, so the object must stay where it is while the list
    // uses it. Passing 0 as kept makes Change reset the list even when the number of entries is
    // the same.
    Change(list, entries_.size(), 0, [this](std::size_t row) {
        return row < entries_.size() ? entries_[row] : std::string();
    });
}

// kept is how many leading rows are unchanged. With 100 old rows, kept 100 and count 103, only
// three rows are added and the selection stays; with kept 40, or count 90, the list starts afresh.
// Without a row function the count becomes 0. A null list still has its rows recorded.
void RowList::Change(HWND list, std::size_t count, std::size_t kept, RowText row) {
    const std::size_t old = count_;
    // The function and count are set before any message goes out, since the control may ask for
    // texts while it handles one.
    row_ = std::move(row);
    count_ = row_ ? std::min(count, kMostRows) : 0;
    if (!row_) given_.clear();
    if (!list) return;
    if (kept == old && count_ >= old && old > 0) {
        // The rows the list shows stay as they are: only the new ones are
        // drawn, and the selection and the scroll place stay.
        if (count_ > old) {
            Send(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(count_),
                 LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
        }
    } else {
        // Other rows: no selection of the old ones is kept.
        Send(list, LVM_DELETEALLITEMS);
        Send(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(count_), 0);
    }
    // A new count can bring or remove the vertical scroll bar, which changes the client width.
    FitColumn(list);
}

void RowList::GiveText(NMLVDISPINFOW& info) {
    LVITEMW& item = info.item;
    if (!(item.mask & LVIF_TEXT)) return;
    given_ = item.iItem >= 0 ? Wide(Text(static_cast<std::size_t>(item.iItem))) : std::wstring();
    // The list view reads the text after the answer, so it stays here
    // until the next ask.
    item.pszText = given_.data();
}

std::string RowList::Text(std::size_t row) const {
    return row_ && row < count_ ? row_(row) : std::string();
}

int RowList::Current(HWND list) {
    // The current row is the focused one, which need not be selected; -1 stands for none.
    if (!list || RowCount(list) <= 0) return -1;
    return static_cast<int>(Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void RowList::SetCurrent(HWND list, int row) {
    if (!list) return;
    SetState(list, -1, 0, LVIS_SELECTED);
    // A row outside the list leaves the selection cleared and nothing else changed.
    if (row < 0 || row >= RowCount(list)) return;
    SetState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The selection mark is where a Shift selection starts, so it follows the current row.
    Send(list, LVM_SETSELECTIONMARK, 0, row);
    Show(list, row);
}

std::vector<int> RowList::Selected(HWND list) {
    std::vector<int> rows;
    if (!list) return rows;
    rows.reserve(static_cast<std::size_t>(std::max<LRESULT>(0, Send(list, LVM_GETSELECTEDCOUNT))));
    // Each search starts after the given row, so -1 begins at row 0. With rows 2 and 5 selected
    // the answers are 2, 5 and -1, and the result is in ascending order.
    for (int row = -1;;) {
        const auto next =
            static_cast<int>(Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED));
        // Each answer comes after the last; anything else ends the walk.
        if (next <= row) break;
        rows.push_back(next);
        row = next;
    }
    return rows;
}

void RowList::Select(HWND list, std::span<const int> rows) {
    if (!list) return;
    const int count = RowCount(list);
    SetState(list, -1, 0, LVIS_SELECTED);
    // When rows is exactly 0 to count - 1 in order, one message selects the whole list instead of
    // one per row. The same rows in another order take the loop below, with the same result.
    bool all = count > 0 && rows.size() == static_cast<std::size_t>(count);
    for (std::size_t i = 0; all && i < rows.size(); ++i) all = rows[i] == static_cast<int>(i);
    if (all) return SetState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
    for (int row : rows) {
        if (row >= 0 && row < count) SetState(list, row, LVIS_SELECTED, LVIS_SELECTED);
    }
}

void RowList::Show(HWND list, int row) {
    if (list && row >= 0 && row < RowCount(list)) Send(list, LVM_ENSUREVISIBLE, row, FALSE);
}

bool RowList::ShowsNewest(HWND list) {
    const int count = list ? RowCount(list) : 0;
    if (count <= 0) return false;
    RECT row{};
    // The message reads left as the part of the row wanted before it fills in the rectangle.
    row.left = LVIR_BOUNDS;
    if (!Send(list, LVM_GETITEMRECT, static_cast<WPARAM>(count - 1),
              reinterpret_cast<LPARAM>(&row))) {
        return false;
    }
    RECT client{};
    GetClientRect(list, &client);
    // The last row must be wholly visible; one cut off at the bottom does not count.
    return row.top >= client.top && row.bottom <= client.bottom;
}

void RowList::KeepNewestShown(HWND list) {
    // An empty list gives row -1, which Show ignores.
    if (list) Show(list, RowCount(list) - 1);
}

void RowList::FitColumn(HWND list) {
    if (!list) return;
    RECT client{};
    GetClientRect(list, &client);
    const int width = client.right - client.left;
    if (width > 0 && Send(list, LVM_GETCOLUMNWIDTH, 0) != width) {
        Send(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(width, 0));
    }
}

std::optional<std::size_t> RowList::ChooseFrom(std::span<const ContextEntry> entries, HWND owner,
                                               POINT at) {
    HMENU menu = CreatePopupMenu();
    // TrackPopupMenu returns 0 when nothing is chosen, so commands start at 1; the third entry is
    // command 3 and comes back as index 2.
    UINT command = 1;
    for (const ContextEntry& e : entries) {
        AppendMenuW(menu, MF_STRING, command++, Wide(Shown(e.caption)).c_str());
    }
    const auto chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
    DestroyMenu(menu);
    if (chosen < 1 || chosen > entries.size()) return std::nullopt;
    return chosen - 1;
}

}  // namespace tempovex
