/*
 * Starts a new game, has the route helper open the level, and returns it.
 */
#include "prepared_games.h"

#include "app/program.h"
#include "level_route.h"

namespace zorvik::bench {

Game openLevel(WindowId level, std::string_view difficultyButton) {
    Game game = startProgram();
    test::openLevel(game, level, difficultyButton);
    return game;
}

} // namespace zorvik::bench
