// The yardstick for tempovex.exe's start-up under wine: a bare Win32 window
// with as many controls as Main (three frames, 18 fields, 11 buttons, 5
// option buttons, 13 labels, three menus with five entries), placed by
// plain pixel numbers, with no tooltips, names, forms or presenters. It is
// built with the program's manifest, so its controls are the same themed
// ones, and its controls take turns at the eight fonts Main's tables name,
// so that it shows text as Main does: what is left between the two is what
// the program itself does.
// clang-format off
#include <windows.h>
// clang-format on

#include <iterator>

namespace {

struct Look {
    int points4;  // a quarter point
    bool bold;
    bool serif;
};
// Main's fonts: MS Sans Serif 8.25, 9.75, 12, 13.5 (regular), 18 and 24,
// Times New Roman 12 and 15.75, bold but for the one.
constexpr Look kLooks[] = {{33, true, false},  {39, true, false}, {48, true, false},
                           {54, false, false}, {72, true, false}, {96, true, false},
                           {48, true, true},   {63, true, true}};

HFONT MakeFont(const Look& look) {
    return CreateFontW(-MulDiv(look.points4, 96, 72 * 4), 0, 0, 0, look.bold ? FW_BOLD : FW_NORMAL,
                       FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       VARIABLE_PITCH | (look.serif ? FF_ROMAN : FF_SWISS),
                       look.serif ? L"Times New Roman" : L"MS Sans Serif");
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"BareWindow";
    RegisterClassW(&wc);
    HMENU bar = CreateMenu();
    const wchar_t* menus[] = {L"&File", L"&Options", L"&Help"};
    const int entries[] = {1, 3, 1};
    for (int m = 0; m < 3; ++m) {
        HMENU popup = CreatePopupMenu();
        for (int e = 0; e < entries[m]; ++e)
            AppendMenuW(popup, MF_STRING, 100 + m * 10 + e, L"&Entry");
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), menus[m]);
    }
    HWND window = CreateWindowExW(
        0, L"BareWindow", L"Bare window", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
        CW_USEDEFAULT, CW_USEDEFAULT, 669, 323, nullptr, bar, instance, nullptr);
    const int frameLeft[] = {8, 312, 486};
    const int frameWidth[] = {291, 161, 161};
    for (int f = 0; f < 3; ++f) {
        const int x = frameLeft[f];
        CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, x, 0, frameWidth[f],
                        257, window, nullptr, instance, nullptr);
        const int fields = f == 0 ? 10 : 4;
        for (int i = 0; i < fields; ++i) {
            CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_CENTER,
                            x + 8 + (i % 3) * 48, 24 + (i / 3) * 48, 41, 25, window, nullptr,
                            instance, nullptr);
        }
        const int buttons = f == 0 ? 7 : 2;
        for (int i = 0; i < buttons; ++i) {
            CreateWindowExW(0, L"BUTTON", L"B", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                            x + 8 + (i % 2) * 70, 200 - (i / 2) * 30, 60, 25, window, nullptr,
                            instance, nullptr);
        }
        const int labels = f == 0 ? 5 : 4;
        for (int i = 0; i < labels; ++i) {
            CreateWindowExW(0, L"STATIC", L"Label", WS_CHILD | WS_VISIBLE, x + 100, 24 + i * 30, 50,
                            20, window, nullptr, instance, nullptr);
        }
        const int radios = f == 1 ? 2 : f == 2 ? 3 : 0;
        for (int i = 0; i < radios; ++i) {
            CreateWindowExW(0, L"BUTTON", L"R", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, x + 8,
                            120 + i * 22, 120, 20, window, nullptr, instance, nullptr);
        }
    }
    HFONT fonts[std::size(kLooks)];
    for (std::size_t i = 0; i < std::size(kLooks); ++i) fonts[i] = MakeFont(kLooks[i]);
    struct Turn {
        HFONT* fonts;
        std::size_t next;
    } turn{fonts, 0};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto* t = reinterpret_cast<Turn*>(data);
            SendMessageW(child, WM_SETFONT,
                         reinterpret_cast<WPARAM>(t->fonts[t->next++ % std::size(kLooks)]), FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&turn));
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
