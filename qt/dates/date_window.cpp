#include "qt/dates/date_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <variant>

#include "qt/common/controls.h"
#include "qt/common/field_text.h"
#include "qt/common/fonts.h"
#include "qt/common/message_box.h"
#include "core/common/numbers.h"
#include "qt/common/twips.h"
#include "qt/common/window_lifecycle.h"
#include "qt/dates/information_window.h"

namespace tempovex {

namespace {

constexpr int kClientWidth = 8775;
constexpr int kClientHeight = 3975;
constexpr int kStartRange = 1980;
constexpr int kResetRange = 1583;
constexpr int kYearLength = 4;

// Positions in the keyboard focus order.
enum Tab : int {
    kTabDay,
    kTabMonth,
    kTabYear,
    kTabAnalyze,
    kTabDisplayCalendar,
    kTabReset,
    kTabClear,
    kTabRange,
    kTabOutput,
    kTabFirstCell,
    kTabMonthLabel = kTabFirstCell + static_cast<int>(kGridCells),
    kTabYearLabel,
    kTabMinimum,
    kTabLight1,
    kTabLight2,
};

const QColor kLightOn(0, 255, 0);

// A field that shows its text and lets it be selected and copied, not edited.
FieldSpec ReadOnly(int tab, const QString& toolTip = {}) {
    FieldSpec spec;
    spec.readOnly = true;
    spec.toolTip = toolTip;
    spec.tab = tab;
    return spec;
}

QFont DefaultFont() {
    return SansSerifFont(8.25, {.bold = false});
}
QFont BoldSans() {
    return SansSerifFont(8.25);
}
QFont SerifBoldItalic(double points) {
    return SerifFont(points, {.bold = true, .italic = true});
}

QComboBox* MakeList(QWidget* parent, const QString& name, Place place, const QString& toolTip,
                    int tab) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setFont(DefaultFont());
    list->setEditable(false);
    list->setToolTip(toolTip);
    PlaceWidget(list, place);
    SetTabIndex(list, tab);
    return list;
}

QFrame* MakeLight(QWidget* parent, const QString& name, Place place, int tab) {
    auto* light = new QFrame(parent);
    light->setObjectName(name);
    light->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    light->setLineWidth(1);
    light->setAutoFillBackground(true);
    // Reachable with Tab so that a screen reader can speak its state.
    light->setFocusPolicy(Qt::TabFocus);
    PlaceWidget(light, place);
    SetTabIndex(light, tab);
    return light;
}

QString CellName(std::size_t k) {
    return QStringLiteral("Calendar, week %1, %2")
        .arg(k / 7 + 1)
        .arg(ToQt(std::string(kDayNames[k % 7])));
}

}  // namespace

Date::Date(QWidget* centreOver)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Date"));
    setWindowTitle(QStringLiteral("Date Analysis"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("DateClient"));
    setCentralWidget(client);
    BuildControls(client);
    ChainTabOrder(this);
    BuildMenus();
    setFixedSize(Twips(kClientWidth), Twips(kClientHeight) + menuBar()->sizeHint().height());

    Load();
    PlaceOver(centreOver);
}

