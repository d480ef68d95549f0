/*
 * Tells the forecast which timer drives each Level 3 mover and which function plays that timer's
 * move ahead. moverTimetable() builds the timetable from these tables on its first call and
 * returns the same one afterwards.
 */
#include "engine/forecast.h"
#include "levels/level3/level3.h"
#include "levels/level3/squad.h"
#include "levels/level3/tick.h"
#include "levels/level3/walker.h"
#include "levels/level3/walls.h"

namespace zorvik::level3 {

namespace {
constexpr MoverTimer kTimers[] = {
    {wallTimer, &wallMoveAhead},
    {walkerTimer, &walkerMoveAhead},
    {squadTimer, &squadMoveAhead},
};
constexpr ForecastMover kMovers[] = {
    {kWall1, wallTimer},         {kWall2, wallTimer},         {squadGooga(0), squadTimer},
    {squadGooga(1), squadTimer}, {squadGooga(2), squadTimer}, {squadGooga(3), squadTimer},
    {squadGooga(4), squadTimer}, {kWalker, walkerTimer},
};
static_assert(std::size(kMovers) <= ForecastBoard::kMaxMovers);

// A Googa stands where its piece is; a sliding wall where it kills.
happened::Place cellOf(int piece, happened::Place at) {
    // With wall1 at Left 4300 this gives (4500, 4000), a listed kill; at 4100 none is listed, so
    // the Left rounds down to 4000.
    return piece == wall1 || piece == wall2 ? wallCell(piece, at) : at;
}
} // namespace

const MoverTimetable& moverTimetable() {
    static const MoverTimetable t{WindowId::Level3, hero, deathTimer, kTimers, kMovers, &cellOf};
    return t;
}

} // namespace zorvik::level3
