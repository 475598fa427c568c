// What a screen reader is told of each window beyond the system's standard
// accessible objects: the window's role, the role of a light (it says a
// state and does nothing) and of the mail link, and each control's spoken
// name. Wine's accessible objects do not read these annotations back, so
// the test stands in for the system's annotation service, in this process,
// and reads what the window gave it.
#include <gtest/gtest.h>

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <oleacc.h>
// clang-format on

#include <map>
#include <string>
#include <utility>

#include "core/app/windows.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {
namespace {

// The annotations a window set, by window and property; roles as numbers,
// names as text.
struct Annotations {
    std::map<std::pair<HWND, int>, long> numbers;
    std::map<std::pair<HWND, int>, std::string> texts;
};

int PropertyIndex(const MSAAPROPID& prop) {
    if (IsEqualGUID(prop, PROPID_ACC_ROLE)) return 1;
    if (IsEqualGUID(prop, PROPID_ACC_NAME)) return 2;
    return 0;
}

class RecordingServices : public IAccPropServices, public IClassFactory {
  public:
    Annotations seen;

    // IUnknown: one object that lives as long as the test.
    HRESULT WINAPI QueryInterface(REFIID iid, void** out) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IAccPropServices)) {
            *out = static_cast<IAccPropServices*>(this);
        } else if (IsEqualIID(iid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory*>(this);
        } else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 2; }
    ULONG WINAPI Release() override { return 1; }

    // IClassFactory
    HRESULT WINAPI CreateInstance(IUnknown*, REFIID iid, void** out) override {
        return QueryInterface(iid, out);
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

    // IAccPropServices: what the window sets on its controls.
    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD object, DWORD child, MSAAPROPID prop,
                               VARIANT var) override {
        if (object == static_cast<DWORD>(OBJID_CLIENT) && child == CHILDID_SELF &&
            var.vt == VT_I4) {
            seen.numbers[{hwnd, PropertyIndex(prop)}] = var.lVal;
        }
        return S_OK;
    }
    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID prop,
                                  LPCWSTR str) override {
        if (object == static_cast<DWORD>(OBJID_CLIENT) && child == CHILDID_SELF) {
            seen.texts[{hwnd, PropertyIndex(prop)}] = Utf8(str);
        }
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID*, int) override {
        return S_OK;
    }
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return E_NOTIMPL;
    }
};

class Roles : public WindowTest, public ::testing::WithParamInterface<WindowId> {
  protected:
    void SetUp() override {
        ASSERT_EQ(
            CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory*>(&services),
                                  CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
            S_OK);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        CoRevokeClassObject(cookie);
    }
    RecordingServices services;
    DWORD cookie = 0;
};

TEST_P(Roles, EveryWindowLightAndLinkHasItsRole) {
    HWND window = Open(GetParam());
    // A screen reader's first question.
    SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    const Annotations& seen = services.seen;
    const auto role = [&](HWND w) {
        const auto found = seen.numbers.find({w, 1});
        return found == seen.numbers.end() ? 0L : found->second;
    };
    EXPECT_EQ(role(window), ROLE_SYSTEM_WINDOW);
    ForEachControl(FormOf(GetParam()), [&](const Control& c) {
        SCOPED_TRACE(std::string(c.name));
        HWND control = Find(window, c.name);
        if (c.kind == ControlKind::Light) {
            EXPECT_EQ(role(control), ROLE_SYSTEM_INDICATOR);
        } else if (c.kind == ControlKind::Link) {
            EXPECT_EQ(role(control), ROLE_SYSTEM_LINK);
        } else {
            // The rest keep the role of their native control.
            EXPECT_EQ(role(control), 0);
        }
        if (c.kind != ControlKind::Light && !c.spoken.empty()) {
            const auto name = seen.texts.find({control, 2});
            ASSERT_NE(name, seen.texts.end());
            EXPECT_EQ(name->second, Shown(c.spoken));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, Roles,
                         ::testing::Values(WindowId::Main, WindowId::Date, WindowId::About),
                         [](const auto& info) { return std::string(FormOf(info.param).name); });

}  // namespace
}  // namespace tempovex::testing
