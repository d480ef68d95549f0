/*
 * Plays the two Level 1 patrols. Each timer has a constant Patrol with its own counter, track and
 * finishing actions, while the contact and reveal lists are shared. The tick and the accessor that
 * the forecast calls use the same object.
 */
#include "levels/level1/level1.h"

#include "engine/patrol.h"
#include "levels/level1/tracks.h"

namespace zorvik::level1 {

namespace {
constexpr int kContact[] = {googa1, googa2};
constexpr int kReveal[] = {gem1, gem2, gem3, gem4, gem5};
// A Track has to refer to its waypoints rather than copy them: the arrays are only declared extern
// here, so a constexpr table cannot read their values.
constexpr Track kGooga2Tracks[] = {{kGooga2, level1::kGooga2Track}};
constexpr Track kGooga1Tracks[] = {{kGooga1, level1::kGooga1Track}};

constexpr Patrol level1Patrol(int counter, std::span<const Track> movers,
                              std::span<const WindowAction> finish) {
    return Patrol{.window = WindowId::Level1,
                  .counter = counter,
                  .resetTo = 0,
                  .movers = movers,
                  .hero = hero,
                  .door = door,
                  .deathTimer = deathTimer,
                  .contact = kContact,
                  .reveal = kReveal,
                  .exit = DoorExit::WhenShown,
                  .finish = finish};
}

constexpr Patrol kGooga2Patrol = level1Patrol(googa2Counter, kGooga2Tracks, kExitByGooga2Timer);
constexpr Patrol kGooga1Patrol = level1Patrol(googa1Counter, kGooga1Tracks, kExitByGooga1Timer);
} // namespace

const Patrol& googa2Patrol() {
    return kGooga2Patrol;
}

const Patrol& googa1Patrol() {
    return kGooga1Patrol;
}

void googa2Tick(Game& game) {
    patrolTick(game, kGooga2Patrol);
}

void googa1Tick(Game& game) {
    patrolTick(game, kGooga1Patrol);
}

} // namespace zorvik::level1
