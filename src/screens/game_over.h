#pragma once

#include "toolkit/window.h"

namespace zorvik::screens {

const WindowDesign& gameOver(); // Form5

} // namespace zorvik::screens
