/*
 * Lays out the time calculator from two tables and turns button clicks into changes of its fields.
 * An operator button writes its sign into label2_ and shows either the second set of hours,
 * minutes and seconds or the single constant field. "=" reads that sign back with the texts of the
 * inputs, hands them to Calculate and acts on the outcome. The operator is kept nowhere but in the
 * label, so whatever changes the label's text changes what "=" works out.
 */
#include "qt/calculator/calculator_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "core/calculator/time_arithmetic.h"
#include "qt/common/controls.h"
#include "qt/common/field_text.h"
#include "qt/common/fonts.h"
#include "qt/common/message_box.h"

namespace tempovex {

namespace {

// The panel stands at this place in Main's client area; the controls that
// the layout places in window terms are moved by it into the panel.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 0;

// Turns a place given in window terms into one inside the panel: left 1080 becomes 960 and top
// stays as it is. Table rows without this call are in panel terms already, which is how Display(9)
// at 960 lands exactly on Display(4) at 1080.
Place InWindow(int left, int top, int width, int height) {
    return {left - kFrameLeft, top - kFrameTop, width, height};
}

const QString kAnotherSet = QStringLiteral("Enter Another Set");

// The match is exact and case counts: the multiply sign is the lower-case "x" that Command3Click
// passes, not the "X" on the button. A sign missing here, like the empty one, is spoken as no
// operator.
QString SpokenSign(const QString& sign) {
    if (sign == QLatin1String("+")) return QStringLiteral("Operator: plus");
    if (sign == QLatin1String("-")) return QStringLiteral("Operator: minus");
    if (sign == QLatin1String("x")) return QStringLiteral("Operator: times");
    if (sign == QLatin1String("/")) return QStringLiteral("Operator: divided by");
    if (sign == QLatin1String("?")) return QStringLiteral("Operator: choose one first");
    return QStringLiteral("Operator: none");
}

}  // namespace

CalculatorPanel::CalculatorPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame1"));

    const QFont heading = SerifFont(12);
    const QFont field = SansSerifFont(12);

    MakeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("Hour"), {300, 240, 615, 375},
              heading);
    MakeLabel(this, QStringLiteral("Label1(1)"), QStringLiteral("Min"), {1075, 240, 615, 375},
              heading);
    MakeLabel(this, QStringLiteral("Label1(2)"), QStringLiteral("Seconds"), {2010, 240, 855, 375},
              heading);

    struct FieldRow {
        int index;
        Place place;
        int maxLength;
        bool readOnly;
        const char* toolTip;
        int tab;
        const char* spoken;
    };
    // Display(9) comes before Display(4) so that Display(4), over the same
    // place at start, covers it.
    const FieldRow fields[] = {
        {0, InWindow(360, 600, 615, 375), 3, false, "Enter Whole Hours", 0, "First set, hours"},
        {1, InWindow(1080, 600, 615, 375), 3, false, "Enter Whole Minutes", 1,
         "First set, minutes"},
        {2, InWindow(1800, 600, 1455, 375), 8, false, "Enter Seconds", 2, "First set, seconds"},
        {9, {960, 1560, 615, 375}, 3, false, "Enter Another Set", 49, "Constant"},
        {3, InWindow(360, 1560, 615, 375), 3, false, "Enter Another Set", 7, "Second set, hours"},
        {4, InWindow(1080, 1560, 615, 375), 3, false, "Enter Another Set", 8,
         "Second set, minutes"},
        {5, InWindow(1800, 1560, 1455, 375), 8, false, "Enter Another Set", 9,
         "Second set, seconds"},
        {6, InWindow(360, 2760, 615, 375), 3, true, "Result Displayed Here", 11, "Result, hours"},
        {7, InWindow(1080, 2760, 615, 375), 3, true, "Result Displayed Here", 12,
         "Result, minutes"},
        {8, InWindow(1800, 2760, 1455, 375), 9, true, "Result Displayed Here", 13,
         "Result, seconds"},
    };
    // Creation order is stacking order, while row.index decides the name and the slot in display_.
    // Display(9) is therefore made fourth but still found at display_[9], and rows can be moved
    // for stacking without touching the handlers.
    for (const FieldRow& row : fields) {
        const QString toolTip = QString::fromLatin1(row.toolTip);
        QLineEdit* f =
            MakeField(this, QStringLiteral("Display(%1)").arg(row.index), row.place, field,
                      FieldSpec{row.maxLength, row.readOnly, true, toolTip, row.tab});
        SetSpokenName(f, QString::fromLatin1(row.spoken));
        display_[static_cast<std::size_t>(row.index)] = f;
    }

    struct ButtonRow {
        const char* name;
        const char* caption;
        Place place;
        QFont font;
        const char* toolTip;
        int tab;
        const char* spoken;
        // A pointer to the member that handles the click, so that one loop can connect all the
        // buttons; a new button needs only a row and a handler without parameters.
        void (CalculatorPanel::*handler)();
    };
    const ButtonRow buttons[] = {
        {"Command1", "+", InWindow(3600, 720, 615, 375), SansSerifFont(18), "Add", 3, "Add",
         &CalculatorPanel::Command1Click},
        {"Command2", "-", InWindow(3600, 1400, 615, 375), SansSerifFont(24), "Minus", 4, "Subtract",
         &CalculatorPanel::Command2Click},
        {"Command3", "X", InWindow(3600, 2080, 615, 375), SansSerifFont(9.75),
         "Multiply (With A Constant)", 5, "Multiply", &CalculatorPanel::Command3Click},
        {"Command4", "/", InWindow(3600, 2760, 615, 375), SansSerifFont(9.75),
         "Divide (By A Constant)", 6, "Divide", &CalculatorPanel::Command4Click},
        {"Command5", "=", InWindow(1080, 2160, 615, 375), SansSerifFont(13.5, {.bold = false}),
         "Calculate", 10, "Calculate", &CalculatorPanel::Command5Click},
        {"Command6", "Clear", InWindow(360, 3360, 1335, 375), SansSerifFont(8.25), "", 14, "Clear",
         &CalculatorPanel::Command6Click},
        {"Command7",
         "Pass Value",
         {1680, 3360, 1455, 375},
         SansSerifFont(8.25),
         "Send Result To The Top",
         15,
         "Pass value",
         &CalculatorPanel::Command7Click},
    };
    for (const ButtonRow& row : buttons) {
        const QString toolTip = QString::fromLatin1(row.toolTip);
        QPushButton* b =
            MakeButton(this, QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                       row.place, row.font, toolTip, row.tab);
        // Captions such as "/" say little when read aloud, so each button also gets a word as its
        // spoken name.
        SetSpokenName(b, QString::fromLatin1(row.spoken));
        connect(b, &QPushButton::clicked, this, row.handler);
    }

    label2_ = MakeLabel(this, QStringLiteral("Label2"), QString(), {1200, 1100, 495, 350},
                        SerifFont(15.75));
    // Needs label2_ to exist already. It gives the empty label its spoken name, "Operator: none",
    // before any operator is chosen.
    ShowSign(QString(), palette().color(QPalette::WindowText));

    label4_ = MakeLabel(this, QStringLiteral("Label4"), QStringLiteral("(Constant)"),
                        {1920, 1620, 1095, 255}, SansSerifFont(9.75));
    // Shown only while a constant is asked for, that is, after multiply or divide.
    label4_->hide();
}

// Sets colour, text and spoken name together, so that what is seen and what is read aloud agree.
// The text set here is also the operator that the next "=" uses.
void CalculatorPanel::ShowSign(const QString& sign, const QColor& colour) {
    QPalette p = label2_->palette();
    p.setColor(QPalette::WindowText, colour);
    label2_->setPalette(p);
    label2_->setText(sign);
    label2_->setAccessibleName(SpokenSign(sign));
}

// Prepares for adding or subtracting a second time. The second set is emptied even when going from
// "+" to "-", so values typed there must be entered again; the first set and the results stay.
void CalculatorPanel::ChooseAdditive(const QString& sign) {
    ShowSign(sign, palette().color(QPalette::ButtonText));
    display_[3]->show();
    display_[4]->show();
    display_[9]->hide();
    display_[3]->clear();
    display_[4]->clear();
    display_[4]->setMaxLength(3);
    display_[5]->clear();
    display_[5]->show();
    label4_->hide();
}

