#include "core/app/main_presenter.h"

#include <optional>

#include "core/app/main_form.h"
#include "core/common/language_choice.h"
#include "core/common/texts.h"
#include "core/fractions/converter_form.h"
#include "core/fractions/creator_form.h"

namespace tempovex {

namespace {

// The setting each entry of Options > Language keeps, as kLanguageItems.
std::string_view LanguageSettingOf(std::size_t index) {
    return index == 0 ? kSystemLanguage : Languages()[index - 1].code;
}

// Calls f with the name of every control of the fraction section that the
// keyboard reaches by Tab.
template <typename F>
void ForEachFractionStop(F&& f) {
    for (const Form* form : {&ConverterForm(), &CreatorForm()}) {
        ForEachControl(*form, [&f](const Control& c) {
            if (c.tab != kNoTab) f(c.name);
        });
    }
}

}  // namespace

MainPresenter::MainPresenter(View& view, WindowSet& windows, TapeBook& tape, Settings& settings)
    : Presenter(view),
      windows_(windows),
      tape_(tape),
      settings_(settings),
      calculator_(view, tape),
      converter_(view, tape),
      creator_(view, tape) {
    tape_.Listen(*this);
}

MainPresenter::~MainPresenter() {
    tape_.Forget(*this);
}

void MainPresenter::Load() {
    // Anything but the hidden mark shows the section, as at a first start.
    if (settings_.Read(kHideFractionSetting) == "1") HideFractionSection(true);
    CheckLanguageItem(settings_.Read(kLanguageSetting).value_or(std::string(kSystemLanguage)));
    // What the book met as it started, before anyone listened.
    if (const std::optional<std::string> notice = tape_.TakeNotice()) TellNotice(*notice);
}

bool MainPresenter::TellNotice(std::string_view notice) {
    view().ShowBox(BoxIcon::Warning, Text(TextId::TapeTitle), notice);
    return true;
}

bool MainPresenter::UseResult(double seconds) {
    windows_.Open(WindowId::Main);
    calculator_.FocusFirstField();
    calculator_.UseDuration(seconds);
    return true;
}

void MainPresenter::Click(std::string_view control) {
    if (control == kExitItem) return mnuExitItemClick();
    if (control == kStdMilItem) return StdMilItemClick();
    if (control == kDateItem) return DAEItemClick();
    if (control == kHfcItem) return HFCItemClick();
    if (control == kAboutItem) return mnuAboutItemClick();
    if (control == kContentsItem) return mnuContentsItemClick();
    if (control == kTapeItem) return TapeItemClick();
    if (control == kUndoEmptying) return UndoKey();
    for (std::size_t i = 0; i < kLanguageItems.size(); ++i) {
        if (control == kLanguageItems[i]) return LanguageItemClick(i);
    }
    calculator_.Click(control);
    converter_.Click(control);
    creator_.Click(control);
}

bool MainPresenter::Paste(std::string_view control, std::string_view text) {
    return calculator_.Paste(control, text) || converter_.Paste(control, text) ||
           creator_.Paste(control, text);
}

void MainPresenter::UndoKey() {
    if (UndoTypingInFocus()) return;
    // Each tool keeps its own step, and Ctrl+Z is the tool's where the
    // focus is; the calculator's when the focus is in none of them.
    const std::string focused = view().Focused();
    if (FindControl(ConverterForm(), focused)) return converter_.UndoClick();
    if (FindControl(CreatorForm(), focused)) return creator_.UndoClick();
    calculator_.UndoClick();
}

void MainPresenter::mnuExitItemClick() {
    windows_.Exit();
}

void MainPresenter::StdMilItemClick() {
    windows_.Open(WindowId::StdMil);
}

void MainPresenter::DAEItemClick() {
    windows_.Open(WindowId::Date);
}

void MainPresenter::mnuAboutItemClick() {
    windows_.Open(WindowId::About);
}

void MainPresenter::mnuContentsItemClick() {
    windows_.OpenHelp(WindowId::Main);
}

void MainPresenter::TapeItemClick() {
    windows_.Open(WindowId::Tape);
}

void MainPresenter::HFCItemClick() {
    const bool hide = !view().Checked(kHfcItem);
    HideFractionSection(hide);
    settings_.Write(kHideFractionSetting, hide ? "1" : "0");
}

void MainPresenter::LanguageItemClick(std::size_t index) {
    const std::string_view chosen = LanguageSettingOf(index);
    const std::string kept =
        settings_.Read(kLanguageSetting).value_or(std::string(kSystemLanguage));
    CheckLanguageItem(chosen);
    if (kept == chosen) return;
    settings_.Write(kLanguageSetting, chosen);
    // The windows keep the language they were built in: every text of an
    // open window, a box or a row the Tape already wrote would have to be
    // told again, so the choice waits for the next start.
    view().ShowBox(BoxIcon::None, Text(TextId::LanguageTitle), Text(TextId::LanguageNextStart));
}

void MainPresenter::CheckLanguageItem(std::string_view setting) {
    // A setting that names no language of the program is the system's.
    std::size_t checked = 0;
    for (std::size_t i = 1; i < kLanguageItems.size(); ++i) {
        if (LanguageSettingOf(i) == setting) checked = i;
    }
    for (std::size_t i = 0; i < kLanguageItems.size(); ++i) {
        view().SetChecked(kLanguageItems[i], i == checked);
    }
}

void MainPresenter::HideFractionSection(bool hide) {
    View& v = view();
    v.SetChecked(kHfcItem, hide);
    v.SetOuterWidth(hide ? kNarrowOuterWidth : kWideOuterWidth);
    // Typing must not go on into a field that has just left the window.
    if (hide) {
        const std::string focused = v.Focused();
        bool inSection = false;
        ForEachFractionStop(
            [&](std::string_view name) { inSection = inSection || name == focused; });
        if (inSection) calculator_.FocusFirstField();
    }
    // The 17 controls of the fraction section leave the tab order but stay
    // enabled and keep their contents.
    ForEachFractionStop([&](std::string_view name) { v.SetTabStop(name, !hide); });
}

}  // namespace tempovex
