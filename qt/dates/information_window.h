// The facts about the Gregorian calendar behind the Date Analysis window's
// results: why years before 1583 are only theoretical, how long the months
// are, and that leap years and centuries are taken into account.
#pragma once

#include <QWidget>

namespace tempovex {

class Information : public QWidget {
    Q_OBJECT
  public:
    Information();
};

}  // namespace tempovex
