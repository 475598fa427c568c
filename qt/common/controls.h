// Builds the controls of a window from the numbers of its layout table, so
// that every window declares each control once with its place (in twips),
// font, tooltip and position in the tab order.
#pragma once

#include <QFont>
#include <QString>

#include "qt/common/twips.h"

class QWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QGroupBox;

namespace tempovex {

// Position in the window's tab order; -1 for none. Kept as the widget's
// "tabIndex" property, which ChainTabOrder reads.
inline constexpr int kNoTab = -1;

struct FieldSpec {
    int maxLength = 32767;
    bool readOnly = false;
    bool centred = true;
    QString toolTip;
    int tab = kNoTab;
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, Place place,
                  const QFont& font, const QString& toolTip = {});
QLineEdit* MakeField(QWidget* parent, const QString& name, Place place, const QFont& font,
                     const FieldSpec& spec);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, Place place,
                        const QFont& font, const QString& toolTip = {}, int tab = kNoTab);
QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, Place place,
                         const QFont& font, int tab = kNoTab);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption, Place place,
                        const QFont& font, int tab = kNoTab);
// A frame; an empty caption draws the border alone.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, Place place,
                     const QFont& font = QFont());

// What a screen reader says for a control: the given name, and its tooltip
// as the description.
void SetSpokenName(QWidget* widget, const QString& name);
// Changes a control's tooltip and, with it, the description a screen reader
// gives.
void SetToolTip(QWidget* widget, const QString& toolTip);

// Sets a widget's place, in twips, relative to its parent.
void PlaceWidget(QWidget* widget, Place place);
// Records a widget's position in the tab order.
void SetTabIndex(QWidget* widget, int tab);
// Chains the tab order of every descendant of window that has a tab index,
// in the order of those indexes.
void ChainTabOrder(QWidget* window);

}  // namespace tempovex
