/*
 * Works out where a window opens and keeps its place in the registry between runs. OpeningPlace
 * picks the screen and its work area, then leaves the corner to BesideOwner or CentredOver, or
 * centres the window itself when there is no opener. RememberPlace writes five numbers under the
 * form's key; RememberedPlaceOf reads them back and refuses a set that is incomplete, out of range
 * or off every screen. PutWhereRemembered applies what passes to a window that is still hidden.
 */
#include "win32/common/window_place.h"

#include <algorithm>
#include <array>
#include <string>

#include "win32/common/wide_text.h"

namespace tempovex {

namespace {

// Left, top, right and bottom of the normal place, then 1 when maximised.
constexpr std::array<const wchar_t*, 5> kValues = {L"Left", L"Top", L"Right", L"Bottom",
                                                   L"Maximized"};
// No screen is this large: a larger place is not one this program wrote.
constexpr LONG kLargest = 1 << 16;

// The form "Main" gives "Software\Tempovex\Windows\Main"; a backslash in a form's name would make
// a key below a key.
std::wstring KeyOf(std::string_view form) {
    return std::wstring(kPlacesKey) + L"\\" + Wide(form);
}

}  // namespace

// In a work area from 0 to 1920, a window 400 wide asked for at 1700 moves to 1520. One 2000 wide
// gets -80 from the inner min, and the outer max brings it back to 0.
POINT KeptWhole(POINT corner, SIZE outer, RECT work) {
    // The right and bottom edges first, so that the top left wins.
    corner.x = std::max<LONG>(work.left, std::min<LONG>(corner.x, work.right - outer.cx));
    corner.y = std::max<LONG>(work.top, std::min<LONG>(corner.y, work.bottom - outer.cy));
    return corner;
}

POINT CentredOver(RECT around, SIZE outer, RECT work) {
    return KeptWhole(
        {(around.left + around.right - outer.cx) / 2, (around.top + around.bottom - outer.cy) / 2},
        outer, work);
}

// PlaceBeside takes a left, top, width and height, where a RECT holds four edges, so both
// rectangles are converted first.
POINT BesideOwner(RECT opener, SIZE outer, RECT work) {
    const auto screen = [](const RECT& r) {
        return ScreenRect{static_cast<int>(r.left), static_cast<int>(r.top),
                          static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)};
    };
    const ScreenRect place = PlaceBeside(screen(opener), static_cast<int>(outer.cx),
                                         static_cast<int>(outer.cy), screen(work));
    return {place.left, place.top};
}

POINT OpeningPlace(Placement placement, HWND opener, SIZE outer) {
    // A null or already destroyed opener counts as none, so below here opener is either null or
    // was a window a moment ago.
    if (placement == Placement::CentreScreen || !IsWindow(opener)) opener = nullptr;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    // The nearest screen is taken even for an opener that lies off every screen, so there is a
    // work area to place in.
    GetMonitorInfoW(opener ? MonitorFromWindow(opener, MONITOR_DEFAULTTONEAREST)
                           : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY),
                    &info);
    const RECT work = info.rcWork;
    if (!opener) {
        return {(work.left + work.right - outer.cx) / 2, (work.top + work.bottom - outer.cy) / 2};
    }
    RECT around{};
    GetWindowRect(opener, &around);
    return placement == Placement::BesideOwner ? BesideOwner(around, outer, work)
                                               : CentredOver(around, outer, work);
}

void RememberPlace(std::string_view form, HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) return;
    // A window minimised from maximised comes back maximised.
    const bool maximized =
        placement.showCmd == SW_SHOWMAXIMIZED ||
        (placement.showCmd == SW_SHOWMINIMIZED && (placement.flags & WPF_RESTORETOMAXIMIZED));
    // The restored place, even while the window is maximised or minimised. It must go back through
    // SetWindowPlacement, which uses the same coordinates; those of GetWindowRect can differ by
    // the taskbar.
    const RECT& r = placement.rcNormalPosition;
    const std::array<LONG, 5> numbers = {r.left, r.top, r.right, r.bottom, maximized ? 1 : 0};
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, KeyOf(form).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return;
    }
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        // Negative places (a screen left of the main one) as their two's
        // complement.
        const auto value = static_cast<DWORD>(numbers[i]);
        RegSetValueExW(key, kValues[i], 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof value);
    }
    RegCloseKey(key);
}

std::optional<RememberedPlace> RememberedPlaceOf(std::string_view form) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, KeyOf(form).c_str(), 0, KEY_QUERY_VALUE, &key) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::array<LONG, 5> numbers{};
    bool whole = true;
    for (std::size_t i = 0; i < kValues.size() && whole; ++i) {
        DWORD type = 0;
        DWORD value = 0;
        // Set anew on each pass, as the query overwrites it with the size it found.
        DWORD size = sizeof value;
        whole = RegQueryValueExW(key, kValues[i], nullptr, &type, reinterpret_cast<BYTE*>(&value),
                                 &size) == ERROR_SUCCESS &&
                type == REG_DWORD && size == sizeof value;
        // Also runs after a failed read, but then whole is false and the numbers are dropped.
        numbers[i] = static_cast<LONG>(value);
    }
    RegCloseKey(key);
    if (!whole) return std::nullopt;
    RememberedPlace place{{numbers[0], numbers[1], numbers[2], numbers[3]}, numbers[4] == 1};
    const RECT& r = place.normal;
    // Checked before any width is taken from these numbers, so later subtractions cannot overflow.
    const auto inRange = [](LONG n) { return n > -kLargest && n < kLargest; };
    if (!std::all_of(numbers.begin(), numbers.begin() + 4, inRange) || r.right <= r.left ||
        r.bottom <= r.top) {
        return std::nullopt;
    }
    // Null when the place touches no screen, as after a second monitor is unplugged; a partial
    // overlap is enough to pass.
    if (!MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) return std::nullopt;
    return place;
}

std::optional<RememberedPlace> PutWhereRemembered(std::string_view form, HWND window,
                                                  bool withSize) {
    const std::optional<RememberedPlace> place = RememberedPlaceOf(form);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!place || !GetWindowPlacement(window, &placement)) return std::nullopt;
    placement.flags = 0;
    // Keeps the window hidden whatever showCmd was read. The caller shows it, maximised if the
    // returned place says so.
    placement.showCmd = SW_HIDE;
    if (withSize) {
        placement.rcNormalPosition = place->normal;
    } else {
        // A window at 100, 100 with a place kept at 700, 50 moves by 600 and -50, its size
        // unchanged.
        OffsetRect(&placement.rcNormalPosition,
                   place->normal.left - placement.rcNormalPosition.left,
                   place->normal.top - placement.rcNormalPosition.top);
    }
    SetWindowPlacement(window, &placement);
    return place;
}

}  // namespace tempovex
