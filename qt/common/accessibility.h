// What a screen reader learns of the program's windows beyond what Qt's own
// accessible interfaces tell it: a light is a status indicator, the mail
// link is a link, a control that lies outside its window's client area (the
// fraction tools once Main is narrowed) is off screen, and a result can be
// announced the moment it arrives.
#pragma once

class QString;
class QWidget;

namespace tempovex {

// Installs the program's accessible interfaces. Once the application object
// exists, before the first window is built; installing again does nothing.
void InstallAccessibility();

// Has a screen reader say text at once on behalf of window: an AT-SPI
// notification of the window, whose name is the text, shows itself.
void AnnounceToScreenReader(QWidget* window, const QString& text);

}  // namespace tempovex
