// A list box of many rows: a list view that holds no rows of its own
// (LVS_OWNERDATA) and asks for a row's text only as it draws it. The texts
// come from the row function of the window's presenter, or from a plain
// list of entries that the same store keeps, so a Tape of 100,000 entries
// costs only the rows in view. Selection, the caret and the scroll place are
// the list view's own.
#pragma once

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/form.h"

namespace tempovex {

class RowList {
  public:
    using RowText = std::function<std::string(std::size_t)>;

    // The list view's window class, registered by the call, and its styles:
    // one column without a header, whole rows selected, several at a time,
    // the selection shown while the focus is elsewhere.
    static const wchar_t* ClassName();
    static DWORD Style();
    // Gives a freshly made list view its column and its extended styles.
    static void Prepare(HWND list);

    // count rows from row; the first kept are the rows the list had before.
    // Where only rows came after them the list draws the new rows alone and
    // keeps its selection and scroll place; otherwise it starts afresh.
    // row is never called again once this is called anew; an empty row lets
    // go of it.
    void SetRows(HWND list, std::size_t count, std::size_t kept, RowText row);
    // An ordinary list: the rows are these texts.
    void SetEntries(HWND list, std::span<const std::string_view> entries);

    // Answers the list view's LVN_GETDISPINFOW: the text of the row it draws.
    void GiveText(NMLVDISPINFOW& info);
    std::string Text(std::size_t row) const;
    std::size_t Count() const { return count_; }

    // The row with the caret, -1 when there is none.
    static int Current(HWND list);
    // Makes that row alone selected, with the caret, and in view.
    static void SetCurrent(HWND list, int row);
    static std::vector<int> Selected(HWND list);
    // Exactly these rows selected; rows out of range are passed by.
    static void Select(HWND list, std::span<const int> rows);
    // Scrolls the row whole into view; the selection stays.
    static void Show(HWND list, int row);

    // Whether the list shows its newest row whole, so that it still does
    // once the list has another size or font (KeepNewestShown).
    static bool ShowsNewest(HWND list);
    static void KeepNewestShown(HWND list);
    // The one column as wide as the list's client area, so that no
    // horizontal scroll bar appears; after a change of size or of rows.
    static void FitColumn(HWND list);
    // Shows the list's own context entries at the point of the screen and
    // returns the position of the one chosen.
    static std::optional<std::size_t> ChooseFrom(std::span<const ContextEntry> entries, HWND owner,
                                                 POINT at);

  private:
    void Change(HWND list, std::size_t count, std::size_t kept, RowText row);

    RowText row_;
    std::size_t count_ = 0;
    // SetEntries's texts, which its row function reads.
    std::vector<std::string> entries_;
    // The text the list view was last given; it reads it after the answer.
    std::wstring given_;
};

}  // namespace tempovex
