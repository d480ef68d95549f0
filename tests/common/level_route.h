#pragma once

// The way a player takes a run from the title window to a level, written once for the core
// tests, the front-end tests and the benchmarks.

#include "toolkit/game.h"

#include <array>
#include <string_view>

namespace zorvik::test {

// The select window's button that opens each level.
struct LevelButton {
    const char* button;
    WindowId window;
};
inline constexpr LevelButton kLevelButtons[] = {{"cmdLevel1", WindowId::Level1},
                                                {"cmdLevel2", WindowId::Level2},
                                                {"cmdLevel3", WindowId::Level3}};

std::string_view levelButton(WindowId level);

// A click on a window's control.
struct Click {
    WindowId window;
    std::string_view control;
};

// Start on the title window, a difficulty button, then the level's button on the select window.
std::array<Click, 3> routeToLevel(std::string_view levelButton, std::string_view difficultyButton);

// Those clicks, in `game`.
void openLevel(Game& game, WindowId level, std::string_view difficultyButton = "cmdEasy");

} // namespace zorvik::test
