// Frame3 of Main, the Fraction Creator: whole hours, whole minutes and
// seconds in, one fractional number of hours, minutes or seconds out.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& CreatorForm();

}  // namespace tempovex
