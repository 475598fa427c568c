// The About window: the program's icon, name and version, the credit line,
// the feedback mail link, OK and System Info.
#pragma once

#include "core/common/form.h"

namespace tempovex {

const Form& AboutForm();

// The credit line (Label1) and the feedback address (Label3) are settings of
// the build and may be longer than their places. Such a label keeps its
// right edge and grows to the left: the credit line up to here, a gap after
// the version label (twips); the address up to the end of Label2's sentence.
inline constexpr int kCreditLineLeftmost = 1080 + 1365 + 120;

}  // namespace tempovex
