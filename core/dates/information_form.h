// The Information window: the calendar facts behind the Date Analysis window.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& InformationForm();

}  // namespace tempovex
