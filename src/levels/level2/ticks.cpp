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
                  .hero = hero,
                  .door = door,
                  .deathTimer = deathTimer,
                  .contact = {googa1, googa2, googa3, googa4},
                  .reveal = {},
                  .exit = DoorExit::None,
                  .finish = {}};
}
} // namespace

const Patrol& googa4Patrol() {
    static const Patrol p = level2ContactOnly(googa4Counter, {{kGooga4, level2::kGooga4Track}});
    return p;
}

const Patrol& googa1Patrol() {
    static const Patrol p = level2ContactOnly(
        googa1Counter, {{kGooga1, level2::kGooga1Track}, {kGooga2, level2::kGooga2Track}});
    return p;
}

const Patrol& googa3Patrol() {
    static const Patrol p{.window = WindowId::Level2,
                          .counter = googa3Counter,
                          .resetTo = 2,
                          .movers = {{kGooga3, level2::kGooga3Track}},
                          .hero = hero,
                          .door = door,
                          .deathTimer = deathTimer,
                          .contact = {googa1, googa2, googa3},
                          .reveal = {gem1, gem2, gem3, gem4, gem5, gem6, gem7},
                          .exit = DoorExit::Always,
                          .finish = kExitByGooga3Timer};
    return p;
}

void googa4Tick(Game& game) {
    patrolTick(game, googa4Patrol());
}

void googa1Tick(Game& game) {
    patrolTick(game, googa1Patrol());
}

void googa3Tick(Game& game) {
    patrolTick(game, googa3Patrol());
}

} // namespace zorvik::level2
