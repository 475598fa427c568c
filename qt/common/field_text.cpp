/*
 * Reads and writes field texts through one pair of QString and UTF-8 conversions, keeping no
 * state.
 */
#include "qt/common/field_text.h"

#include <QLineEdit>
#include <QLocale>

namespace tempovex {

std::string ToStd(const QString& text) { return text.toStdString(); }

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// QLocale() is the application's default locale, asked afresh on each call.
std::string LocaleSeparator() { return QLocale().decimalPoint().toStdString(); }

std::string FieldText(const QLineEdit* field) { return ToStd(field->text()); }

void WriteField(QLineEdit* field, const std::string& text) {
    // QLineEdit::setText cuts a text to maxLength itself.
    field->setText(ToQt(text));
}

}  // namespace tempovex
