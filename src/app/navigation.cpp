/*
 * Turns clicks and close requests into window changes on one Game. Some handlers play a constant
 * list of open, hide and close steps, difficulty picks go to chooseDifficulty, and the exits end
 * the game. Retry instead learns which level to restart from the game-over window's background
 * colour.
 */
#include "app/navigation.h"

#include "app/difficulty.h"
#include "engine/palette.h"
#include "toolkit/game.h"
#include "toolkit/window_steps.h"

#include <algorithm>

namespace zorvik::nav {

namespace {
using W = WindowId;
constexpr WindowOp Open = WindowOp::Open;
constexpr WindowOp Hide = WindowOp::Hide;
constexpr WindowOp Close = WindowOp::Close;

// Select is listed before Title's hide, so a window stays on screen between the steps.
constexpr WindowStep kStart[] = {
    {Open, W::Select}, {Hide, W::Title}, {Close, W::Level1}, {Close, W::Level2}};
constexpr WindowStep kBack[] = {{Open, W::Title}, {Hide, W::Select}};
// Closing Select does not lose the difficulty, since the word is kept in the settings holder's
// caption.
constexpr WindowStep kLevel1[] = {{Open, W::Level1}, {Close, W::Select}};
constexpr WindowStep kLevel2[] = {{Open, W::Level2}, {Close, W::Select}};
constexpr WindowStep kLevel3[] = {{Open, W::Level3}, {Close, W::Select}};
constexpr WindowStep kExitToTitle[] = {{Close, W::Level1},
                                       {Close, W::Level2},
                                       {Open, W::Title},
                                       {Close, W::GameOver},
                                       {Close, W::Level3}};

// Retry routing: each test reads the death marker anew, and a branch that closes the
// game-over window makes the next read re-create it with its design colour, so exactly one
// branch runs.
struct RetryBranch {
    // Must be the palette entry that the level's death tick sets as background; with another
    // number here, Retry would not find that level.
    int marker;
    WindowId level;
};
constexpr RetryBranch kRetry[] = {{5, W::Level1}, {6, W::Level2}, {8, W::Level3}};

// Looks for shown windows only after the close, so `id` itself does not keep Title from opening.
void closeLeavingSomethingOnScreen(Game& game, WindowId id) {
    game.close(id);
    const bool anyShown = std::any_of(kAllWindows.begin(), kAllWindows.end(),
                                      [&](WindowId w) { return game.window(w).isShown(); });
    if (!anyShown) game.open(W::Title);
}
} // namespace

void titleStart(Game& game) {
    runSteps(game, kStart);
}
void titleExit(Game& game) {
    game.end();
}
void selectBack(Game& game) {
    runSteps(game, kBack);
}
void selectLevel1(Game& game) {
    runSteps(game, kLevel1);
}
void selectLevel2(Game& game) {
    runSteps(game, kLevel2);
}
void selectLevel3(Game& game) {
    runSteps(game, kLevel3);
}
void selectEasy(Game& game) {
    chooseDifficulty(game, kDifficulties[0]);
}
void selectModerate(Game& game) {
    chooseDifficulty(game, kDifficulties[1]);
}
void selectHard(Game& game) {
    chooseDifficulty(game, kDifficulties[2]);
}
void selectInsane(Game& game) {
    chooseDifficulty(game, kDifficulties[3]);
}
void gameOverExitToTitle(Game& game) {
    runSteps(game, kExitToTitle);
}
void gameOverExitGame(Game& game) {
    game.end();
}

void gameOverRetry(Game& game) {
    for (const RetryBranch& b : kRetry) {
        if (game.background(W::GameOver) != kPalette[std::size_t(b.marker)]) continue;
        // With entry 5 showing, Level 1 is closed and opened again to start anew, and it is open
        // before the game-over window goes. The colour has to be read before that last close,
        // which discards it.
        game.close(b.level);
        game.open(b.level);
        game.close(W::GameOver);
        game.enable(b.level);
    }
}

void titleCloseRequest(Game& game) {
    game.end();
}
void gameOverCloseRequest(Game& game) {
    closeLeavingSomethingOnScreen(game, W::GameOver);
}
void level3CloseRequest(Game& game) {
    closeLeavingSomethingOnScreen(game, W::Level3);
}

} // namespace zorvik::nav
