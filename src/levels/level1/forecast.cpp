/*
 * Ties each Level 1 Googa to its timer, and each timer to the Patrol its live tick plays, so a
 * changed track reaches the forecast and the game together.
 */
#include "engine/forecast.h"
#include "engine/patrol.h"
#include "levels/level1/level1.h"

namespace zorvik::level1 {

namespace {
constexpr MoverTimer kTimers[] = {
    {googa2Timer, [](ForecastBoard& b) { patrolMove(b, googa2Patrol()); }},
    {googa1Timer, [](ForecastBoard& b) { patrolMove(b, googa1Patrol()); }},
};
constexpr ForecastMover kMovers[] = {
    {kGooga1, googa1Timer},
    {kGooga2, googa2Timer},
};
} // namespace

const MoverTimetable& moverTimetable() {
    static const MoverTimetable t{WindowId::Level1, hero, deathTimer, kTimers, kMovers};
    return t;
}

} // namespace zorvik::level1
