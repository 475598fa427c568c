// Main: the program's main window, its menus and its three frames.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& MainForm();

}  // namespace tempovex