void Date::BuildControls(QWidget* client) {
    QGroupBox* frame =
        MakeFrame(client, QStringLiteral("Frame1"), QStringLiteral("Date Analysis Engine"),
                  {120, 120, 4935, 3735}, DefaultFont());

    minimum_ =
        MakeField(frame, QStringLiteral("Minimum"), {1680, 352, 550, 285}, BoldSans(),
                  ReadOnly(kTabMinimum, QStringLiteral("Only Theoretical Analysis Before 1583")));
    SetSpokenName(minimum_, QStringLiteral("Lowest accepted year"));
    MakeLabel(frame, QStringLiteral("AD1"), QStringLiteral("AD"), {2280, 375, 375, 255},
              SerifBoldItalic(9.75));
    // A little wider than its place in the layout: the serif substitute's
    // "TO" runs two pixels past 255 twips and would lose the right of its O.
    MakeLabel(frame, QStringLiteral("To"), QStringLiteral("TO"), {2880, 380, 315, 255},
              SerifFont(9.75));
    MakeLabel(frame, QStringLiteral("ThreeThousand"), QStringLiteral("3000 "),
              {3480, 375, 495, 255}, SerifFont(9.75));
    MakeLabel(frame, QStringLiteral("AD2"), QStringLiteral("AD"), {3960, 375, 375, 255},
              SerifBoldItalic(9.75));

    range_ = new QScrollBar(Qt::Horizontal, frame);
    range_->setObjectName(QStringLiteral("Range"));
    range_->setRange(kLowestRange, kHighestRange);
    range_->setSingleStep(1);
    range_->setPageStep(50);
    range_->setValue(kStartRange);
    // A dragged thumb changes the position once, when it is released.
    range_->setTracking(false);
    range_->setFocusPolicy(Qt::StrongFocus);
    range_->installEventFilter(this);
    PlaceWidget(range_, {1920, 720, 1935, 255});
    SetTabIndex(range_, kTabRange);
    SetSpokenName(range_, QStringLiteral("Range, lowest accepted year"));
    connect(range_, &QScrollBar::valueChanged, this, &Date::RangeChange);
    MakeLabel(frame, QStringLiteral("RangeLabel"), QStringLiteral("Range"), {3960, 750, 735, 255},
              BoldSans());

    QLabel* dayCaption = MakeLabel(frame, QStringLiteral("Label2"), QStringLiteral("Day"),
                                   {285, 480, 615, 255}, SerifBoldItalic(9.75));
    day_ = MakeList(frame, QStringLiteral("Day"), {240, 840, 1215, 315},
                    QStringLiteral("Any Value Between 1 & 31"), kTabDay);
    SetSpokenName(day_, QStringLiteral("Day"));
    // On Linux a screen reader names a list by the label that stands for
    // it and speaks the list's own name as its selected entry.
    dayCaption->setBuddy(day_);
    QLabel* monthCaption = MakeLabel(frame, QStringLiteral("Label3"), QStringLiteral("Month"),
                                     {240, 1320, 615, 255}, SerifBoldItalic(9.75));
    month_ = MakeList(frame, QStringLiteral("Month"), {240, 1680, 1215, 315},
                      QStringLiteral("Months January To December"), kTabMonth);
    SetSpokenName(month_, QStringLiteral("Month"));
    monthCaption->setBuddy(month_);
    MakeLabel(frame, QStringLiteral("Label4"), QStringLiteral("Year"), {285, 2160, 615, 255},
              SerifBoldItalic(9.75));
    year_ = MakeField(frame, QStringLiteral("Year"), {240, 2520, 975, 285}, DefaultFont(),
                      {.maxLength = kYearLength,
                       .toolTip = QStringLiteral("A 4 Digit Integer Value"),
                       .tab = kTabYear});
    SetSpokenName(year_, QStringLiteral("Year"));

    analyze_ = MakeButton(frame, QStringLiteral("Analyze"), QStringLiteral("Analyze"),
                          {1920, 1560, 1095, 495}, DefaultFont(),
                          QStringLiteral("Find The Day Of Date"), kTabAnalyze);
    analyze_->setDefault(true);
    SetSpokenName(analyze_, QStringLiteral("Analyze"));
    connect(analyze_, &QPushButton::clicked, this, &Date::AnalyzeClick);

    MakeLabel(frame, QStringLiteral("Label1"), QStringLiteral("Day Of The Week"),
              {3280, 1320, 1455, 255}, SerifBoldItalic(9.75));
    output_ = MakeField(frame, QStringLiteral("Output"), {3480, 1680, 1095, 285}, BoldSans(),
                        ReadOnly(kTabOutput, QStringLiteral("The Analysis Result")));
    SetSpokenName(output_, QStringLiteral("Day of the week"));

    displayCalendar_ =
        MakeCheckBox(frame, QStringLiteral("DisplayCalendar"), QStringLiteral("Display Calendar"),
                     {1680, 2520, 1815, 255}, BoldSans(), kTabDisplayCalendar);
    SetSpokenName(displayCalendar_, QStringLiteral("Display calendar"));

    light1_ = MakeLight(frame, QStringLiteral("Light1"), {3600, 2920, 135, 135}, kTabLight1);
    MakeLabel(frame, QStringLiteral("Theory"), QStringLiteral("Theoretical"),
              {3820, 2880, 855, 255}, SerifBoldItalic(9),
              QStringLiteral("Results Are Theoretical"));
    light2_ = MakeLight(frame, QStringLiteral("Light2"), {3600, 3290, 135, 135}, kTabLight2);
    MakeLabel(frame, QStringLiteral("Fact"), QStringLiteral("Factual"), {3820, 3240, 855, 255},
              SerifBoldItalic(9), QStringLiteral("Results Are Factual"));
    light1_->setAccessibleDescription(QStringLiteral("Results Are Theoretical"));
    light2_->setAccessibleDescription(QStringLiteral("Results Are Factual"));

    auto* reset =
        MakeButton(frame, QStringLiteral("Reset"), QStringLiteral("Reset"), {1680, 3120, 735, 375},
                   DefaultFont(), QStringLiteral("Reset All Values To Default"), kTabReset);
    SetSpokenName(reset, QStringLiteral("Reset"));
    connect(reset, &QPushButton::clicked, this, &Date::ResetClick);
    auto* clear =
        MakeButton(frame, QStringLiteral("Clear"), QStringLiteral("Clear"), {2520, 3120, 735, 375},
                   DefaultFont(), QStringLiteral("Clear The Values"), kTabClear);
    SetSpokenName(clear, QStringLiteral("Clear"));
    connect(clear, &QPushButton::clicked, this, &Date::ClearClick);

    monthLabel_ = MakeField(client, QStringLiteral("MonthLabel"), {6000, 240, 1035, 330},
                            SerifBoldItalic(9.75), ReadOnly(kTabMonthLabel));
    SetSpokenName(monthLabel_, QStringLiteral("Calendar month"));
    yearLabel_ = MakeField(client, QStringLiteral("YearLabel"), {7080, 240, 615, 330},
                           SerifBoldItalic(9.75), ReadOnly(kTabYearLabel));
    SetSpokenName(yearLabel_, QStringLiteral("Calendar year"));

    struct Heading {
        const char* name;
        const char* caption;
        int left;
        int width;
    };
    static constexpr std::array<Heading, 7> kHeadings = {{{"Label5", "SU", 5320, 360},
                                                          {"Label6", "MO", 5770, 375},
                                                          {"Label7", "TU", 6290, 255},
                                                          {"Label8", "WE", 6750, 375},
                                                          {"Label9", "TH", 7245, 255},
                                                          {"Label10", "FR", 7725, 255},
                                                          {"Label11", "SA", 8200, 255}}};
    for (const Heading& h : kHeadings) {
        MakeLabel(client, QString::fromLatin1(h.name), QString::fromLatin1(h.caption),
                  {h.left, 720, h.width, 255}, SerifFont(8.25));
    }

    for (std::size_t k = 0; k < kGridCells; ++k) {
        const int column = static_cast<int>(k % 7);
        const int row = static_cast<int>(k / 7);
        display_[k] = MakeField(client, QStringLiteral("Display(%1)").arg(k),
                                {5280 + 480 * column, 1080 + 480 * row, 320, 285}, BoldSans(),
                                ReadOnly(kTabFirstCell + static_cast<int>(k)));
        SetSpokenName(display_[k], CellName(k));
    }
}

