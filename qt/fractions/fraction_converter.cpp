/*
 * Lays out a group box that splits a fractional time value into hours, minutes and seconds, and
 * runs its two buttons. The constructor makes the controls, names them for speech and connects the
 * buttons. Convert passes the typed text, the chosen unit and the locale's separator to
 * ConvertFraction, which does all the checking and arithmetic; its outcome is either a refusal to
 * show or three texts for the result fields. Nothing is kept between clicks but what the controls
 * hold.
 */
#include "qt/fractions/fraction_converter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <variant>

#include "qt/common/controls.h"
#include "qt/common/field_text.h"
#include "qt/common/fonts.h"
#include "qt/common/message_box.h"

namespace tempovex {

namespace {

const QString kResultTip = QStringLiteral("Results Can Be Copied, Not Edited");

}  // namespace

FractionConverter::FractionConverter(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame2"));
    // The frame has no caption of its own; Label3 below carries the heading inside it.
    setTitle(QString());

    const QFont title = SansSerifFont(9.75);
    const QFont field = SansSerifFont(12);
    const QFont small = SansSerifFont(8.25);

    // Places are left, top, width and height in twips, 15 to a pixel, so this label's width of
    // 1935 comes to 129 pixels.
    MakeLabel(this, QStringLiteral("Label3"), QStringLiteral("Fraction Converter"),
              {260, 240, 1935, 375}, title);
    text1_ = MakeField(this, QStringLiteral("Text1"), {360, 600, 1695, 405}, field,
                       {static_cast<int>(kConverterValueLength), false, true,
                        QStringLiteral("Enter A Fractional Time Value Here"), 16});
    option1_ = MakeOption(this, QStringLiteral("Option1"), QStringLiteral("Hrs"),
                          {360, 1080, 735, 375}, small, 17);
    option2_ = MakeOption(this, QStringLiteral("Option2"), QStringLiteral("Min"),
                          {1320, 1080, 735, 375}, small, 18);
    command9_ = MakeButton(this, QStringLiteral("Command9"), QStringLiteral("Convert"),
                           {200, 1560, 950, 375}, small, {}, 19);
    command8_ = MakeButton(this, QStringLiteral("Command8"), QStringLiteral("Clear"),
                           {1270, 1560, 950, 375}, small, {}, 20);
    text2_ = MakeField(this, QStringLiteral("Text2"), {480, 2160, 855, 375}, field,
                       {static_cast<int>(kConverterHoursLength), true, true, kResultTip, 21});
    MakeLabel(this, QStringLiteral("Label5"), QStringLiteral("Hrs"), {1800, 2235, 495, 375}, title);
    text3_ = MakeField(this, QStringLiteral("Text3"), {480, 2760, 855, 375}, field,
                       {static_cast<int>(kConverterMinutesLength), true, true, kResultTip, 22});
    MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("Min"), {1800, 2840, 495, 375}, title);
    text4_ = MakeField(this, QStringLiteral("Text4"), {240, 3360, 1335, 375}, field,
                       {static_cast<int>(kConverterSecondsLength), true, true, kResultTip, 23});
    MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("Sec"), {1800, 3400, 495, 255}, title);

    // Captions such as Hrs, Convert and Clear occur in the Fraction Creator too, so the spoken
    // names say which box and which value is meant.
    SetSpokenName(text1_, QStringLiteral("Fraction Converter, time value"));
    SetSpokenName(option1_, QStringLiteral("Time value in hours"));
    SetSpokenName(option2_, QStringLiteral("Time value in minutes"));
    SetSpokenName(command9_, QStringLiteral("Convert the time value"));
    SetSpokenName(command8_, QStringLiteral("Clear the Fraction Converter"));
    SetSpokenName(text2_, QStringLiteral("Fraction Converter result, hours"));
    SetSpokenName(text3_, QStringLiteral("Fraction Converter result, minutes"));
    SetSpokenName(text4_, QStringLiteral("Fraction Converter result, seconds"));

    // Connected last, since the handlers use the control pointers set above.
    connect(command9_, &QPushButton::clicked, this, &FractionConverter::Command9Click);
    connect(command8_, &QPushButton::clicked, this, &FractionConverter::Command8Click);
}

// With neither button checked the answer is None, which Command9Click passes on as it is, leaving
// ConvertFraction to deal with a missing unit.
ConverterUnit FractionConverter::SelectedUnit() const {
    if (option1_->isChecked()) return ConverterUnit::Hours;
    if (option2_->isChecked()) return ConverterUnit::Minutes;
    return ConverterUnit::None;
}

void FractionConverter::Command9Click() {
    const std::string separator = LocaleSeparator();
    const ConverterOutcome outcome = ConvertFraction(FieldText(text1_), SelectedUnit(), separator);
    if (const auto* refusal = std::get_if<FractionRefusal>(&outcome)) {
        ShowWarning(window(), ToQt(refusal->message));
        // The refusal itself decides whether the fields are emptied. When it does not, the typed
        // value stays to be corrected, and the results of an earlier conversion stay on show as
        // well.
        if (refusal->clears) ClearFrac();
        return;
    }
    // A refusal has already returned; std::get would throw on one.
    const auto& result = std::get<ConverterResult>(outcome);
    WriteField(text2_, result.hours);
    WriteField(text3_, result.minutes);
    WriteField(text4_, result.seconds);
}

void FractionConverter::Command8Click() {
    ClearFrac();
}

// Shared by the Clear button and by refusals that ask for it, and public so that it can be called
// from outside the box too.
void FractionConverter::ClearFrac() {
    text1_->clear();
    text2_->clear();
    text3_->clear();
    text4_->clear();
}

}  // namespace tempovex
