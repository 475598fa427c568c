// The program's settings in a folder of the test's own, gone with it: no
// window opens where one of an earlier test closed, and Main opens with
// its fraction section shown.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace tempovex::testing {

class FreshSettings {
  public:
    FreshSettings() {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, folder_.path());
    }
    static QSettings Program() {
        return QSettings(QStringLiteral("Tempovex"), QStringLiteral("Tempovex"));
    }

  private:
    QTemporaryDir folder_;
};

}  // namespace tempovex::testing
