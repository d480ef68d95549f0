#include "engine/forecast.h"
#include "levels/level3/level3.h"
#include "levels/level3/squad.h"
#include "levels/level3/tick.h"
#include "levels/level3/walker.h"
#include "levels/level3/walls.h"

namespace zorvik::level3 {

namespace {
constexpr MoverTimer kTimers[] = {
    {wallTimer, &wallStepAhead},
    {walkerTimer, &walkerStepAhead},
    {squadTimer, &squadStepAhead},
};
constexpr ForecastMover kMovers[] = {
    {wall1, MoverKind::Wall, 1, wallTimer},
    {wall2, MoverKind::Wall, 2, wallTimer},
    {firstGooga + 0, MoverKind::Googa, 1, squadTimer},
    {firstGooga + 1, MoverKind::Googa, 2, squadTimer},
    {firstGooga + 2, MoverKind::Googa, 3, squadTimer},
    {firstGooga + 3, MoverKind::Googa, 4, squadTimer},
    {firstGooga + 4, MoverKind::Googa, 5, squadTimer},
    {kLoopWalker, MoverKind::Walker, 1, walkerTimer},
};
static_assert(std::size(kMovers) <= ForecastBoard::kMaxMovers);

// A Googa stands where its piece is; a sliding wall where it kills.
happened::Place cellOf(int piece, happened::Place at) {
    return piece == wall1 || piece == wall2 ? wallCell(piece, at) : at;
}
} // namespace

const MoverTimetable& moverTimetable() {
    static const MoverTimetable t{WindowId::Level3, hero, deathTimer, kTimers, kMovers, &cellOf};
    return t;
}

} // namespace zorvik::level3
