#include "qt/common/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "core/common/form.h"
#include "qt/common/form_window.h"
#include "qt/common/link_label.h"

namespace tempovex {

namespace {

// The client area of the form window that widget is a control of, or
// nullptr for a window, its client area itself, a menu or anything else.
QWidget* ClientOf(const QWidget* widget) {
    if (!widget || widget->isWindow()) return nullptr;
    const auto* window = qobject_cast<const FormWindow*>(widget->window());
    QWidget* client = window ? window->centralWidget() : nullptr;
    if (!client || client == widget || !client->isAncestorOf(widget)) return nullptr;
    return client;
}

// The kind the form gives the control, once the widget carries its name.
std::optional<ControlKind> KindOf(const QWidget* widget) {
    const auto* window = qobject_cast<const FormWindow*>(widget->window());
    if (!window || widget->objectName().isEmpty()) return std::nullopt;
    const QByteArray name = widget->objectName().toUtf8();
    const std::string_view wanted(name.constData(), static_cast<std::size_t>(name.size()));
    std::optional<ControlKind> kind;
    ForEachControl(window->form(), [&](const Control& c) {
        if (!kind && c.name == wanted) kind = c.kind;
    });
    return kind;
}

// True when no part of the widget lies inside the client area: cut away by
// the client area's edge or by a frame's on the way, as the fraction tools
// are when Main is narrowed to the calculator. Such a control is still
// visible to Qt, but a screen reader must not offer it.
bool OutsideClient(const QWidget* widget, const QWidget* client) {
    QRect part = widget->rect();
    for (const QWidget* w = widget; w != client && w->parentWidget(); w = w->parentWidget()) {
        part.translate(w->pos());
        part &= w->parentWidget()->rect();
        if (part.isEmpty()) return true;
    }
    return false;
}

// Tells a screen reader when a control goes out of the client area or comes
// back into it: Qt sends nothing, since to it the control never hid. One per
// window, on its client area; it looks again whenever the client area or a
// control it has been asked about changes size or place.
class ClientWatcher : public QObject {
  public:
    explicit ClientWatcher(QWidget* client) : QObject(client), client_(client) {
        client->installEventFilter(this);
    }

    static ClientWatcher* Of(QWidget* client) {
        for (QObject* child : client->children()) {
            if (auto* watcher = dynamic_cast<ClientWatcher*>(child)) return watcher;
        }
        return new ClientWatcher(client);
    }

    void Watch(QWidget* control) {
        if (outside_.contains(control)) return;
        outside_.insert(control, OutsideClient(control, client_));
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, [this, control] { outside_.remove(control); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) LookAgain();
        return QObject::eventFilter(watched, event);
    }

  private:
    void LookAgain() {
        // The events go out once the look is done: sending one may make an
        // interface, and with it a control to watch.
        QList<QPair<QWidget*, bool>> changed;
        for (auto it = outside_.begin(); it != outside_.end(); ++it) {
            const bool outside = OutsideClient(it.key(), client_);
            if (outside == it.value()) continue;
            it.value() = outside;
            if (it.key()->isVisible()) changed.append({it.key(), outside});
        }
        for (const auto& [control, outside] : changed) {
            QAccessibleEvent change(control,
                                    outside ? QAccessible::ObjectHide : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&change);
        }
    }

    QWidget* client_;
    QHash<QWidget*, bool> outside_;
};

// A form's control as Qt describes it, with what Qt cannot know: the role
// of a light and of a link, and whether the control lies outside the client
// area. Everything else, text and actions included, is Qt's own interface's.
class ControlInterface : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    ControlInterface(QWidget* widget, QAccessibleInterface* qt) : widget_(widget), qt_(qt) {
        if (QWidget* client = ClientOf(widget)) ClientWatcher::Of(client)->Watch(widget);
    }

