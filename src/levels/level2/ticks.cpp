#include "levels/level2/level2.h"

#include "engine/patrol.h"
#include "levels/level2/tracks.h"

namespace zorvik::level2 {

namespace {
// The two Level 2 timers that test imgGooga4 and neither reveal the door nor let the hero out.
Patrol level2ContactOnly(int counter, std::vector<Track> movers) {
    return Patrol{.window = WindowId::Level2,
                  .counter = counter,
                  .resetTo = 0,
                  .movers = std::move(movers),
                  .hero = imgZor,
                  .door = imgDoor,
                  .dietmr = dietmr,
                  .contact = {imgGooga, imgGooga2, imgGooga3, imgGooga4},
                  .reveal = {},
                  .exit = DoorExit::None,
                  .finish = {}};
}
} // namespace

void onGooga4tmr(Game& game) {
    static const Patrol p = level2ContactOnly(Googa4tmrStep, {{imgGooga4, tracks::level2Googa4}});
    patrolTick(game, p);
}

void onGoogaTmr(Game& game) {
    static const Patrol p = level2ContactOnly(
        GoogaTmrStep, {{imgGooga, tracks::level2Googa}, {imgGooga2, tracks::level2Googa2}});
    patrolTick(game, p);
}

void onGppgaTmr2(Game& game) {
    static const Patrol p{.window = WindowId::Level2,
                          .counter = GppgaTmr2Step,
                          .resetTo = 2,
                          .movers = {{imgGooga3, tracks::level2Googa3}},
                          .hero = imgZor,
                          .door = imgDoor,
                          .dietmr = dietmr,
                          .contact = {imgGooga, imgGooga2, imgGooga3},
                          .reveal = {imgGem, imgGem2, imgGem3, imgGem4, imgGem5, imgGem6, imgGem7},
                          .exit = DoorExit::Always,
                          .finish = kExitByGppgaTmr2};
    patrolTick(game, p);
}

} // namespace zorvik::level2
