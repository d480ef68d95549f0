/*
 * Turns a level window into the three clicks that open it, looking its button up in kLevelButtons,
 * and plays them on a Game in order.
 */
#include "level_route.h"

#include <stdexcept>

namespace zorvik::test {

std::string_view levelButton(WindowId level) {
    for (const LevelButton& b : kLevelButtons)
        if (b.window == level) return b.button;
    throw std::invalid_argument("not a level window");
}

std::array<Click, 3> routeToLevel(std::string_view levelButton, std::string_view difficultyButton) {
    return {{{WindowId::Title, "cmdStart"},
             {WindowId::Select, difficultyButton},
             {WindowId::Select, levelButton}}};
}

// A window that is no level throws in levelButton, before the first click.
void openLevel(Game& game, WindowId level, std::string_view difficultyButton) {
    for (const Click& c : routeToLevel(levelButton(level), difficultyButton))
        game.click(c.window, c.control);
}

} // namespace zorvik::test
