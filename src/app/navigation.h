#pragma once

namespace zorvik {
class Game;
}

// The click handlers of the title, select and game-over windows, and the close requests.
namespace zorvik::nav {

void titleStart(Game& game);
void titleExit(Game& game);
void selectBack(Game& game);
void selectLevel1(Game& game);
void selectLevel2(Game& game);
void selectLevel3(Game& game);
void selectEasy(Game& game);
void selectModerate(Game& game);
void selectHard(Game& game);
void selectInsane(Game& game);
void gameOverExitToTitle(Game& game);
void gameOverExitGame(Game& game);
void gameOverRetry(Game& game);

// The title window has no close box; a system close request on it ends the game as Exit does.
void titleCloseRequest(Game& game);
// The game-over and Level 3 windows close as by the close operation; if that leaves no window
// on screen, the title window comes back, so the player is never left with nothing to click.
void gameOverCloseRequest(Game& game);
void level3CloseRequest(Game& game);

} // namespace zorvik::nav
