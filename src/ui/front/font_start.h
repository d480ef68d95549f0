#pragma once

#include "toolkit/game.h"
#include "ui/front/window_set.h"
#include "ui/widgets/font_preload.h"

#include <memory>

namespace zorvik::ui {

// Prepares the fonts of every window's design with the first window on screen, at work once
// that window's first frame is painted and the player acts on it. Null where no window is on
// screen yet.
std::unique_ptr<FontPreload> preloadFonts(const Game& game, const WindowSet& windows);

} // namespace zorvik::ui
