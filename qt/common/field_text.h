// Moving texts between the fields and the rules: the rules take UTF-8 and
// the decimal separator of the user's locale.
#pragma once

#include <QString>
#include <string>

class QLineEdit;

namespace tempovex {

std::string ToStd(const QString& text);
QString ToQt(const std::string& text);

// The decimal separator of the user's locale, as the rules take it.
std::string LocaleSeparator();

// The field's text for a rule.
std::string FieldText(const QLineEdit* field);
// Writes a rule's text into a field; the field keeps at most its maximum
// length of it.
void WriteField(QLineEdit* field, const std::string& text);

}  // namespace tempovex
