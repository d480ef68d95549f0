#include "levels/level1/level1.h"

#include "engine/patrol.h"
#include "levels/level1/tracks.h"

namespace zorvik::level1 {

namespace {
Patrol level1Patrol(int counter, Track track, std::span<const WindowStep> finish) {
    return Patrol{.window = WindowId::Level1,
                  .counter = counter,
                  .resetTo = 0,
                  .movers = {track},
                  .hero = imgZor,
                  .door = imgDoor,
                  .dietmr = dietmr,
                  .contact = {imgGooga, imgGooga2},
                  .reveal = {imgGem, imgGem2, imgGem3, imgGem4, imgGem5},
                  .exit = DoorExit::WhenShown,
                  .finish = finish};
}
} // namespace

void onGooga2Tmr(Game& game) {
    static const Patrol p =
        level1Patrol(Googa2TmrStep, {imgGooga2, tracks::level1Googa2}, kExitByGooga2Tmr);
    patrolTick(game, p);
}

void onGoogaTmr(Game& game) {
    static const Patrol p =
        level1Patrol(GoogaTmrStep, {imgGooga, tracks::level1Googa}, kExitByGoogaTmr);
    patrolTick(game, p);
}

} // namespace zorvik::level1
