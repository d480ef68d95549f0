#include "engine/forecast.h"
#include "engine/patrol.h"
#include "levels/level1/level1.h"

namespace zorvik::level1 {

namespace {
constexpr MoverTimer kTimers[] = {
    {googa2Timer, [](ForecastBoard& b) { patrolStep(b, googa2Patrol()); }},
    {googa1Timer, [](ForecastBoard& b) { patrolStep(b, googa1Patrol()); }},
};
constexpr ForecastMover kMovers[] = {
    {googa1, MoverKind::Googa, 1, googa1Timer},
    {googa2, MoverKind::Googa, 2, googa2Timer},
};
} // namespace

const MoverTimetable& moverTimetable() {
    static const MoverTimetable t{WindowId::Level1, hero, deathTimer, kTimers, kMovers};
    return t;
}

} // namespace zorvik::level1
