/*
 * Keeps settings as UTF-8 text in QSettings, through a store opened afresh for each read or write.
 */
#include "qt/platform/settings_store.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace tempovex {

namespace {

QSettings Store() {
    // QSettings cannot be copied, so the temporary is returned directly and built in the caller's
    // place.
    return QSettings(QStringLiteral("Tempovex"), QStringLiteral("Tempovex"));
}

QString Key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

std::optional<std::string> QtSettings::Read(std::string_view name) {
    const QVariant value = Store().value(Key(name));
    // A name never stored gives an invalid QVariant, and so nullopt rather than an empty string.
    if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
    return value.toString().toStdString();
}

void QtSettings::Write(std::string_view name, std::string_view value) {
    Store().setValue(Key(name), Key(value));
}

}  // namespace tempovex
