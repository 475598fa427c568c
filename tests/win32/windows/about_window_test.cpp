// The About window on a system held in memory: OK, Esc and Enter close it,
// System Info starts the program found or shows the plain box, the address
// opens the feedback mail for this window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/contrast.h"
#include "core/common/version.h"
#include "core/platform/mail_link.h"
#include "core/platform/sys_info.h"
#include "tests/win32/windows/support/window_test.h"
#include "win32/common/control_names.h"
#include "win32/common/wide_text.h"

namespace tempovex::testing {
namespace {

const std::string kPath = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

class AboutWindow : public WindowTest {
  protected:
    void SetUp() override { about = Open(WindowId::About); }
    bool Closed() { return !IsWindow(about) && !desktop.windows().IsOpen(WindowId::About); }
    HWND about = nullptr;
};

TEST_F(AboutWindow, OpensWithTheFocusOnOkAndItsTexts) {
    EXPECT_EQ(WindowName(GetFocus()), "cmdOK");
    EXPECT_EQ(Text(about), "About " + std::string(kApplicationTitle));
    EXPECT_EQ(Text(Find(about, "lblVersion")), "Version " + std::string(kVersion));
    EXPECT_EQ(Text(Find(about, "Label3")), kFeedbackAddress);
    // The link in the highlight colour where that reads on the window at
    // 4.5:1 (its font is not large), else in the system's link colour, else
    // in the text colour: wine's light blue highlight does not read.
    const auto reads = [](int colour) {
        const auto rgb = [](COLORREF c) { return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)}; };
        return ContrastRatio(rgb(GetSysColor(colour)), rgb(GetSysColor(COLOR_BTNFACE))) >=
               kReadableContrast;
    };
    const int link = reads(COLOR_HIGHLIGHT)  ? COLOR_HIGHLIGHT
                     : reads(COLOR_HOTLIGHT) ? COLOR_HOTLIGHT
                                             : COLOR_BTNTEXT;
    EXPECT_EQ(TextColourOf(Find(about, "Label3")), GetSysColor(link));
    EXPECT_TRUE(FontOf(Find(about, "Label3")).lfUnderline);
}

int TextWidthIn(HWND label) {
    HDC dc = GetDC(label);
    HGDIOBJ was =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    const std::wstring text = Wide(Text(label));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, was);
    ReleaseDC(label, dc);
    return size.cx;
}

// The credit line and the address are longer than their places in this
// build's fonts: they grow to the left and show whole, the credit line
// clear of the version, the address after Label2's sentence.
TEST_F(AboutWindow, LongCaptionsGrowLeftwardsAndShowWhole) {
    const RECT version = PlaceInClient(Find(about, "lblVersion"));
    const RECT credit = PlaceInClient(Find(about, "Label1"));
    EXPECT_GT(credit.left, version.right);
    EXPECT_GE(credit.right - credit.left, TextWidthIn(Find(about, "Label1")));
    const RECT sentence = PlaceInClient(Find(about, "Label2"));
    const RECT address = PlaceInClient(Find(about, "Label3"));
    EXPECT_GT(address.left, sentence.left + TextWidthIn(Find(about, "Label2")));
    EXPECT_GE(address.right - address.left, TextWidthIn(Find(about, "Label3")));
}

TEST_F(AboutWindow, OkClosesIt) {
    Click(Find(about, "cmdOK"));
    EXPECT_TRUE(Closed());
}

struct KeyCase {
    const char* name;
    const char* focus;
    UINT key;
};

class AboutKeys : public AboutWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AboutKeys, CloseTheWindow) {
    HWND target = Find(about, GetParam().focus);
    SetFocus(target);
    Press(target, GetParam().key);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(system.StartsTried().empty());
    EXPECT_TRUE(system.LinksOpened().empty());
}

const KeyCase kKeys[] = {{"enter_on_ok", "cmdOK", VK_RETURN},
                         {"esc_on_ok", "cmdOK", VK_ESCAPE},
                         {"esc_on_system_info", "cmdSysInfo", VK_ESCAPE},
                         {"esc_on_the_link", "Label3", VK_ESCAPE}};

INSTANTIATE_TEST_SUITE_P(Keys, AboutKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutWindow, SystemInfoWithNothingFoundShowsThePlainBox) {
    bool openBehindTheBox = false;
    Boxes().OnBox([&](const SeenBox&) { openBehindTheBox = IsWindowVisible(about); });
    HWND sysInfo = Find(about, "cmdSysInfo");
    SetFocus(sysInfo);
    Press(sysInfo, VK_RETURN);
    const std::vector<SeenBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, kApplicationTitle);
    EXPECT_EQ(boxes[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(boxes[0].icon, SeenIcon::None);
    EXPECT_EQ(boxes[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(openBehindTheBox);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(system.OpenKeyCount(), 0u);
}

TEST_F(AboutWindow, AltAndTheAccessLetterPressSystemInfo) {
    // Alt+S, as the keyboard sends it once translated: a system character.
    PostMessageW(GetFocus(), WM_SYSCHAR, L's', 1 | (1 << 29));
    Pump();
    const std::vector<SeenBox> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "System Information Is Unavailable At This Time");
    EXPECT_FALSE(Closed());
}

TEST_F(AboutWindow, SystemInfoStartsTheProgramFound) {
    system.Registry().SetText(kHkeyLocalMachine, kSysInfoPathKey, "PATH", kPath);
    system.AllowStart(kPath);
    Click(Find(about, "cmdSysInfo"));
    EXPECT_EQ(system.StartsTried(), std::vector<std::string>{kPath});
    EXPECT_FALSE(Closed());
}

TEST_F(AboutWindow, TheLinkOpensTheFeedbackMailForThisWindow) {
    const std::vector<MemorySystem::OpenedLink> expected = {
        {MailLink(kFeedbackAddress), reinterpret_cast<std::uintptr_t>(about)}};
    // A click...
    SendMessageW(Find(about, "Label3"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(Find(about, "Label3"), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    Pump();
    EXPECT_EQ(system.LinksOpened(), expected);
    EXPECT_EQ(WindowName(GetFocus()), "Label3");
    // ...or Space or Enter while it has the focus.
    Press(Find(about, "Label3"), VK_SPACE);
    EXPECT_EQ(system.LinksOpened().size(), 2u);
    Press(Find(about, "Label3"), VK_RETURN);
    EXPECT_EQ(system.LinksOpened().size(), 3u);
    EXPECT_EQ(system.LinksOpened().back(), expected[0]);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(Closed());
}

}  // namespace
}  // namespace tempovex::testing
