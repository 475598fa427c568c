#include "qt/common/form_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <memory>

#include "qt/common/link_label.h"
#include "qt/common/twips.h"

namespace tempovex {

namespace {

Qt::WindowFlags FlagsOf(WindowKind kind) {
    // A fixed border: no maximise button, no resizing.
    const Qt::WindowFlags fixed = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    // A tool window has no task-bar entry and no minimise button.
    if (kind == WindowKind::Tool) return Qt::Tool | fixed;
    return Qt::Window | Qt::WindowMinimizeButtonHint | fixed;
}

// A calendar leaf with a red heading band and a grid of days, drawn so that
// it needs no file (the Windows build has the same leaf as an icon file).
QIcon CalendarLeafIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const qreal unit = size / 16.0;
        const QRectF leaf(unit, unit, 14 * unit, 14 * unit);
        painter.setPen(QPen(Qt::black, unit));
        painter.setBrush(Qt::white);
        painter.drawRect(leaf);
        painter.fillRect(QRectF(leaf.left(), leaf.top(), leaf.width(), 4 * unit), Qt::red);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                painter.drawRect(QRectF((2.5 + 3 * column) * unit, (7 + 2.5 * row) * unit,
                                        1.5 * unit, 1.5 * unit));
            }
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

FormWindow::FormWindow(const Form& form, QWidget* centreOver)
    : QMainWindow(nullptr, FlagsOf(form.kind)), form_(form), view_(this, built_) {
    setObjectName(ToQt(form.name));
    setWindowTitle(ToQt(form.caption));
    // The program's own icon is the application's; a window with another
    // has it here.
    if (form.icon == WindowIcon::CalendarLeaf) setWindowIcon(CalendarLeafIcon());
    // A tool window would not keep the program running on its own once Main
    // is closed; every window of the program does.
    setAttribute(Qt::WA_QuitOnClose, true);

    auto* client = new QWidget(this);
    client->setObjectName(ToQt(form.name) + QStringLiteral("Client"));
    setCentralWidget(client);
    BuildControls(form, client, built_);

    int menuHeight = 0;
    if (!form.menus.empty()) {
        menuBar()->setObjectName(ToQt(form.name) + QStringLiteral("Menu"));
        BuildMenus(form, menuBar(), built_);
        menuHeight = menuBar()->sizeHint().height();
    }
    setFixedSize(Twips(form.clientWidth), Twips(form.clientHeight) + menuHeight);

    if (!form.defaultButton.empty()) {
        if (auto* button = qobject_cast<QPushButton*>(Control(form.defaultButton))) {
            button->setDefault(true);
        }
    }
    for (const auto& [name, widget] : built_.controls) {
        if (qobject_cast<QScrollBar*>(widget)) widget->installEventFilter(this);
    }
    if (!form.firstFocus.empty()) {
        if (QWidget* first = Control(form.firstFocus)) first->setFocus();
    }
    // The native window is made first, so that the frame the window system
    // adds is known when the window is placed.
    winId();
    PlaceOnScreen(centreOver);
}

void FormWindow::Attach(Presenter& presenter) {
    presenter_ = &presenter;
    for (const auto& [name, widget] : built_.controls) {
        const std::string control = name;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            connect(button, &QPushButton::clicked, this,
                    [this, control] { presenter_->Click(control); });
        } else if (auto* link = dynamic_cast<LinkLabel*>(widget)) {
            link->OnOpen([this, control] { presenter_->Click(control); });
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            connect(bar, &QScrollBar::valueChanged, this,
                    [this, control] { presenter_->Change(control); });
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            // A paste goes by the presenter first, from the keyboard and
            // from the context menu alike.
            field->installEventFilter(this);
        }
        const tempovex::Control* spec = built_.specs.at(name);
        if (qobject_cast<QLineEdit*>(widget) || !spec->contextMenu.empty()) {
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(widget, &QWidget::customContextMenuRequested, this,
                    [this, control, widget](const QPoint& at) {
                        ShowContextMenu(control, widget, at);
                    });
        }
    }
    for (const KeyBinding& binding : form_.keys) {
        auto* shortcut = new QShortcut(QKeySequence(ToQt(binding.keys)), this);
        const std::string control(binding.control);
        connect(shortcut, &QShortcut::activated, this,
                [this, control] { presenter_->Click(control); });
    }
    for (const auto& [name, action] : built_.entries) {
        const std::string entry = name;
        connect(action, &QAction::triggered, this, [this, entry, action](bool checked) {
            // A checkable entry's mark is its handler's to set: Qt has
            // already flipped it, so it is put back first.
            if (action->isCheckable()) action->setChecked(!checked);
            presenter_->Click(entry);
        });
    }
    presenter.Load();
}

