/*
 * Builds a new Game per call and drives it by button clicks alone.
 */
#include "prepared_games.h"

#include "app/program.h"

namespace zorvik::bench {

Game openLevel(WindowId level, std::string_view difficultyButton) {
    Game game = startProgram();
    game.click(WindowId::Title, "cmdStart");
    game.click(WindowId::Select, difficultyButton);
    // Any level other than Level1 or Level2 falls through to the Level 3 button.
    game.click(WindowId::Select, level == WindowId::Level1   ? "cmdLevel1"
                                 : level == WindowId::Level2 ? "cmdLevel2"
                                                             : "cmdLevel3");
    return game;
}

} // namespace zorvik::bench
