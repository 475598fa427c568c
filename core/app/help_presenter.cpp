#include "core/app/help_presenter.h"

#include <array>
#include <cstddef>
#include <span>

#include "core/app/help_form.h"

namespace tempovex {

namespace {

struct HelpPart {
    WindowId window;  // the window whose help starts here
    TextId heading;
    std::span<const TextId> paragraphs;
};

constexpr TextId kCalculator[] = {TextId::HelpCalculator1, TextId::HelpCalculator2,
                                  TextId::HelpCalculator3};
constexpr TextId kConverter[] = {TextId::HelpConverter1};
constexpr TextId kCreator[] = {TextId::HelpCreator1};
constexpr TextId kPaste[] = {TextId::HelpPaste1};
constexpr TextId kDate[] = {TextId::HelpDate1, TextId::HelpDate2, TextId::HelpDate3};
constexpr TextId kInformation[] = {TextId::HelpInformation1};
constexpr TextId kStdMil[] = {TextId::HelpStdMil1};
constexpr TextId kTape[] = {TextId::HelpTape1, TextId::HelpTape2};
constexpr TextId kAbout[] = {TextId::HelpAbout1};
constexpr TextId kHelp[] = {TextId::HelpIntro};

// In the order of the manual; Main's tools come first, as they stand in
// its window, and the Date Analysis window is followed by its Information.
constexpr std::array kParts = {
    HelpPart{WindowId::Main, TextId::HelpCalculatorHeading, kCalculator},
    HelpPart{WindowId::Main, TextId::HelpConverterHeading, kConverter},
    HelpPart{WindowId::Main, TextId::HelpCreatorHeading, kCreator},
    HelpPart{WindowId::Main, TextId::HelpPasteHeading, kPaste},
    HelpPart{WindowId::Date, TextId::HelpDateHeading, kDate},
    HelpPart{WindowId::Information, TextId::HelpInformationHeading, kInformation},
    HelpPart{WindowId::StdMil, TextId::HelpStdMilHeading, kStdMil},
    HelpPart{WindowId::Tape, TextId::HelpTapeHeading, kTape},
    HelpPart{WindowId::About, TextId::HelpAboutHeading, kAbout},
    HelpPart{WindowId::Help, TextId::HelpHelpHeading, kHelp},
};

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
