#include "core/app/main_form.h"

#include <array>

#include "core/calculator/calculator_form.h"
#include "core/common/version.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/creator_form.h"

namespace tempovex {

namespace {

constexpr std::array kFileEntries = {MenuEntry{.name = "mnuExitItem", .caption = "&Exit"}};
constexpr std::array kOptionsEntries = {
    MenuEntry{.name = "StdMilItem", .caption = "&Standard\\Military Time Converter"},
    MenuEntry{.name = "DAEItem", .caption = "&Date Analysis Engine"},
    // The check mark is the handler's to set, not the menu's.
    MenuEntry{.name = "HFCItem", .caption = "&Hide Fraction Section", .checkable = true},
    MenuEntry{.name = "TapeItem", .caption = "&Tape"},
};
constexpr std::array kHelpEntries = {MenuEntry{.name = "mnuAboutItem", .caption = "&About"}};

constexpr std::array kMenus = {
    Menu{.name = "mnuFile", .caption = "&File", .entries = kFileEntries},
    Menu{.name = "mnuOptions", .caption = "&Options", .entries = kOptionsEntries},
    Menu{.name = "mnuHelp", .caption = "&Help", .entries = kHelpEntries},
};

const std::array<const Form*, 3> kParts = {&CalculatorForm(), &ConverterForm(), &CreatorForm()};

const Form kForm{
    .name = "Main",
    .caption = kApplicationTitle,
    .kind = WindowKind::Main,
    .placement = Placement::CentreScreen,
    .clientWidth = 9795,
    .clientHeight = 3975,
    .menus = kMenus,
    .parts = kParts,
};

}  // namespace

const Form& MainForm() {
    return kForm;
}

}  // namespace tempovex