void Date::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("DateMenu"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    QAction* info = help->addAction(QStringLiteral("&Information"));
    info->setObjectName(QStringLiteral("mnuInfoItem"));
    connect(info, &QAction::triggered, this, &Date::mnuInfoItemClick);
}

void Date::Load() {
    for (std::string_view entry : kDayEntries) day_->addItem(ToQt(std::string(entry)));
    for (std::string_view entry : kMonthEntries) month_->addItem(ToQt(std::string(entry)));
    day_->setCurrentIndex(0);
    month_->setCurrentIndex(0);
    displayCalendar_->setChecked(true);
    minimum_->setText(ToQt(IntegerText(range_->value())));
    OffLights();
}

void Date::PlaceOver(const QWidget* centreOver) {
    const QScreen* screen = centreOver ? centreOver->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    QRect place(QPoint(0, 0), frameGeometry().size());
    place.moveCenter(centreOver ? centreOver->frameGeometry().center() : available.center());
    // Kept whole on the screen when the main window stands near an edge.
    place.moveLeft(
        std::max(available.left(), std::min(place.left(), available.right() - place.width())));
    place.moveTop(
        std::max(available.top(), std::min(place.top(), available.bottom() - place.height())));
    move(place.topLeft());
}

void Date::EraseDisplay() {
    for (QLineEdit* cell : display_) cell->clear();
    monthLabel_->clear();
    yearLabel_->clear();
}

