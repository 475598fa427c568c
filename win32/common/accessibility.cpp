#include "win32/common/accessibility.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>
// clang-format on

#include <string>

#include "win32/common/form_builder.h"
#include "win32/common/wide_text.h"

namespace tempovex {

namespace {

// UI Automation's LiveSetting property and its value Polite: a screen
// reader speaks a change of the control when it is done speaking. The
// mingw-w64 headers do not build in C++ for these, so they stand here.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

VARIANT Number(LONG value) {
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

// The role a screen reader gives a control beyond its native control's: a
// light says a state and does nothing; the mail link is a link, not text.
LONG RoleOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Light:
            return ROLE_SYSTEM_INDICATOR;
        case ControlKind::Link:
            return ROLE_SYSTEM_LINK;
        default:
            return 0;
    }
}

}  // namespace

Accessibility::~Accessibility() {
    if (services_) services_->Release();
}

void Accessibility::Start(const BuiltForm& built) {
    if (services_ || !built.window) return;
    // The annotations live beside the windows; the system's standard
    // accessible objects read them when a client asks a window
    // (WM_GETOBJECT), so they must be in place before that first answer.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
        return;
    }
    // The form's client area is the window itself to a screen reader.
    services_->SetHwndProp(built.window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_ROLE,
                           Number(ROLE_SYSTEM_WINDOW));
    for (const BuiltControl& b : built.controls) {
        Name(b);
        if (const LONG role = RoleOf(b.spec->kind)) {
            services_->SetHwndProp(b.window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_ROLE,
                                   Number(role));
        }
    }
    services_->SetHwndProp(built.announcer, OBJID_CLIENT, CHILDID_SELF, kLiveSettingProperty,
                           Number(kPolite));
}

void Accessibility::Name(const BuiltControl& b) const {
    if (!services_) return;
    if (!b.spoken.empty()) {
        services_->SetHwndPropStr(b.window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                  Wide(b.spoken).c_str());
    }
    // The tooltip is also what a screen reader describes the control by.
    const std::wstring description =
        b.toolTip.empty() ? Wide(Shown(b.spec->description)) : std::wstring(b.toolTip);
    if (!description.empty()) {
        services_->SetHwndPropStr(b.window, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                                  description.c_str());
    }
}

void Accessibility::Forget(const BuiltForm& built) const {
    if (!services_) return;
    const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    for (const BuiltControl& b : built.controls) {
        services_->ClearHwndProps(b.window, OBJID_CLIENT, CHILDID_SELF, props, 3);
    }
    services_->ClearHwndProps(built.window, OBJID_CLIENT, CHILDID_SELF, &props[2], 1);
}

bool ScreenReaderRunning() {
    BOOL screenReader = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &screenReader, 0) && screenReader;
}

HWND MakeAnnouncer(HWND window, int id) {
    return CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0,
                           window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(),
                           nullptr);
}

void AnnounceIn(HWND announcer, std::string_view text) {
    if (!announcer) return;
    SetWindowTextW(announcer, Wide(text).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, announcer, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace tempovex
