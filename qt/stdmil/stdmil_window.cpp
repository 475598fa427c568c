#include "qt/stdmil/stdmil_window.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <variant>

#include "qt/common/controls.h"
#include "qt/common/field_text.h"
#include "qt/common/fonts.h"
#include "qt/common/message_box.h"
#include "qt/common/twips.h"

namespace tempovex {

namespace {

constexpr int kClientWidth = 5265;
constexpr int kClientHeight = 2880;

// The look of Main's frames: bold MS Sans Serif, larger in the fields.
QFont CaptionFont() {
    return SansSerifFont(9.75);
}
QFont FieldFont() {
    return SansSerifFont(12);
}
QFont ButtonFont() {
    return SansSerifFont(8.25);
}

}  // namespace

StdMil::StdMil()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("StdMil"));
    setWindowTitle(QStringLiteral("Standard\\Military Time Converter"));

    BuildStandardFrame();
    BuildMilitaryFrame();
    ChainTabOrder(this);
    text1_->setFocus();

    setFixedSize(Twips(kClientWidth), Twips(kClientHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void StdMil::BuildStandardFrame() {
    QGroupBox* frame =
        MakeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Standard To Military"),
                  {120, 120, 2415, 2640}, CaptionFont());

    text1_ = MakeField(frame, QStringLiteral("Text1"), {360, 420, 735, 405}, FieldFont(),
                       {.maxLength = static_cast<int>(kStandardHourLength),
                        .toolTip = QStringLiteral("Enter An Hour From 1 To 12"),
                        .tab = 0});
    SetSpokenName(text1_, QStringLiteral("Standard time, hour"));
    MakeLabel(frame, QStringLiteral("Label2"), QStringLiteral(":"), {1140, 435, 135, 405},
              FieldFont());
    text2_ = MakeField(frame, QStringLiteral("Text2"), {1320, 420, 735, 405}, FieldFont(),
                       {.maxLength = static_cast<int>(kStandardMinuteLength),
                        .toolTip = QStringLiteral("Enter Minutes From 0 To 59"),
                        .tab = 1});
    SetSpokenName(text2_, QStringLiteral("Standard time, minutes"));

    // Both options share the frame, so choosing one unchooses the other;
    // neither is chosen until the user picks one.
    option1_ = MakeOption(frame, QStringLiteral("Option1"), QStringLiteral("AM"),
                          {480, 960, 735, 375}, ButtonFont(), 2);
    SetSpokenName(option1_, QStringLiteral("AM, before noon"));
    option2_ = MakeOption(frame, QStringLiteral("Option2"), QStringLiteral("PM"),
                          {1440, 960, 735, 375}, ButtonFont(), 3);
    SetSpokenName(option2_, QStringLiteral("PM, after noon"));

    auto* convert = MakeButton(frame, QStringLiteral("Command1"), QStringLiteral("Convert"),
                               {200, 1440, 950, 375}, ButtonFont(), {}, 4);
    convert->setAccessibleName(QStringLiteral("Convert to military time"));
    connect(convert, &QPushButton::clicked, this, &StdMil::Command1Click);
    auto* clear = MakeButton(frame, QStringLiteral("Command2"), QStringLiteral("Clear"),
                             {1270, 1440, 950, 375}, ButtonFont(), {}, 5);
    clear->setAccessibleName(QStringLiteral("Clear standard to military"));
    connect(clear, &QPushButton::clicked, this, &StdMil::Command2Click);

    text3_ = MakeField(frame, QStringLiteral("Text3"), {480, 2010, 855, 375}, FieldFont(),
                       {.maxLength = static_cast<int>(kMilitaryResultLength),
                        .readOnly = true,
                        .toolTip = QStringLiteral("Military Time"),
                        .tab = 6});
    SetSpokenName(text3_, QStringLiteral("Result, military time"));
    MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Hours"), {1440, 2085, 855, 375},
              CaptionFont());
}

void StdMil::BuildMilitaryFrame() {
    QGroupBox* frame =
        MakeFrame(this, QStringLiteral("Frame2"), QStringLiteral("Military To Standard"),
                  {2730, 120, 2415, 2640}, CaptionFont());

    text4_ = MakeField(frame, QStringLiteral("Text4"), {600, 420, 1215, 405}, FieldFont(),
                       {.maxLength = static_cast<int>(kMilitaryInputLength),
                        .toolTip = QStringLiteral("Enter A Time From 0000 To 2359"),
                        .tab = 7});
    SetSpokenName(text4_, QStringLiteral("Military time"));

    auto* convert = MakeButton(frame, QStringLiteral("Command3"), QStringLiteral("Convert"),
                               {200, 1440, 950, 375}, ButtonFont(), {}, 8);
    convert->setAccessibleName(QStringLiteral("Convert to standard time"));
    connect(convert, &QPushButton::clicked, this, &StdMil::Command3Click);
    auto* clear = MakeButton(frame, QStringLiteral("Command4"), QStringLiteral("Clear"),
                             {1270, 1440, 950, 375}, ButtonFont(), {}, 9);
    clear->setAccessibleName(QStringLiteral("Clear military to standard"));
    connect(clear, &QPushButton::clicked, this, &StdMil::Command4Click);

    text5_ = MakeField(frame, QStringLiteral("Text5"), {300, 2010, 1815, 375}, FieldFont(),
                       {.maxLength = static_cast<int>(kStandardResultLength),
                        .readOnly = true,
                        .toolTip = QStringLiteral("Standard Time"),
                        .tab = 10});
    SetSpokenName(text5_, QStringLiteral("Result, standard time"));
}

void StdMil::ClearStandard() {
    text1_->clear();
    text2_->clear();
    text3_->clear();
}

void StdMil::ClearMilitary() {
    text4_->clear();
    text5_->clear();
}

void StdMil::Command1Click() {
    const Meridiem meridiem = option1_->isChecked()   ? Meridiem::AM
                              : option2_->isChecked() ? Meridiem::PM
                                                      : Meridiem::None;
    Apply(StandardToMilitary(FieldText(text1_), FieldText(text2_), meridiem, LocaleSeparator()),
          text3_, &StdMil::ClearStandard);
}

void StdMil::Command2Click() {
    ClearStandard();
}

void StdMil::Command3Click() {
    Apply(MilitaryToStandard(FieldText(text4_), LocaleSeparator()), text5_, &StdMil::ClearMilitary);
}

void StdMil::Command4Click() {
    ClearMilitary();
}

void StdMil::Apply(const TimeOutcome& outcome, QLineEdit* resultField, void (StdMil::*clear)()) {
    if (const auto* result = std::get_if<TimeResult>(&outcome)) {
        WriteField(resultField, result->text);
        return;
    }
    const auto& refusal = std::get<TimeRefusal>(outcome);
    ShowWarning(this, ToQt(refusal.message));
    // The frame is emptied only once the user has closed the box.
    if (refusal.clears) (this->*clear)();
}

}  // namespace tempovex
