// The program's icon as its windows show it: PNG pictures built into the
// program, one for each size a window system asks for. A PNG needs no icon
// plug-in; the SVG, which the desktop's icon theme keeps, would bring in
// Qt's SVG icon engine and draw through the SVG library at every start.
#pragma once

#include <QIcon>

namespace tempovex {

QIcon ProgramIcon();

}  // namespace tempovex
