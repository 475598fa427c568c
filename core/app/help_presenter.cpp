#include "core/app/help_presenter.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "core/app/help_form.h"

namespace tempovex {

namespace {

struct HelpPart {
    WindowId window;  // the window whose help starts here
    TextId heading;
    std::initializer_list<TextId> paragraphs;
};

// In the order of the manual; Main's tools come first, as they stand in
// its window, and the Date Analysis window is followed by its Information.
const std::array<HelpPart, 10> kParts = {{
    {WindowId::Main,
     TextId::HelpCalculatorHeading,
     {TextId::HelpCalculator1, TextId::HelpCalculator2, TextId::HelpCalculator3}},
    {WindowId::Main, TextId::HelpConverterHeading, {TextId::HelpConverter1}},
    {WindowId::Main, TextId::HelpCreatorHeading, {TextId::HelpCreator1}},
    {WindowId::Main, TextId::HelpPasteHeading, {TextId::HelpPaste1}},
    {WindowId::Date,
     TextId::HelpDateHeading,
     {TextId::HelpDate1, TextId::HelpDate2, TextId::HelpDate3}},
    {WindowId::Information, TextId::HelpInformationHeading, {TextId::HelpInformation1}},
    {WindowId::StdMil, TextId::HelpStdMilHeading, {TextId::HelpStdMil1}},
    {WindowId::Tape, TextId::HelpTapeHeading, {TextId::HelpTape1, TextId::HelpTape2}},
    {WindowId::About, TextId::HelpAboutHeading, {TextId::HelpAbout1}},
    {WindowId::Help, TextId::HelpHelpHeading, {TextId::HelpIntro}},
}};

// The first part about the window; the Help window's own help is the
// manual from its start.
std::size_t FirstPartOf(WindowId window) {
    if (window == WindowId::Help) return 0;
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        if (kParts[i].window == window) return i;
    }
    return 0;
}

void AppendParagraph(std::string& manual, std::string_view paragraph) {
    if (!manual.empty()) manual.append("\n\n");
    manual.append(paragraph);
}

}  // namespace

std::string HelpManual(WindowId from, std::string_view tapePath) {
    // The part asked for comes first and the manual goes on from there, the
    // parts before it last, so that what belongs together stays together.
    std::string manual;
    const std::size_t first = FirstPartOf(from);
    for (std::size_t n = 0; n < kParts.size(); ++n) {
        const HelpPart& part = kParts[(first + n) % kParts.size()];
        AppendParagraph(manual, Text(part.heading));
        for (TextId paragraph : part.paragraphs) AppendParagraph(manual, Text(paragraph));
        if (part.window == WindowId::Tape) {
            AppendParagraph(manual, tapePath.empty() ? std::string(Text(TextId::HelpTapeInMemory))
                                                     : Format(TextId::HelpTapeHere, {tapePath}));
        }
    }
    return manual;
}

HelpPresenter::HelpPresenter(View& view, WindowSet& windows, const TapeBook& tape)
    : Presenter(view), windows_(windows), tape_(tape) {
    windows_.OnHelpAsked([this](WindowId from) { ShowFrom(from); });
}

HelpPresenter::~HelpPresenter() {
    windows_.OnHelpAsked({});
}

void HelpPresenter::Load() {
    ShowFrom(windows_.HelpFrom());
}

void HelpPresenter::ShowFrom(WindowId from) {
    view().SetText(kHelpText, HelpManual(from, tape_.FilePath()));
}

}  // namespace tempovex
