#include "engine/forecast.h"
#include "levels/level2/level2.h"

namespace zorvik::level2 {

namespace {
constexpr MoverTimer kTimers[] = {
    {googa4Timer, &googa4StepAhead},
    {googa3Timer, &googa3StepAhead},
    {googa1Timer, &googa1StepAhead},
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
