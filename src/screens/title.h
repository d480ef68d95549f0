#pragma once

#include "toolkit/window.h"

namespace zorvik::screens {

const WindowDesign& title(); // Form3

} // namespace zorvik::screens