void FormWindow::PasteInto(const std::string& control, QLineEdit* field) {
    const QString text = QGuiApplication::clipboard()->text();
    if (!presenter_ || !presenter_->Paste(control, text.toStdString())) field->paste();
}

void FormWindow::ShowContextMenu(const std::string& control, QWidget* widget, const QPoint& at) {
    auto* field = qobject_cast<QLineEdit*>(widget);
    std::unique_ptr<QMenu> menu(field ? field->createStandardContextMenu() : new QMenu(widget));
    if (field) {
        // The toolkit's Paste entry: named so from Qt 6.5 on, and known by
        // its shortcut before.
        const QString pasteKeys =
            QLatin1Char('\t') +
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste") &&
                !action->text().endsWith(pasteKeys)) {
                continue;
            }
            action->disconnect();
            connect(action, &QAction::triggered, this,
                    [this, control, field] { PasteInto(control, field); });
        }
    }
    const tempovex::Control* spec = built_.specs.at(control);
    if (!spec->contextMenu.empty() && !menu->isEmpty()) menu->addSeparator();
    for (const ContextEntry& entry : spec->contextMenu) {
        QAction* action = menu->addAction(ToQt(entry.caption));
        action->setObjectName(ToQt(entry.name));
        const std::string name(entry.name);
        connect(action, &QAction::triggered, this, [this, name] { presenter_->Click(name); });
    }
    menu->exec(widget->mapToGlobal(at));
}

void FormWindow::PlaceOnScreen(const QWidget* centreOver) {
    if (form_.placement != Placement::CentreOwner) centreOver = nullptr;
    const QScreen* screen = centreOver ? centreOver->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    QRect place(QPoint(0, 0), frameGeometry().size());
    place.moveCenter(centreOver ? centreOver->frameGeometry().center() : available.center());
    if (centreOver) {
        // Kept whole on the screen when the owner stands near an edge.
        place.moveLeft(
            std::max(available.left(), std::min(place.left(), available.right() - place.width())));
        place.moveTop(
            std::max(available.top(), std::min(place.top(), available.bottom() - place.height())));
    }
    move(place.topLeft());
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        // Enter presses the focused button in every window, as on the
        // desktop the program comes from; elsewhere the default button,
        // where the window has one.
        auto* target = qobject_cast<QPushButton*>(focusWidget());
        if (!target && !form_.defaultButton.empty()) {
            target = qobject_cast<QPushButton*>(Control(form_.defaultButton));
        }
        if (target && target->isEnabled()) {
            target->click();
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        !form_.cancelButton.empty()) {
        if (auto* cancel = qobject_cast<QPushButton*>(Control(form_.cancelButton))) {
            cancel->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (auto* field = qobject_cast<QLineEdit*>(watched);
        field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        PasteInto(field->objectName().toStdString(), field);
        return true;
    }
    // Qt's scroll bar steps its horizontal arrow keys the way a vertical bar
    // steps Up and Down, so Right would lower the value; here Right raises it.
    if (auto* bar = qobject_cast<QScrollBar*>(watched); bar && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            const bool up = (key->key() == Qt::Key_Right) != bar->isRightToLeft();
            bar->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                  : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tempovex
