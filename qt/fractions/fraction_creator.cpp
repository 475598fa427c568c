/*
 * Lays out a group box that joins hours, minutes and seconds into one fractional number, and runs
 * its two buttons. The constructor makes the controls, names them for speech and connects the
 * buttons. Convert hands the three texts, the chosen unit and the locale's separator to
 * CreateFraction, which does all the checking and arithmetic; a refusal is shown as a warning, a
 * result goes into the one field for it. The fields and option buttons hold the only state.
 */
#include "qt/fractions/fraction_creator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <variant>

#include "qt/common/controls.h"
#include "qt/common/field_text.h"
#include "qt/common/fonts.h"
#include "qt/common/message_box.h"

namespace tempovex {

FractionCreator::FractionCreator(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame3"));
    // No caption on the frame itself, as Label8 gives the heading.
    setTitle(QString());

    const QFont title = SansSerifFont(9.75);
    const QFont field = SansSerifFont(12);
    const QFont small = SansSerifFont(8.25);

    // Places are left, top, width and height in twips: 1695 wide is 113 pixels at 15 twips a
    // pixel.
    MakeLabel(this, QStringLiteral("Label8"), QStringLiteral("Fraction Creator"),
              {390, 240, 1695, 375}, title);
    text5_ = MakeField(this, QStringLiteral("Text5"), {480, 600, 855, 375}, field,
                       {static_cast<int>(kCreatorHoursLength), false, true,
                        QStringLiteral("Enter Whole Hours"), 24});
    MakeLabel(this, QStringLiteral("Label9"), QStringLiteral("Hrs"), {1800, 675, 495, 375}, title);
    text6_ = MakeField(this, QStringLiteral("Text6"), {480, 1080, 855, 375}, field,
                       {static_cast<int>(kCreatorMinutesLength), false, true,
                        QStringLiteral("Enter Whole Minutes"), 25});
    MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Min"), {1800, 1150, 495, 375},
              title);
    text7_ = MakeField(this, QStringLiteral("Text7"), {240, 1560, 1335, 375}, field,
                       {static_cast<int>(kCreatorSecondsLength), false, true,
                        QStringLiteral("Enter Seconds"), 26});
    MakeLabel(this, QStringLiteral("Label11"), QStringLiteral("Sec"), {1800, 1630, 495, 255},
              title);
    command11_ = MakeButton(this, QStringLiteral("Command11"), QStringLiteral("Convert"),
                            {200, 2160, 950, 375}, small, {}, 27);
    command12_ = MakeButton(this, QStringLiteral("Command12"), QStringLiteral("Clear"),
                            {1280, 2160, 950, 375}, small, {}, 28);
    text8_ = MakeField(this, QStringLiteral("Text8"), {385, 2760, 1695, 420}, field,
                       {static_cast<int>(kCreatorResultLength), true, true,
                        QStringLiteral("Result Can Be Copied, Not Edited"), 29});
    // The unit here is that of the result, not of the inputs, whose units are fixed by their
    // labels.
    option3_ = MakeOption(this, QStringLiteral("Option3"), QStringLiteral("Hrs"),
                          {180, 3430, 735, 255}, small, 30);
    option4_ = MakeOption(this, QStringLiteral("Option4"), QStringLiteral("Min"),
                          {900, 3430, 735, 255}, small, 31);
    option5_ = MakeOption(this, QStringLiteral("Option5"), QStringLiteral("Sec"),
                          {1600, 3430, 735, 255}, small, 32);

    // Hrs, Min and Sec each caption both an input's label and an option button, so the spoken
    // names tell input from result.
    SetSpokenName(text5_, QStringLiteral("Fraction Creator, hours"));
    SetSpokenName(text6_, QStringLiteral("Fraction Creator, minutes"));
    SetSpokenName(text7_, QStringLiteral("Fraction Creator, seconds"));
    SetSpokenName(command11_, QStringLiteral("Create the fraction"));
    SetSpokenName(command12_, QStringLiteral("Clear the Fraction Creator"));
    SetSpokenName(text8_, QStringLiteral("Fraction Creator result"));
    SetSpokenName(option3_, QStringLiteral("Result in hours"));
    SetSpokenName(option4_, QStringLiteral("Result in minutes"));
    SetSpokenName(option5_, QStringLiteral("Result in seconds"));

    // The handlers read the control pointers, so all of them are set before a click can arrive.
    // Typing in a field is not connected to anything here: the result changes only through these
    // two buttons or a call to ClearFracMaker.
    connect(command11_, &QPushButton::clicked, this, &FractionCreator::Command11Click);
    connect(command12_, &QPushButton::clicked, this, &FractionCreator::Command12Click);
}

// Tests the buttons in the order they stand and gives None when no unit is chosen; Command11Click
// does not stop at None but leaves it to CreateFraction.
CreatorUnit FractionCreator::SelectedUnit() const {
    if (option3_->isChecked()) return CreatorUnit::Hours;
    if (option4_->isChecked()) return CreatorUnit::Minutes;
    if (option5_->isChecked()) return CreatorUnit::Seconds;
    return CreatorUnit::None;
}

void FractionCreator::Command11Click() {
    // The texts go in as typed, an empty field included, so what counts as a valid entry is
    // settled in CreateFraction alone.
    const CreatorOutcome outcome = CreateFraction(
        FieldText(text5_), FieldText(text6_), FieldText(text7_), SelectedUnit(), LocaleSeparator());
    if (const auto* refusal = std::get_if<FractionRefusal>(&outcome)) {
        ShowWarning(window(), ToQt(refusal->message));
        // Without clears the inputs stay for correction, and text8_ keeps the result of the last
        // successful conversion.
        if (refusal->clears) ClearFracMaker();
        return;
    }
    // Reached only without a refusal, so std::get finds a CreatorResult and does not throw.
    WriteField(text8_, std::get<CreatorResult>(outcome).result);
}

void FractionCreator::Command12Click() {
    ClearFracMaker();
}

// Empties text only; the option buttons are left alone, so the next conversion uses the same unit.
void FractionCreator::ClearFracMaker() {
    text5_->clear();
    text6_->clear();
    text7_->clear();
    text8_->clear();
}

}  // namespace tempovex
