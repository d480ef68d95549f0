/*
 * Carries out one death tick by running the level's list of steps once per scanned barrier, so the
 * same window effects repeat while the recoloured barrier changes.
 */
#include "engine/death.h"

#include "engine/death_marker.h"
#include "engine/palette.h"
#include "toolkit/game.h"

namespace zorvik {

void deathTick(Game& game, const LevelRules& level) {
    for (int i = 0; i < level.scanCount; ++i) {
        // A scanCount of 3 means 15 steps and, with Recolour listed once, three random draws; a
        // count of 0 does nothing, not even hiding the hero.
        for (DeathStep step : level.deathOrder) {
            switch (step) {
            case DeathStep::HideHero:
                game.piece(level.window, level.hero).visible = false;
                break;
            case DeathStep::Recolour:
                game.piece(level.window, level.firstBarrier + i).fill =
                    randomPaletteColor(game.random());
                break;
            case DeathStep::DisableWindow:
                game.disable(level.window);
                break;
            case DeathStep::OpenGameOver:
                game.open(WindowId::GameOver);
                break;
            case DeathStep::SetMarker:
                setDeathMarker(game, level.marker);
                break;
            }
        }
    }
}

} // namespace zorvik
