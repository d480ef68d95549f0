#include "engine/forecast.h"
#include "engine/patrol.h"
#include "levels/level2/level2.h"

namespace zorvik::level2 {

namespace {
constexpr MoverTimer kTimers[] = {
    {googa4Timer, [](ForecastBoard& b) { patrolStep(b, googa4Patrol()); }},
    {googa3Timer, [](ForecastBoard& b) { patrolStep(b, googa3Patrol()); }},
    {googa1Timer, [](ForecastBoard& b) { patrolStep(b, googa1Patrol()); }},
};
constexpr ForecastMover kMovers[] = {
    {googa1, MoverKind::Googa, 1, googa1Timer},
    {googa2, MoverKind::Googa, 2, googa1Timer},
    {googa3, MoverKind::Googa, 3, googa3Timer},
    {googa4, MoverKind::Googa, 4, googa4Timer},
};
} // namespace

const MoverTimetable& moverTimetable() {
    static const MoverTimetable t{WindowId::Level2, hero, deathTimer, kTimers, kMovers};
    return t;
}

} // namespace zorvik::level2
