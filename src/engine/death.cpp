/*
 * Plays out a death in one timer tick with two nested loops: the level's whole stage order runs
 * for the first barrier, then again for the next, so stages that concern no barrier are repeated
 * too.
 */
#include "engine/death.h"

#include "engine/death_marker.h"
#include "engine/palette.h"
#include "toolkit/game.h"

namespace zorvik {

namespace {
// The death itself: the tick that hides the hero tells what armed the timer.
void hideHero(Game& game, const LevelRules& level) {
    // On later passes the hero is already hidden, and this return keeps his death from being
    // reported once per barrier.
    if (!game.piece(level.window, level.hero).visible) return;
    game.setPieceVisible(level.window, level.hero, false);
    if (const std::optional<happened::DeathCause> cause = game.deathCause(level.window))
        game.report(happened::HeroDied{level.window, *cause});
}
} // namespace

void deathTick(Game& game, const LevelRules& level) {
    for (int i = 0; i < level.scanCount; ++i) {
        for (DeathStage stage : level.deathOrder) {
            switch (stage) {
            case DeathStage::HideHero:
                hideHero(game, level);
                break;
            case DeathStage::Recolour:
                // The one stage that uses i: with firstBarrier 10 and scanCount 3, pieces 10, 11
                // and 12 are recoloured in turn, each with its own random draw.
                game.setPieceFill(level.window, level.firstBarrier + i,
                                  randomPaletteColor(game.random()));
                break;
            case DeathStage::DisableWindow:
                game.disable(level.window);
                break;
            case DeathStage::OpenGameOver:
                game.open(WindowId::GameOver);
                break;
            case DeathStage::SetMarker:
                setDeathMarker(game, level.marker);
                break;
            }
        }
    }
}

} // namespace zorvik
