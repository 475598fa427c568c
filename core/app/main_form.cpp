/*
 * Describes the main window as data: nested menu tables, the window's keys and the three tool
 * forms that stand in it. The names given here tie it to MainPresenter::Click, which compares a
 * clicked name with its own list and hands whatever it does not know to the three tools. A new
 * entry therefore needs a case there too.
 */
#include "core/app/main_form.h"

#include <array>

#include "core/calculator/calculator_form.h"
#include "core/common/version.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/creator_form.h"

namespace tempovex {

namespace {

constexpr std::array kFileEntries = {MenuEntry{.name = kExitItem, .caption = TextId::MenuExit}};
// Each language in its own words, the same in every language.
constexpr std::array kLanguageEntries = {
    MenuEntry{.name = kLanguageItems[0], .caption = TextId::LanguageSystem, .checkable = true},
    MenuEntry{.name = kLanguageItems[1], .caption = Verbatim("&Deutsch"), .checkable = true},
    MenuEntry{.name = kLanguageItems[2], .caption = Verbatim("&English"), .checkable = true},
    MenuEntry{.name = kLanguageItems[3], .caption = Verbatim("Es&pa\u00f1ol"), .checkable = true},
    MenuEntry{.name = kLanguageItems[4], .caption = Verbatim("&Fran\u00e7ais"), .checkable = true},
};
constexpr std::array kOptionsEntries = {
    MenuEntry{.name = kStdMilItem, .caption = TextId::MenuStdMil},
    MenuEntry{.name = kDateItem, .caption = TextId::MenuDateAnalysis},
    // The check mark is the handler's to set, not the menu's.
    MenuEntry{.name = kHfcItem, .caption = TextId::MenuHideFractions, .checkable = true},
    MenuEntry{.name = kTapeItem, .caption = TextId::MenuTape},
    MenuEntry{.name = kLanguageMenu, .caption = TextId::MenuLanguage, .entries = kLanguageEntries},
};
constexpr std::array kHelpEntries = {
    MenuEntry{.name = kContentsItem, .caption = TextId::MenuContents},
    MenuEntry{.name = kAboutItem, .caption = TextId::MenuAbout},
};
// Ctrl+Z goes to the tool that holds the focus.
constexpr std::array kKeys = {KeyBinding{.keys = kHelpKey, .control = kContentsItem},
                              kUndoEmptyingKey};

constexpr std::array kMenus = {
    Menu{.name = "mnuFile", .caption = TextId::MenuFile, .entries = kFileEntries},
    Menu{.name = "mnuOptions", .caption = TextId::MenuOptions, .entries = kOptionsEntries},
    Menu{.name = "mnuHelp", .caption = TextId::MenuHelp, .entries = kHelpEntries},
};

// CalculatorForm() and the other two are not constexpr functions, so this array cannot be
// constexpr either. It has to stay above kForm, which refers to it.
const std::array<const Form*, 3> kParts = {&CalculatorForm(), &ConverterForm(), &CreatorForm()};

// The client width is the one with the fraction section shown: kWideOuterWidth 9880 is 9795 plus
// 85 of window frame. At kNarrowOuterWidth 4680 the same 85 leaves 4595, just past the calculator
// frame's right edge at 120 + 4365 = 4485.
const Form kForm{
    .name = "Main",
    .caption = Verbatim(kApplicationTitle),
    .kind = WindowKind::Main,
    .placement = Placement::CentreScreen,
    .clientWidth = 9795,
    .clientHeight = 3975,
    .menus = kMenus,
    .parts = kParts,
    .keys = kKeys,
    .remembersPlace = true,
};

}  // namespace

const Form& MainForm() {
    return kForm;
}

}  // namespace tempovex
