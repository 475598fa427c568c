// Frame2 of Main, the Fraction Converter: one fractional number of hours or
// of minutes in, whole hours, whole minutes and seconds out.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& ConverterForm();

}  // namespace tempovex
