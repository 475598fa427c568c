/*
 * Builds a group box that a non-null parent contains and deletes with itself.
 */
#include "fractions/fraction_converter.h"

namespace tempovex {

FractionConverter::FractionConverter(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame2"));
}

void FractionConverter::ClearFrac() {}

}  // namespace tempovex
