#include "prepared_games.h"

#include "app/program.h"

namespace zorvik::bench {

Game openLevel(WindowId level, std::string_view difficultyButton) {
    Game game = startProgram();
    game.click(WindowId::Form3, "cmdStart");
    game.click(WindowId::Form4, difficultyButton);
    game.click(WindowId::Form4, level == WindowId::Form1   ? "cmdLevel1"
                                : level == WindowId::Form2 ? "cmdLevel2"
                                                           : "cmdLevel3");
    return game;
}

} // namespace zorvik::bench
