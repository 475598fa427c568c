// Builds a window's widgets from its form: one widget a control, named as
// the control, at its place, in its font, with its caption, tooltip, spoken
// name, length and starting state; and its menu bar.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <map>
#include <string>
#include <string_view>

#include "core/common/form.h"

class QAction;
class QMenuBar;
class QPalette;
class QWidget;

namespace tempovex {

struct BuiltForm {
    std::map<std::string, QWidget*, std::less<>> controls;
    std::map<std::string, QAction*, std::less<>> entries;
    std::map<std::string, const Control*, std::less<>> specs;
    // Each control's place at the form's size, in pixels, as built: what a
    // resizable window's anchors move and grow it from.
    std::map<std::string, QRect, std::less<>> places;
    // The client area at the form's size.
    QSize smallest;

    // The control of that name, or nullptr.
    QWidget* Find(std::string_view name) const;
    QAction* FindEntry(std::string_view name) const;
};

QString ToQt(std::string_view text);

// Builds the controls of the form and of its parts into client, in the
// order of the form (a later control stands over an earlier one), each
// inside its frame, and chains the tab order by the controls' tab indexes.
// A caption longer than its place grows to the left where its control says.
void BuildControls(const Form& form, QWidget* client, BuiltForm& built);
// Where a control stands at place (its place at the form's size) once its
// container has grown beyond the form's size: moved and grown by its
// anchor by as much as the container grew.
QRect AnchoredPlace(const BuiltForm& built, const Control& c, const QRect& place);
// Puts every control of the form where its anchor takes it in a client
// area of the size it has now, containers before what they hold.
void PlaceByAnchors(const Form& form, const BuiltForm& built);
// Builds the menus of the form into bar.
void BuildMenus(const Form& form, QMenuBar* bar, BuiltForm& built);

// A control's text colour; system colours are taken from the window's
// palette.
void ApplyColour(QWidget* widget, Colour colour, const QPalette& window);
// A control's background colour (a line's, a light's).
void ApplyBackground(QWidget* widget, Colour colour, const QPalette& window);
// What a screen reader says for a control: the given name, and its tooltip
// as the description.
void SetSpokenName(QWidget* widget, const QString& name);
// Changes a control's tooltip and, with it, the description a screen
// reader gives.
void SetToolTip(QWidget* widget, const QString& toolTip);

}  // namespace tempovex
