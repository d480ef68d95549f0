/*
 * Links the four Level 2 Googas to three timers for the forecast. googa1Timer serves two of them,
 * so its single entry in kTimers plays both tracks, from the same Patrol as the live tick.
 */
#include "engine/forecast.h"
#include "engine/patrol.h"
#include "levels/level2/level2.h"

namespace zorvik::level2 {

namespace {
constexpr MoverTimer kTimers[] = {
    {googa4Timer, [](ForecastBoard& b) { patrolMove(b, googa4Patrol()); }},
    {googa3Timer, [](ForecastBoard& b) { patrolMove(b, googa3Patrol()); }},
    {googa1Timer, [](ForecastBoard& b) { patrolMove(b, googa1Patrol()); }},
};
constexpr ForecastMover kMovers[] = {
    {kGooga1, googa1Timer},
    {kGooga2, googa1Timer},
    {kGooga3, googa3Timer},
    {kGooga4, googa4Timer},
};
} // namespace

const MoverTimetable& moverTimetable() {
    static const MoverTimetable t{WindowId::Level2, hero, deathTimer, kTimers, kMovers};
    return t;
}

} // namespace zorvik::level2
