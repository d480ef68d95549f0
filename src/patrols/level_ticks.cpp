/*
 * Describes each patrol timer of Levels 1 and 2 as constant data and passes it to patrolTick,
 * which does the work. A Patrol names the counter, the movers, the pieces to test and the way out;
 * the changing step number stays in the game's variables. Timers of one level overlap in what they
 * test, so a contact can be noticed by a timer that did not move the Googa concerned.
 */
#include "patrols/level_ticks.h"

#include "levels/level1.h"
#include "levels/level2.h"
#include "patrols/patrol.h"
#include "patrols/tracks.h"

namespace zorvik {

namespace {
namespace l1 = level1;
namespace l2 = level2;

// Both Level 1 timers test both Googas and all five gems; only counter, track and exit steps
// differ. The finish span does not own its steps, so they must outlive the static Patrol built
// from it, as the constexpr exit arrays do.
Patrol level1Patrol(int counter, Track track, std::span<const WindowStep> finish) {
    return Patrol{.window = WindowId::Level1,
                  .counter = counter,
                  .resetTo = 0,
                  .movers = {track},
                  .hero = l1::imgZor,
                  .door = l1::imgDoor,
                  .dietmr = l1::dietmr,
                  .contact = {l1::imgGooga, l1::imgGooga2},
                  .reveal = {l1::imgGem, l1::imgGem2, l1::imgGem3, l1::imgGem4, l1::imgGem5},
                  .exit = DoorExit::WhenShown,
                  .finish = finish};
}

// The two Level 2 timers that test imgGooga4 and neither reveal the door nor let the hero out.
Patrol level2ContactOnly(int counter, std::vector<Track> movers) {
    // The empty reveal list keeps patrolTick from showing the door, and DoorExit::None keeps it
    // from running any exit steps.
    return Patrol{.window = WindowId::Level2,
                  .counter = counter,
                  .resetTo = 0,
                  .movers = std::move(movers),
                  .hero = l2::imgZor,
                  .door = l2::imgDoor,
                  .dietmr = l2::dietmr,
                  .contact = {l2::imgGooga, l2::imgGooga2, l2::imgGooga3, l2::imgGooga4},
                  .reveal = {},
                  .exit = DoorExit::None,
                  .finish = {}};
}
} // namespace

void level1::onGooga2Tmr(Game& game) {
    // Built on the first tick and reused by later ones; being const, it carries nothing from one
    // tick to the next.
    static const Patrol p =
        level1Patrol(l1::Googa2TmrStep, {l1::imgGooga2, tracks::level1Googa2}, kExitByGooga2Tmr);
    patrolTick(game, p);
}

void level1::onGoogaTmr(Game& game) {
    static const Patrol p =
        level1Patrol(l1::GoogaTmrStep, {l1::imgGooga, tracks::level1Googa}, kExitByGoogaTmr);
    patrolTick(game, p);
}

void level2::onGooga4tmr(Game& game) {
    static const Patrol p =
        level2ContactOnly(l2::Googa4tmrStep, {{l2::imgGooga4, tracks::level2Googa4}});
    patrolTick(game, p);
}

// Two Googas advance on one counter, so they are always at the same waypoint number of their own
// tracks.
void level2::onGoogaTmr(Game& game) {
    static const Patrol p =
        level2ContactOnly(l2::GoogaTmrStep, {{l2::imgGooga, tracks::level2Googa},
                                             {l2::imgGooga2, tracks::level2Googa2}});
    patrolTick(game, p);
}

void level2::onGppgaTmr2(Game& game) {
    // Resetting to 2 makes waypoint 3 the next one after the last, so waypoints 1 and 2 serve only
    // as a way in: 1 to 14, then 3 to 14 over and over. DoorExit::Always lets the hero leave even
    // while the door is hidden.
    static const Patrol p{.window = WindowId::Level2,
                          .counter = l2::GppgaTmr2Step,
                          .resetTo = 2,
                          .movers = {{l2::imgGooga3, tracks::level2Googa3}},
                          .hero = l2::imgZor,
                          .door = l2::imgDoor,
                          .dietmr = l2::dietmr,
                          .contact = {l2::imgGooga, l2::imgGooga2, l2::imgGooga3},
                          .reveal = {l2::imgGem, l2::imgGem2, l2::imgGem3, l2::imgGem4, l2::imgGem5,
                                     l2::imgGem6, l2::imgGem7},
                          .exit = DoorExit::Always,
                          .finish = kExitByGppgaTmr2};
    patrolTick(game, p);
}

} // namespace zorvik
