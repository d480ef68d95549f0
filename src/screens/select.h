#pragma once

#include "toolkit/window.h"

#include <string_view>

namespace zorvik::screens {

const WindowDesign& select(); // Form4

// The texts of the select window, every blank and line break as the player sees them.
extern const std::string_view kHelpText;
extern const std::string_view kLegendText;

} // namespace zorvik::screens