// Prepares for multiplying or dividing by one number: the constant field takes the place of the
// second set and starts empty, with a tooltip that fits the operator.
void CalculatorPanel::ChooseConstant(const QString& sign, const QString& toolTip) {
    ShowSign(sign, palette().color(QPalette::ButtonText));
    // Hidden, not emptied: "=" still checks the second set.
    display_[3]->hide();
    display_[4]->hide();
    display_[5]->hide();
    QLineEdit* constant = display_[9];
    constant->show();
    // Moved and widened for good: only ClearValues hides it again.
    PlaceWidget(constant, {725, 1560, 1075, 375});
    // The field now spans 725 to 1800, short of Label4 at 1920, and takes six characters instead
    // of the three it was made with.
    constant->setMaxLength(6);
    constant->clear();
    SetToolTip(constant, toolTip);
    label4_->show();
}

void CalculatorPanel::Command1Click() {
    ChooseAdditive(QStringLiteral("+"));
}

void CalculatorPanel::Command2Click() {
    ChooseAdditive(QStringLiteral("-"));
}

void CalculatorPanel::Command3Click() {
    ChooseConstant(QStringLiteral("x"), QStringLiteral("Enter A Value To Be Multiplied With"));
}

void CalculatorPanel::Command4Click() {
    ChooseConstant(QStringLiteral("/"), QStringLiteral("Enter A Value To Be Divided By"));
}

// Passes every input, the hidden ones too, and leaves it to Calculate to pick by the sign. The
// fields change only in the Result case, or in a Refusal that asks for clearing; otherwise an
// earlier result stays in view.
void CalculatorPanel::Command5Click() {
    const std::string separator = LocaleSeparator();
    const CalculationOutcome outcome =
        Calculate(ToStd(label2_->text()), FieldText(display_[0]), FieldText(display_[1]),
                  FieldText(display_[2]), FieldText(display_[3]), FieldText(display_[4]),
                  FieldText(display_[5]), FieldText(display_[9]), separator);
    switch (outcome.kind) {
        case CalculationOutcome::Kind::Result:
            // The result fields keep 3, 3 and 9 characters of the texts.
            WriteField(display_[6], outcome.hours);
            WriteField(display_[7], outcome.minutes);
            WriteField(display_[8], outcome.seconds);
            break;
        case CalculationOutcome::Kind::Refusal:
            // The rejected inputs stay in view until the box is closed.
            ShowWarning(window(), ToQt(outcome.message));
            // Not every refusal clears: without the flag the inputs, the sign and the visible
            // fields stay, so the user can correct one value.
            if (outcome.clears) ClearValues();
            break;
        case CalculationOutcome::Kind::OperatorRequest:
            // The red "?" becomes the label's text and so is the sign passed on by the next "=",
            // until an operator button or a clearing replaces it.
            ShowSign(QStringLiteral("?"), QColor(255, 0, 0));
            Beep();
            break;
        case CalculationOutcome::Kind::NoEffect:
            break;
    }
}

void CalculatorPanel::Command6Click() {
    ClearValues();
}

// Moves the result into the first set so that a further calculation can start from it. The
// operator goes as well and has to be chosen again.
void CalculatorPanel::Command7Click() {
    const std::string hours = FieldText(display_[6]);
    const std::string minutes = FieldText(display_[7]);
    const std::string seconds = FieldText(display_[8]);
    // This empties the result fields too, so their texts must have been copied before it and
    // written after it.
    ClearValues();
    // The top row keeps 3, 3 and 8 characters: a nine-character seconds
    // text loses its last one.
    WriteField(display_[0], hours);
    WriteField(display_[1], minutes);
    WriteField(display_[2], seconds);
}

// Empties all inputs and results, drops the operator and brings back the second set in place of
// the constant. Command7Click and a clearing refusal rely on it as much as the Clear button does.
void CalculatorPanel::ClearValues() {
    for (QLineEdit* f : display_) f->clear();
    // The sign goes; its colour stays as it was.
    label2_->setText(QString());
    // ShowSign is not used here because it would need a colour, so the spoken name has to be
    // brought in step by hand.
    label2_->setAccessibleName(SpokenSign(QString()));
    display_[3]->show();
    display_[4]->show();
    display_[5]->show();
    display_[9]->hide();
    display_[4]->setMaxLength(3);
    SetToolTip(display_[4], kAnotherSet);
    label4_->hide();
}

}  // namespace tempovex
