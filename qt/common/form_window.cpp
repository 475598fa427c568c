#include "qt/common/form_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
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
#include <utility>

#include "qt/common/link_label.h"
#include "qt/common/twips.h"
#include "qt/common/window_place.h"

namespace tempovex {

namespace {

Qt::WindowFlags FlagsOf(const Form& form) {
    const Qt::WindowFlags common =
        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A fixed border: no maximise button, no resizing.
    const Qt::WindowFlags border =
        form.resizable ? Qt::WindowMaximizeButtonHint : Qt::MSWindowsFixedSizeDialogHint;
    // A tool window has no task-bar entry and no minimise button.
    if (form.kind == WindowKind::Tool) return Qt::Tool | common | border;
    return Qt::Window | Qt::WindowMinimizeButtonHint | common | border;
}

// The screen that shows most of the window: the one under its middle.
const QScreen* ScreenOf(const QWidget* window) {
    if (const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center()))
        return screen;
    return window->screen();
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

FormWindow::FormWindow(const Form& form, QWidget* owner, Hooks hooks)
    : QMainWindow(nullptr, FlagsOf(form)),
      form_(form),
      view_(this, built_),
      hooks_(std::move(hooks)) {
    setObjectName(ToQt(form.name));
    setWindowTitle(ToQt(Shown(form.caption)));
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
    const QSize smallest(Twips(form.clientWidth), Twips(form.clientHeight) + menuHeight);
    if (form.resizable) {
        setMinimumSize(smallest);
        resize(smallest);
        client->installEventFilter(this);
    } else {
        setFixedSize(smallest);
    }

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
    if (!form.remembersPlace || !PlaceAsKept(owner)) PlaceOnScreen(owner);
}

FormWindow::~FormWindow() = default;

void FormWindow::Attach(std::unique_ptr<Presenter> presenter) {
    ownPresenter_ = std::move(presenter);
    Attach(*ownPresenter_);
}

void FormWindow::Hand(const std::function<void()>& event) {
    if (hooks_.acting) hooks_.acting(true);
    event();
    if (hooks_.acting) hooks_.acting(false);
}

void FormWindow::Attach(Presenter& presenter) {
    presenter_ = &presenter;
    for (const auto& [name, widget] : built_.controls) {
        const std::string control = name;
        // Buttons, options and check boxes alike: a click is the user's
        // choice, as the Win32 build hands it on.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, control] { Hand([&] { presenter_->Click(control); }); });
        } else if (auto* link = dynamic_cast<LinkLabel*>(widget)) {
            link->OnOpen([this, control] { Hand([&] { presenter_->Click(control); }); });
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            connect(bar, &QScrollBar::valueChanged, this,
                    [this, control] { Hand([&] { presenter_->Change(control); }); });
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            // A paste goes by the presenter first, from the keyboard and
            // from the context menu alike.
            field->installEventFilter(this);
        }
        const tempovex::Control* spec = built_.specs.at(name);
        // A double click or Enter on a row.
        if (auto* list = qobject_cast<QAbstractItemView*>(widget);
            list && !spec->activate.empty()) {
            const std::string entry(spec->activate);
            connect(list, &QAbstractItemView::activated, this,
                    [this, entry] { Hand([&] { presenter_->Click(entry); }); });
        }
        if (qobject_cast<QLineEdit*>(widget) || !spec->contextMenu.empty()) {
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(widget, &QWidget::customContextMenuRequested, this,
                    [this, control, widget](const QPoint& at) {
                        ShowContextMenu(control, widget, at);
                    });
        }
    }
    for (const KeyBinding& binding : form_.keys) {
        // A binding of one field is its own key (FieldKey), not the window's.
        if (!binding.focus.empty()) continue;
        auto* shortcut = new QShortcut(QKeySequence(ToQt(binding.keys)), this);
        const std::string control(binding.control);
        connect(shortcut, &QShortcut::activated, this,
                [this, control] { Hand([&] { presenter_->Click(control); }); });
    }
    for (const auto& [name, action] : built_.entries) {
        const std::string entry = name;
        connect(action, &QAction::triggered, this, [this, entry, action](bool checked) {
            // A checkable entry's mark is its handler's to set: Qt has
            // already flipped it, so it is put back first.
            if (action->isCheckable()) action->setChecked(!checked);
            Hand([&] { presenter_->Click(entry); });
        });
    }
    presenter.Load();
}

void FormWindow::PasteInto(const std::string& control, QLineEdit* field) {
    const QString text = QGuiApplication::clipboard()->text();
    bool taken = false;
    if (presenter_) Hand([&] { taken = presenter_->Paste(control, text.toStdString()); });
    if (!taken) field->paste();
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
        QAction* action = menu->addAction(ToQt(Shown(entry.caption)));
        action->setObjectName(ToQt(entry.name));
        const std::string name(entry.name);
        connect(action, &QAction::triggered, this,
                [this, name] { Hand([&] { presenter_->Click(name); }); });
    }
    // A list reports the place in its viewport, inside its frame.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    menu->exec((area ? area->viewport() : widget)->mapToGlobal(at));
}

