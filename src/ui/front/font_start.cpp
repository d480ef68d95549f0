/*
 * Gathers the designs of all windows, shown or not, and ties their preload to the first visible
 * one, skipping null entries.
 */
#include "ui/front/font_start.h"

#include <vector>

namespace zorvik::ui {

std::unique_ptr<FontPreload> preloadFonts(const Game& game, const WindowSet& windows) {
    std::vector<const WindowDesign*> designs;
    for (WindowId id : kAllWindows) designs.push_back(&game.window(id).design());
    for (const auto& window : windows.all())
        if (window && window->isVisible()) return std::make_unique<FontPreload>(designs, *window);
    return nullptr;
}

} // namespace zorvik::ui
