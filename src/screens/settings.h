#pragma once

#include "toolkit/window.h"

namespace zorvik::screens {

// Never shown: its caption holds the difficulty word.
const WindowDesign& settings(); // Form6

} // namespace zorvik::screens
