#include "qt/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QVariant>

#include "qt/app/about_window.h"
#include "qt/calculator/calculator_panel.h"
#include "qt/common/controls.h"
#include "qt/common/twips.h"
#include "qt/common/window_lifecycle.h"
#include "qt/dates/date_window.h"
#include "qt/fractions/fraction_converter.h"
#include "qt/fractions/fraction_creator.h"
#include "qt/stdmil/stdmil_window.h"

namespace tempovex {

namespace {
constexpr int kClientWidth = 9795;
constexpr int kClientHeight = 3975;
constexpr int kNarrowOuterWidth = 4680;
constexpr int kWideOuterWidth = 9880;
}  // namespace

Main::Main(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Tempovex v2"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("MainClient"));
    setCentralWidget(client);

    calculator_ = new CalculatorPanel(client);
    PlaceWidget(calculator_, {120, 0, 4365, 3855});
    converter_ = new FractionConverter(client);
    PlaceWidget(converter_, {4680, 0, 2415, 3855});
    creator_ = new FractionCreator(client);
    PlaceWidget(creator_, {7290, 0, 2415, 3855});
    ChainTabOrder(this);

    BuildMenus();

    setFixedSize(Twips(kClientWidth), Twips(kClientHeight) + menuBar()->sizeHint().height());

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void Main::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (iconPending_) {
        iconPending_ = false;
        // The program's icon is drawn from SVG, whose plugin takes a good
        // part of the start-up time; it is loaded once the window has first
        // been painted, for every window of the program at once.
        QMetaObject::invokeMethod(
            this,
            [] {
                // Hands the finished picture to the window system first.
                QGuiApplication::sync();
                QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tempovex.svg")));
            },
            Qt::QueuedConnection);
    }
}

void Main::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));

    auto addMenu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = addMenu("mnuFile", QStringLiteral("&File"));
    addItem(file, "mnuExitItem", QStringLiteral("&Exit"), &Main::mnuExitItemClick);

    QMenu* options = addMenu("mnuOptions", QStringLiteral("&Options"));
    addItem(options, "StdMilItem", QStringLiteral("&Standard\\Military Time Converter"),
            &Main::StdMilItemClick);
    addItem(options, "DAEItem", QStringLiteral("&Date Analysis Engine"), &Main::DAEItemClick);
    hfcItem_ =
        addItem(options, "HFCItem", QStringLiteral("&Hide Fraction Section"), &Main::HFCItemClick);
    hfcItem_->setCheckable(true);
    // The check mark is the handler's to set, not the menu's.
    hfcItem_->setChecked(false);

    QMenu* help = addMenu("mnuHelp", QStringLiteral("&Help"));
    addItem(help, "mnuAboutItem", QStringLiteral("&About"), &Main::mnuAboutItemClick);
}

void Main::mnuExitItemClick() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void Main::StdMilItemClick() {
    OpenWindow(stdMil_);
}

void Main::DAEItemClick() {
    OpenWindow(date_, static_cast<QWidget*>(this));
}

void Main::mnuAboutItemClick() {
    OpenWindow(about_);
}

void Main::HFCItemClick() {
    // QAction has already flipped its check mark; the new state says what to do.
    const bool hide = hfcItem_->isChecked();
    SetOuterWidth(hide ? kNarrowOuterWidth : kWideOuterWidth);
    // Typing must not go on into a field that has just left the window.
    const QWidget* focus = QApplication::focusWidget();
    if (hide && focus && (converter_->isAncestorOf(focus) || creator_->isAncestorOf(focus))) {
        calculator_->findChild<QWidget*>(QStringLiteral("Display(0)"))
            ->setFocus(Qt::OtherFocusReason);
    }
    // The 17 controls of the fraction section leave the tab order but stay
    // enabled and keep their contents.
    for (QWidget* frame : {static_cast<QWidget*>(converter_), static_cast<QWidget*>(creator_)}) {
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            if (!w->property("tabIndex").isValid()) continue;
            w->setFocusPolicy(hide ? Qt::ClickFocus : Qt::StrongFocus);
        }
    }
}

void Main::SetOuterWidth(int twips) {
    const int frameExtra = frameGeometry().width() - geometry().width();
    const int height = this->height();
    setFixedSize(Twips(twips) - frameExtra, height);
}

}  // namespace tempovex