void Date::ClearValues() {
    year_->clear();
    output_->clear();
    OffLights();
}

void Date::OffLights() {
    SetLight(light1_, false);
    SetLight(light2_, false);
}

void Date::SetLight(QFrame* light, bool on) {
    QPalette palette = light->palette();
    palette.setColor(QPalette::Window, on ? kLightOn : this->palette().color(QPalette::Button));
    light->setPalette(palette);
    const QString name =
        light == light1_ ? QStringLiteral("Theoretical") : QStringLiteral("Factual");
    light->setAccessibleName(name + (on ? QStringLiteral(": on") : QStringLiteral(": off")));
}

void Date::AnalyzeClick() {
    EraseDisplay();
    const std::string dayText = ToStd(day_->currentText());
    const std::string monthText = ToStd(month_->currentText());
    const std::string yearText = FieldText(year_);
    const std::string separator = LocaleSeparator();
    const DateOutcome outcome = AnalyzeDate({.day = dayText,
                                             .month = monthText,
                                             .year = yearText,
                                             .range = range_->value(),
                                             .calendar = displayCalendar_->isChecked(),
                                             .decimalSeparator = separator});
    if (const auto* refusal = std::get_if<DateRefusal>(&outcome)) {
        ApplyRefusal(*refusal);
    } else if (const auto* answer = std::get_if<DateAnswer>(&outcome)) {
        ApplyAnswer(*answer);
    }
}

void Date::ApplyRefusal(const DateRefusal& refusal) {
    ShowWarning(this, ToQt(refusal.message), ToQt(refusal.title));
    if (refusal.firstDay) day_->setCurrentIndex(0);
    if (refusal.firstMonth) month_->setCurrentIndex(0);
    if (refusal.clearYear) {
        ClearValues();
    } else {
        output_->clear();
        OffLights();
    }
}

void Date::ApplyAnswer(const DateAnswer& answer) {
    WriteField(output_, answer.dayName);
    if (answer.light == DateLight::Theoretical) {
        SetLight(light1_, true);
        SetLight(light2_, false);
    } else {
        SetLight(light2_, true);
        SetLight(light1_, false);
    }
    if (!answer.grid) return;
    for (std::size_t k = 0; k < kGridCells; ++k) {
        if (!answer.grid->cells[k].empty())
            WriteField(display_[k], std::string(answer.grid->cells[k]));
    }
    WriteField(monthLabel_, answer.grid->monthLabel);
    WriteField(yearLabel_, answer.grid->yearLabel);
}

void Date::ClearClick() {
    EraseDisplay();
    ClearValues();
    OffLights();
}

void Date::ResetClick() {
    EraseDisplay();
    day_->setCurrentIndex(0);
    month_->setCurrentIndex(0);
    // Moving the bar runs RangeChange at once when the position changes.
    range_->setValue(kResetRange);
    displayCalendar_->setChecked(true);
    ClearValues();
    OffLights();
}

void Date::RangeChange(int position) {
    minimum_->setText(ToQt(IntegerText(position)));
}

void Date::mnuInfoItemClick() {
    OpenWindow(information_);
}

void Date::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused ? focused : analyze_)->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool Date::eventFilter(QObject* watched, QEvent* event) {
    // Qt's scroll bar steps its horizontal arrow keys the way a vertical bar
    // steps Up and Down, so Right would lower the year; here Right raises it.
    if (watched == range_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            const bool up = (key->key() == Qt::Key_Right) != range_->isRightToLeft();
            range_->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                     : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tempovex
