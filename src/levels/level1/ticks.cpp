#include "levels/level1/level1.h"

#include "engine/patrol.h"
#include "levels/level1/tracks.h"

namespace zorvik::level1 {

namespace {
Patrol level1Patrol(int counter, Track track, std::span<const WindowAction> finish) {
    return Patrol{.window = WindowId::Level1,
                  .counter = counter,
                  .resetTo = 0,
                  .movers = {track},
                  .hero = hero,
                  .door = door,
                  .deathTimer = deathTimer,
                  .contact = {googa1, googa2},
                  .reveal = {gem1, gem2, gem3, gem4, gem5},
                  .exit = DoorExit::WhenShown,
                  .finish = finish};
}
} // namespace

const Patrol& googa2Patrol() {
    static const Patrol p =
        level1Patrol(googa2Counter, {kGooga2, level1::kGooga2Track}, kExitByGooga2Timer);
    return p;
}

const Patrol& googa1Patrol() {
    static const Patrol p =
        level1Patrol(googa1Counter, {kGooga1, level1::kGooga1Track}, kExitByGooga1Timer);
    return p;
}

void googa2Tick(Game& game) {
    patrolTick(game, googa2Patrol());
}

void googa1Tick(Game& game) {
    patrolTick(game, googa1Patrol());
}

} // namespace zorvik::level1
