/*
 * Makes widgets that are ready to use: a helper gives each new one its object name, font and
 * place, and the maker then adds what its kind needs. The parent passed in owns the widget through
 * Qt's object tree. Tab positions are only recorded while controls are made, as a dynamic property
 * on the widget. ChainTabOrder turns them into a real focus order, so it has to run after the last
 * indexed control exists.
 */
#include "qt/common/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace tempovex {

namespace {
constexpr const char* kTabProperty = "tabIndex";

// Hands back the concrete type, so a maker can go on to call setters that QWidget lacks.
template <typename W>
W* Named(W* widget, const QString& name, Place place, const QFont& font) {
    widget->setObjectName(name);
    widget->setFont(font);
    PlaceWidget(widget, place);
    return widget;
}
}  // namespace

void PlaceWidget(QWidget* widget, Place place) {
    widget->setGeometry(TwipsRect(place));
}

void SetSpokenName(QWidget* widget, const QString& name) {
    widget->setAccessibleName(name);
    // Without a tooltip an existing description stays; a later SetToolTip replaces it.
    if (!widget->toolTip().isEmpty()) widget->setAccessibleDescription(widget->toolTip());
}

void SetToolTip(QWidget* widget, const QString& toolTip) {
    widget->setToolTip(toolTip);
    widget->setAccessibleDescription(toolTip);
}

void SetTabIndex(QWidget* widget, int tab) {
    // For kNoTab the property is left untouched, so a widget that never had an index is passed
    // over by ChainTabOrder.
    if (tab != kNoTab) widget->setProperty(kTabProperty, tab);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, Place place,
                  const QFont& font, const QString& toolTip) {
    auto* label = Named(new QLabel(caption, parent), name, place, font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!toolTip.isEmpty()) SetToolTip(label, toolTip);
    return label;
}

QLineEdit* MakeField(QWidget* parent, const QString& name, Place place, const QFont& font,
                     const FieldSpec& spec) {
    auto* field = Named(new QLineEdit(parent), name, place, font);
    field->setMaxLength(spec.maxLength);
    // Read-only fields still let the user select and copy the text.
    field->setReadOnly(spec.readOnly);
    if (spec.centred) field->setAlignment(Qt::AlignCenter);
    if (!spec.toolTip.isEmpty()) SetToolTip(field, spec.toolTip);
    field->setTextMargins(0, 0, 0, 0);
    SetTabIndex(field, spec.tab);
    return field;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, Place place,
                        const QFont& font, const QString& toolTip, int tab) {
    auto* button = Named(new QPushButton(caption, parent), name, place, font);
    // In a dialog a push button starts out auto-default, which lets Enter press it.
    button->setAutoDefault(false);
    if (!toolTip.isEmpty()) SetToolTip(button, toolTip);
    SetTabIndex(button, tab);
    return button;
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, Place place,
                         const QFont& font, int tab) {
    auto* option = Named(new QRadioButton(caption, parent), name, place, font);
    SetTabIndex(option, tab);
    return option;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, Place place,
                        const QFont& font, int tab) {
    auto* box = Named(new QCheckBox(caption, parent), name, place, font);
    SetTabIndex(box, tab);
    return box;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, Place place,
                     const QFont& font) {
    auto* frame = Named(new QGroupBox(caption, parent), name, place, font);
    return frame;
}

void ChainTabOrder(QWidget* window) {
    std::vector<std::pair<int, QWidget*>> ordered;
    // The search is recursive, so controls inside frames are ordered together with those outside.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QVariant tab = w->property(kTabProperty);
        if (tab.isValid()) ordered.emplace_back(tab.toInt(), w);
    }
    // Stable, so widgets sharing an index keep the order in which they were found.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Links neighbours front to back: indexes 2, 0, 1 sort to 0, 1, 2 and link 0 to 1, then 1 to
    // 2. Fewer than two widgets need no link.
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        QWidget::setTabOrder(ordered[i - 1].second, ordered[i].second);
    }
}

}  // namespace tempovex
