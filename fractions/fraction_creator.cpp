/*
 * Builds a group box inside the given parent, which then owns it.
 */
#include "fractions/fraction_creator.h"

namespace tempovex {

FractionCreator::FractionCreator(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame3"));
}

void FractionCreator::ClearFracMaker() {}

}  // namespace tempovex
