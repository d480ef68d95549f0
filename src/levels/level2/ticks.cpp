/*
 * Defines what the three Level 2 patrol timers play. Two patrols come from level2ContactOnly; the
 * one for googa3Timer is written out because it alone reveals the door and ends the level. Each
 * accessor returns the very object its tick plays, so the forecast works from the same tracks.
 */
#include "levels/level2/level2.h"

#include "engine/patrol.h"
#include "levels/level2/tracks.h"

namespace zorvik::level2 {

namespace {
constexpr Track kGooga4Tracks[] = {{kGooga4, level2::kGooga4Track}};
// Two tracks share one counter, so googa1 and googa2 advance on the same tick and a change to one
// track's timing must be weighed against the other.
constexpr Track kGooga1Tracks[] = {{kGooga1, level2::kGooga1Track},
                                   {kGooga2, level2::kGooga2Track}};
constexpr Track kGooga3Tracks[] = {{kGooga3, level2::kGooga3Track}};
constexpr int kAllContact[] = {googa1, googa2, googa3, googa4};
// googa4 is left out, so contact with it is tested on the ticks of googa4Timer and googa1Timer but
// not on this one.
constexpr int kGooga3Contact[] = {googa1, googa2, googa3};
constexpr int kGooga3Reveal[] = {gem1, gem2, gem3, gem4, gem5, gem6, gem7};

// The two Level 2 timers that test imgGooga4 and neither reveal the door nor let the hero out.
constexpr Patrol level2ContactOnly(int counter, std::span<const Track> movers) {
    return Patrol{.window = WindowId::Level2,
                  .counter = counter,
                  .resetTo = 0,
                  .movers = movers,
                  .hero = hero,
                  .door = door,
                  .deathTimer = deathTimer,
                  .contact = kAllContact,
                  .reveal = {},
                  .exit = DoorExit::None,
                  .finish = {}};
}

constexpr Patrol kGooga4Patrol = level2ContactOnly(googa4Counter, kGooga4Tracks);
constexpr Patrol kGooga1Patrol = level2ContactOnly(googa1Counter, kGooga1Tracks);
// The counter resets to 2, not 0 as in the other two patrols, and the exit mode is Always where
// Level 1 has WhenShown. Carrying over either value from those patrols would change how this one
// runs.
constexpr Patrol kGooga3Patrol{.window = WindowId::Level2,
                               .counter = googa3Counter,
                               .resetTo = 2,
                               .movers = kGooga3Tracks,
                               .hero = hero,
                               .door = door,
                               .deathTimer = deathTimer,
                               .contact = kGooga3Contact,
                               .reveal = kGooga3Reveal,
                               .exit = DoorExit::Always,
                               .finish = kExitByGooga3Timer};
} // namespace

const Patrol& googa4Patrol() {
    return kGooga4Patrol;
}

const Patrol& googa1Patrol() {
    return kGooga1Patrol;
}

const Patrol& googa3Patrol() {
    return kGooga3Patrol;
}

void googa4Tick(Game& game) {
    patrolTick(game, kGooga4Patrol);
}

void googa1Tick(Game& game) {
    patrolTick(game, kGooga1Patrol);
}

void googa3Tick(Game& game) {
    patrolTick(game, kGooga3Patrol);
}

} // namespace zorvik::level2