QMargins FormWindow::FrameMargins(const QWidget* owner) const {
    const QMargins own(geometry().left() - frameGeometry().left(),
                       geometry().top() - frameGeometry().top(),
                       frameGeometry().right() - geometry().right(),
                       frameGeometry().bottom() - geometry().bottom());
    if (!own.isNull() || !owner) return own;
    // The same window system frames the owner alike.
    return QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                    owner->geometry().top() - owner->frameGeometry().top(),
                    owner->frameGeometry().right() - owner->geometry().right(),
                    owner->frameGeometry().bottom() - owner->geometry().bottom());
}

void FormWindow::PlaceOnScreen(const QWidget* owner) {
    if (form_.placement == Placement::CentreScreen) owner = nullptr;
    const QScreen* screen = owner ? ScreenOf(owner) : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameMargins(owner);
    const QSize size = (QRect(QPoint(0, 0), this->size()) + frame).size();
    if (!owner) {
        QRect place(QPoint(0, 0), size);
        place.moveCenter(available.center());
        move(place.topLeft());
        return;
    }
    const QRect opener = owner->frameGeometry();
    const QRect place = form_.placement == Placement::BesideOwner
                            ? PlaceBeside(opener, size, available)
                            : PlaceOver(opener, size);
    // Kept whole on the screen, title bar included, when the owner stands
    // near an edge.
    move(KeptWhole(place, available).topLeft());
}

bool FormWindow::PlaceAsKept(const QWidget* owner) {
    const std::optional<KeptPlace> kept = ReadKeptPlace(form_.name);
    if (!kept) return false;
    const QMargins frame = FrameMargins(owner);
    // The place is on a screen where its title bar is, even in part: there
    // the user can take hold of it. It goes to the screen that shows the
    // most of the title bar.
    const QRect title(kept->frameTopLeft, QSize(frame.left() + kept->size.width() + frame.right(),
                                                std::max(frame.top(), 1)));
    const QScreen* screen = nullptr;
    int most = 0;
    for (const QScreen* candidate : QGuiApplication::screens()) {
        const int shown = (candidate->geometry() & title).width();
        if (shown > most) {
            most = shown;
            screen = candidate;
        }
    }
    if (!screen) return false;
    const QRect available = screen->availableGeometry();
    // A screen smaller than it was takes the window whole, down to the
    // form's size.
    const QSize room = available.size().shrunkBy(frame);
    resize(kept->size.boundedTo(room).expandedTo(minimumSize()));
    const QRect place(kept->frameTopLeft, (QRect(QPoint(0, 0), size()) + frame).size());
    move(KeptWhole(place, available).topLeft());
    if (kept->maximized) setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && form_.remembersPlace && isVisible()) {
        const bool maximized = isMaximized();
        // A maximised window keeps the place it comes back to.
        const QRect normal = maximized ? normalGeometry() : geometry();
        const QMargins frame(geometry().left() - frameGeometry().left(),
                             geometry().top() - frameGeometry().top(), 0, 0);
        WriteKeptPlace(form_.name, {normal.topLeft() - QPoint(frame.left(), frame.top()),
                                    normal.size(), maximized});
    }
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (hooks_.painted) std::exchange(hooks_.painted, nullptr)();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        // The form says what Enter presses from where the focus is.
        const QWidget* focus = focusWidget();
        const std::string focused = focus ? focus->objectName().toStdString() : std::string();
        const std::string_view name = EnterTarget(form_, focused);
        QWidget* target = name.empty() ? nullptr : Control(name);
        if (target && target->isEnabled() && target->isVisibleTo(this)) {
            if (auto* button = qobject_cast<QAbstractButton*>(target)) {
                button->click();
            } else if (auto* link = dynamic_cast<LinkLabel*>(target)) {
                link->Open();
            }
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (!form_.cancelButton.empty()) {
            if (auto* cancel = qobject_cast<QPushButton*>(Control(form_.cancelButton))) {
                cancel->click();
                event->accept();
                return;
            }
        } else if (form_.escapeCloses) {
            event->accept();
            close();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

bool FormWindow::FieldKey(const std::string& field, const QKeyEvent& key) {
    // The form's "Enter" is either Enter key, as on Windows.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const int pressed = key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key();
    const QKeySequence typed(QKeyCombination(modifiers, static_cast<Qt::Key>(pressed)));
    for (const KeyBinding& binding : form_.keys) {
        if (binding.focus != field) continue;
        const QString keys =
            ToQt(binding.keys).replace(QStringLiteral("Enter"), QStringLiteral("Return"));
        if (QKeySequence(keys) != typed) continue;
        const std::string control(binding.control);
        Hand([&] { presenter_->Click(control); });
        return true;
    }
    return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        PlaceByAnchors(form_, built_);
        return false;
    }
    if (auto* field = qobject_cast<QLineEdit*>(watched);
        field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        PasteInto(field->objectName().toStdString(), field);
        return true;
    }
    if (auto* field = qobject_cast<QLineEdit*>(watched);
        field && event->type() == QEvent::KeyPress &&
        FieldKey(field->objectName().toStdString(), *static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // A key a field edits with stays the field's, as in the Win32 build,
    // except for a binding that holds over fields (Ctrl+Z): the field lets
    // the window's shortcut have it, and the presenter decides whether the
    // field's undo runs after all.
    if (qobject_cast<QLineEdit*>(watched) && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const KeyBinding& binding : form_.keys) {
            if (binding.overFields && pressed == QKeySequence(ToQt(binding.keys))) {
                event->ignore();
                return true;
            }
        }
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
