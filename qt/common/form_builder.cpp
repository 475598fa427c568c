#include "qt/common/form_builder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "qt/common/fonts.h"
#include "qt/common/link_label.h"
#include "qt/common/twips.h"

namespace tempovex {

namespace {

QColor Resolve(Colour colour, const QPalette& window) {
    switch (colour.role) {
        case Colour::Role::WindowText:
            return window.color(QPalette::WindowText);
        case Colour::Role::ButtonText:
            return window.color(QPalette::ButtonText);
        case Colour::Role::ButtonFace:
            return window.color(QPalette::Button);
        case Colour::Role::Highlight:
            return window.color(QPalette::Highlight);
        case Colour::Role::Link:
            return window.color(QPalette::Link);
        case Colour::Role::Fixed:
            return QColor(colour.red, colour.green, colour.blue);
        case Colour::Role::Default:
            break;
    }
    return window.color(QPalette::WindowText);
}

QWidget* MakeWidget(const Control& c, QWidget* parent) {
    const QString caption = ToQt(c.caption);
    switch (c.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(c.wrap);
            return label;
        }
        case ControlKind::Field: {
            auto* field = new QLineEdit(parent);
            field->setMaxLength(c.maxLength);
            // Read-only fields still let the user select and copy the text.
            field->setReadOnly(c.readOnly);
            if (c.align == Align::Centre) field->setAlignment(Qt::AlignCenter);
            field->setTextMargins(0, 0, 0, 0);
            return field;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(caption, parent);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::Option: {
            auto* option = new QRadioButton(caption, parent);
            option->setChecked(c.checked);
            return option;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(caption, parent);
            box->setChecked(c.checked);
            return box;
        }
        case ControlKind::Frame:
            return new QGroupBox(caption, parent);
        case ControlKind::List: {
            auto* list = new QComboBox(parent);
            list->setEditable(false);
            return list;
        }
        case ControlKind::ScrollBar: {
            auto* bar = new QScrollBar(Qt::Horizontal, parent);
            bar->setRange(c.minimum, c.maximum);
            bar->setSingleStep(c.smallChange);
            bar->setPageStep(c.largeChange);
            bar->setValue(c.value);
            // A dragged thumb changes the position once, when it is released.
            bar->setTracking(false);
            bar->setFocusPolicy(Qt::StrongFocus);
            return bar;
        }
        case ControlKind::Light: {
            auto* light = new QFrame(parent);
            light->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            light->setLineWidth(1);
            light->setAutoFillBackground(true);
            // Reachable with Tab so that a screen reader can speak its state.
            light->setFocusPolicy(Qt::TabFocus);
            return light;
        }
        case ControlKind::Line: {
            auto* line = new QWidget(parent);
            line->setAutoFillBackground(true);
            return line;
        }
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setAlignment(Qt::AlignCenter);
            return picture;
        }
        case ControlKind::ListBox: {
            auto* rows = new QListWidget(parent);
            rows->setSelectionMode(QAbstractItemView::ExtendedSelection);
            return rows;
        }
        case ControlKind::Link: {
            auto* link = new LinkLabel(caption, parent);
            link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return link;
        }
    }
    return new QWidget(parent);
}

void PlaceWidget(QWidget* widget, const Control& c) {
    if (c.kind == ControlKind::Line) {
        // A line's height is its thickness in pixels.
        widget->setGeometry(Twips(c.place.left), Twips(c.place.top), Twips(c.place.width),
                            c.place.height);
    } else {
        widget->setGeometry(TwipsRect(c.place));
    }
}

}  // namespace

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* BuiltForm::Find(std::string_view name) const {
    const auto found = controls.find(name);
    return found == controls.end() ? nullptr : found->second;
}

QAction* BuiltForm::FindEntry(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : found->second;
}

void ApplyColour(QWidget* widget, Colour colour, const QPalette& window) {
    QPalette palette = widget->palette();
    const QPalette::ColorRole role =
        widget->inherits("QLineEdit") ? QPalette::Text : QPalette::WindowText;
    palette.setColor(role, Resolve(colour, window));
    widget->setPalette(palette);
}

void ApplyBackground(QWidget* widget, Colour colour, const QPalette& window) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Resolve(colour, window));
    widget->setPalette(palette);
}

void SetSpokenName(QWidget* widget, const QString& name) {
    widget->setAccessibleName(name);
    if (!widget->toolTip().isEmpty()) widget->setAccessibleDescription(widget->toolTip());
}

void SetToolTip(QWidget* widget, const QString& toolTip) {
    widget->setToolTip(toolTip);
    widget->setAccessibleDescription(toolTip);
}

void BuildControls(const Form& form, QWidget* client, BuiltForm& built) {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    ForEachControl(form, [&](const Control& c) {
        QWidget* parent = c.container.empty() ? client : built.Find(c.container);
        if (!parent) parent = client;
        QWidget* widget = MakeWidget(c, parent);
        widget->setObjectName(ToQt(c.name));
        widget->setFont(ToQFont(c.font));
        PlaceWidget(widget, c);
        if (!c.toolTip.empty()) SetToolTip(widget, ToQt(c.toolTip));
        if (!c.spoken.empty()) SetSpokenName(widget, ToQt(c.spoken));
        if (!c.description.empty()) widget->setAccessibleDescription(ToQt(c.description));
        if (c.kind == ControlKind::Line) {
            ApplyBackground(widget, c.foreground, client->palette());
        } else if (c.foreground.role != Colour::Role::Default) {
            ApplyColour(widget, c.foreground, client->palette());
        }
        if (!c.visible) widget->hide();
        if (!c.enabled) widget->setEnabled(false);
        if (c.tab != kNoTab) {
            // Kept on the widget too, for tools that walk the tab order.
            widget->setProperty("tabIndex", c.tab);
            if (!c.tabStop) widget->setFocusPolicy(Qt::ClickFocus);
            tabOrder.emplace_back(c.tab, widget);
        }
        if (!c.buddy.empty()) {
            if (auto* label = qobject_cast<QLabel*>(built.Find(c.buddy))) {
                // On Linux a screen reader names a list by the label that
                // stands for it.
                label->setBuddy(widget);
            }
        }
        built.controls.emplace(std::string(c.name), widget);
        built.specs.emplace(std::string(c.name), &c);
    });
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
}

void BuildMenus(const Form& form, QMenuBar* bar, BuiltForm& built) {
    for (const Menu& m : form.menus) {
        QMenu* menu = bar->addMenu(ToQt(m.caption));
        menu->setObjectName(ToQt(m.name));
        menu->menuAction()->setObjectName(ToQt(m.name));
        for (const MenuEntry& e : m.entries) {
            QAction* action = menu->addAction(ToQt(e.caption));
            action->setObjectName(ToQt(e.name));
            action->setCheckable(e.checkable);
            action->setChecked(e.checked);
            built.entries.emplace(std::string(e.name), action);
        }
    }
}

}  // namespace tempovex