    bool isValid() const override { return widget_ && qt_->isValid(); }
    QObject* object() const override { return widget_; }
    QWindow* window() const override { return qt_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return qt_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qt_->parent(); }
    QAccessibleInterface* child(int index) const override { return qt_->child(index); }
    int childCount() const override { return qt_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return qt_->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return qt_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { qt_->setText(t, text); }
    QRect rect() const override { return qt_->rect(); }
    QColor foregroundColor() const override { return qt_->foregroundColor(); }
    QColor backgroundColor() const override { return qt_->backgroundColor(); }
    void virtual_hook(int id, void* data) override { qt_->virtual_hook(id, data); }

    QAccessible::Role role() const override {
        switch (Kind()) {
            // A light says a state and does nothing: a status indicator.
            // (QAccessible::Indicator reaches AT-SPI as an unknown role.)
            case ControlKind::Light:
                return QAccessible::StatusBar;
            case ControlKind::Link:
                return QAccessible::Link;
            default:
                return qt_->role();
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = qt_->state();
        if (Kind() == ControlKind::Link) state.linked = true;
        const QWidget* client = widget_ ? ClientOf(widget_) : nullptr;
        if (client && !state.invisible && OutsideClient(widget_, client)) state.offscreen = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // A link is pressed as a click or Space opens it.
        if (type == QAccessible::ActionInterface && Kind() == ControlKind::Link)
            return static_cast<QAccessibleActionInterface*>(this);
        return qt_->interface_cast(type);
    }

    // The link's actions.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        if (auto* link = qobject_cast<LinkLabel*>(widget_.data()); link && link->isEnabled())
            link->Open();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

  private:
    // Looked up once the widget has its name: Qt may ask for an interface
    // while the builder is still making the widget.
    ControlKind Kind() const {
        if (!kind_ && widget_) kind_ = KindOf(widget_);
        return kind_.value_or(ControlKind::Label);
    }

    QPointer<QWidget> widget_;
    // Qt's own interface for the widget. Qt's cache of interfaces owns it,
    // as it owns this one, and deletes both when the widget goes.
    QAccessibleInterface* qt_;
    mutable std::optional<ControlKind> kind_;
};

// The object a window announces through: never drawn, never in the Tab
// order, and not among the window's accessible children, so a screen
// reader's review of the window does not meet it; it only shows itself when
// it speaks. Its
// one child holds the same text as a label, which is where screen readers
// that read a notification's labels find it.
class Announcer : public QObject {
  public:
    explicit Announcer(QWidget* window) : QObject(window), label_(this) {}

    static Announcer* Of(QWidget* window) {
        for (QObject* child : window->children()) {
            if (auto* announcer = dynamic_cast<Announcer*>(child)) return announcer;
        }
        return new Announcer(window);
    }

    QWidget* Window() const { return static_cast<QWidget*>(parent()); }
    QObject* Label() { return &label_; }
    QString text;

  private:
    QObject label_;
};

class AnnouncementInterface : public QAccessibleObject {
  public:
    AnnouncementInterface(QObject* object, QAccessible::Role role, Announcer* announcer)
        : QAccessibleObject(object), role_(role), announcer_(announcer) {}

    QWindow* window() const override {
        return announcer_ ? announcer_->Window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return object() ? QAccessible::queryAccessibleInterface(object()->parent()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        if (index != 0 || role_ != QAccessible::Notification || !announcer_) return nullptr;
        return QAccessible::queryAccessibleInterface(announcer_->Label());
    }
    int childCount() const override { return role_ == QAccessible::Notification ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && announcer_ && child->object() == announcer_->Label() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && announcer_ ? announcer_->text : QString();
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

  private:
    QAccessible::Role role_;
    QPointer<Announcer> announcer_;
};

// The objects whose interfaces Qt's own factories are making right now
// (one, unless making one asks for another): the program's factory steps
// aside for them, so that it can wrap what Qt makes.
QList<const QObject*> makingQtInterfaceOf;

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Asked once for each class up the object's hierarchy: it answers for
    // the object itself, at the first, most derived one.
    if (!object || makingQtInterfaceOf.contains(object) ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncementInterface(object, QAccessible::Notification, announcer);
    if (auto* announcer = dynamic_cast<Announcer*>(object->parent());
        announcer && object == announcer->Label())
        return new AnnouncementInterface(object, QAccessible::StaticText, announcer);

    auto* widget = qobject_cast<QWidget*>(object);
    if (!ClientOf(widget)) return nullptr;
    // Qt's factories make their interface, which Qt's cache keeps under the
    // widget too; the one returned here is registered after it and is the
    // one every later question about the widget gets.
    makingQtInterfaceOf.append(object);
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    makingQtInterfaceOf.removeOne(object);
    if (!qt) return nullptr;
    return new ControlInterface(widget, qt);
}

}  // namespace

void InstallAccessibility() {
    QAccessible::removeFactory(Factory);
    QAccessible::installFactory(Factory);
}

void AnnounceToScreenReader(QWidget* window, const QString& text) {
    Announcer* announcer = Announcer::Of(window);
    announcer->text = text;
    for (QObject* named : {static_cast<QObject*>(announcer), announcer->Label()}) {
        QAccessibleEvent renamed(named, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    // A notification that shows itself is what AT-SPI screen readers speak
    // at once; the alert is the same for platforms that have one.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace tempovex
