#include "screens/game_over.h"

#include "engine/death_marker.h"
#include "screens/controls.h"
#include "toolkit/game.h"
#include "toolkit/window_actions.h"

namespace zorvik::screens {

namespace {
constexpr WindowAction kExitToTitle[] = {{WindowOp::Close, WindowId::Level1},
                                         {WindowOp::Close, WindowId::Level2},
                                         {WindowOp::Open, WindowId::Title},
                                         {WindowOp::Close, WindowId::GameOver},
                                         {WindowOp::Close, WindowId::Level3}};

void exitToTitle(Game& game) {
    runActions(game, kExitToTitle);
}
void exitGame(Game& game) {
    game.end();
}

// Each test reads the death marker anew, and a branch that closes the game-over window makes
// the next read re-create it with its design colour, so exactly one branch runs.
void retry(Game& game) {
    for (const DeathMarker& marker : kDeathMarkers) {
        if (!showsDeathMarker(game, marker)) continue;
        game.close(marker.level);
        game.open(marker.level);
        game.close(WindowId::GameOver);
        game.enable(marker.level);
    }
}

// A close request closes it; the title window comes back if nothing else is on screen.
void closeRequest(Game& game) {
    closeKeepingAWindowShown(game, WindowId::GameOver);
}

constexpr Font kGaramondButton{"AGaramond", 8.25, false, false};
constexpr Font kGaramondBold{"AGaramond", 15.75, true, false};

WindowDesign makeGameOver() {
    WindowDesign d;
    d.id = WindowId::GameOver;
    d.caption = "Zorvik";
    d.clientWidth = 4680;
    d.clientHeight = 3195;
    d.background = system_color::buttonFace;
    d.closeBox = true;
    d.role = WindowRole::Alert;
    d.spokenName = "Game over";
    d.controls = {
        label("Label2", "ZORVIK", {1560, 240, 1455, 495}, Color::rgb(255, 255, 0), kGaramondBold,
              4),
        label("Label1", "GAME OVER", {840, 600, 3495, 495}, kRed,
              {"MS Sans Serif", 24, true, false}, 2),
        // "Back Luck" is the game's own wording.
        label("Label3", "Back Luck", {1680, 1320, 1695, 495}, Color::rgb(255, 128, 0),
              kGaramondBold, 5),
        button("cmdExit", "EXIT TO TITLE", {720, 1800, 1575, 495}, kPink, 0, &exitToTitle,
               kGaramondButton),
        button("cmdRetry", "RETRY LEVEL", {2520, 1800, 1575, 495}, Color::rgb(128, 128, 255), 1,
               &retry, kGaramondButton),
        button("cmdExit2", "EXIT GAME", {1800, 2520, 1215, 495}, Color::rgb(128, 255, 128), 3,
               &exitGame, kGaramondButton),
    };
    d.onCloseRequest = &closeRequest;
    return d;
}
} // namespace

const WindowDesign& gameOver() {
    static const WindowDesign d = makeGameOver();
    return d;
}

} // namespace zorvik::screens
