/*
 * Chooses the key that moves the hero one cell along a shortest path to a goal on a level's board.
 * guidedKey builds a grid from the live barriers, marks the goal cells on it, and lets a
 * breadth-first search from the hero find the first step. A careful player searches a copy of the
 * grid on which the cells of danger are blocked too. Nothing is kept between calls, so each key is
 * chosen from the board as it then stands.
 */
#include "guide.h"

#include "board_facts.h"
#include "cell.h"
#include "level3_rules.h"
#include "levels/level3/level3.h"
#include "levels/level3/squad.h"
#include "toolkit/cell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace zorvik::fuzz {

namespace {
using test::GridPos;

// Gives nothing for a position that is not exactly on a cell. The limit of 1000 cells either way
// keeps the conversion to int in range and the grid built from such cells small.
std::optional<GridPos> cellAt(float left, float top) {
    const float c = left / kCell, r = top / kCell;
    if (c != std::floor(c) || r != std::floor(r) || std::abs(c) > 1000 || std::abs(r) > 1000)
        return std::nullopt;
    return GridPos{int(c), int(r)};
}
std::optional<GridPos> cellOf(const Piece& p) {
    return cellAt(p.left, p.top);
}

struct Move {
    char16_t key;
    int dc, dr;
};
// The order settles ties: of equally short paths the search finds the one whose key it tried
// first.
constexpr std::array<Move, 4> kMoves{{{u'8', 0, -1}, {u'4', -1, 0}, {u'6', 1, 0}, {u'2', 0, 1}}};

// The board's cells, one ring beyond the outermost barriers, and which of them hold one.
class Grid {
public:
    Grid(const LiveState& live, const LevelFacts& level) {
        std::vector<GridPos> walls;
        for (int i = 0; i < level.recoloured; ++i)
            if (auto c = cellOf(live.pieces[std::size_t(level.firstBarrier + i)]))
                walls.push_back(*c);
        // The bounds must be final before blocked_ is sized, since at() depends on them. They
        // start from cell (0, 0), so walls in columns 0 to 9 give columns -1 to 10, a width of 12.
        for (const GridPos& c : walls) {
            lo_.column = std::min(lo_.column, c.column - 1), lo_.row = std::min(lo_.row, c.row - 1);
            hi_.column = std::max(hi_.column, c.column + 1), hi_.row = std::max(hi_.row, c.row + 1);
        }
        blocked_.assign(size(), false);
        for (const GridPos& c : walls) blocked_[at(c)] = true;
    }
    bool inside(GridPos c) const {
        return c.column >= lo_.column && c.column <= hi_.column && c.row >= lo_.row &&
               c.row <= hi_.row;
    }
    // Row by row from the top left corner, for cells inside the grid only. With the corner at (-1,
    // -1) and a width of 12, column 2 of row 1 is 2 * 12 + 3 = 27.
    std::size_t at(GridPos c) const {
        return std::size_t((c.row - lo_.row) * width() + (c.column - lo_.column));
    }
    std::size_t size() const { return std::size_t(width() * (hi_.row - lo_.row + 1)); }
    bool blocked(GridPos c) const { return blocked_[at(c)]; }
    void block(GridPos c) {
        if (inside(c)) blocked_[at(c)] = true;
    }

private:
    int width() const { return hi_.column - lo_.column + 1; }
    GridPos lo_{0, 0}, hi_{0, 0};
    std::vector<bool> blocked_;
};

// The first key of a shortest path from `from` to a goal cell. A goal may stand on a barrier
// (the door always does): it is entered, never crossed.
std::optional<char16_t> firstKeyTowards(const Grid& grid, GridPos from,
                                        const std::vector<bool>& isGoal) {
    // Each cell reached carries the key of the first step that led to it, so no path has to be
    // traced back from the goal.
    std::vector<std::optional<char16_t>> firstKey(grid.size());
    std::vector<bool> seen(grid.size(), false);
    std::deque<GridPos> queue{from};
    seen[grid.at(from)] = true;
    while (!queue.empty()) {
        const GridPos c = queue.front();
        queue.pop_front();
        for (const Move& m : kMoves) {
            const GridPos n{c.column + m.dc, c.row + m.dr};
            if (!grid.inside(n) || seen[grid.at(n)]) continue;
            seen[grid.at(n)] = true;
            const std::optional<char16_t> key = c == from ? m.key : firstKey[grid.at(c)];
            // Tested before the barrier, or the door could never be reached. The start itself is
            // never tested; the caller deals with a hero already on a goal.
            if (isGoal[grid.at(n)]) return key;
            if (grid.blocked(n)) continue;
            firstKey[grid.at(n)] = key;
            queue.push_back(n);
        }
    }
    return std::nullopt;
}
// Joins the cells where Googas stand now with those their tables give for the counter's present
// value. A counter outside its table adds nothing, and a cell may appear twice.
std::vector<GridPos> dangerCells(const Game& game, const LiveState& live, const LevelFacts& level) {
    std::vector<GridPos> cells;
    const auto add = [&](float left, float top) {
        if (auto c = cellAt(left, top)) cells.push_back(*c);
    };
    for (int googa : level.allGoogas) {
        const Piece& p = live.pieces[std::size_t(googa)];
        add(p.left, p.top);
        // No table gives the walker's next cell here, so all four neighbours count as dangerous.
        if (googa == level3_rules::kWalker && level.window == WindowId::Level3)
            for (const Move& m : kMoves)
                add(p.left + kCell * float(m.dc), p.top + kCell * float(m.dr));
    }
    const Window& w = game.window(level.window);
    for (const TrackedGooga& g : level.googas) {
        const std::int16_t c = w.variable(level.counters[std::size_t(g.counter)].variable);
        if (c >= 0 && std::size_t(c) < g.track.size())
            add(g.track[std::size_t(c)].left, float(g.track[std::size_t(c)].top));
    }
    if (level.window == WindowId::Level3) {
        const std::int16_t c = w.variable(level3::squadCounter);
        if (c >= 0 && std::size_t(c) < level3::kSquadTable.size())
            for (const level3::Cell& next : level3::kSquadTable[std::size_t(c)])
                add(next.left, next.top);
    }
    return cells;
}
} // namespace

std::optional<char16_t> guidedKey(const Game& game, WindowId level, GuideGoal goal,
                                  GuideCare care) {
    const LevelFacts* facts = levelFacts(level);
    const LiveState* live = game.window(level).liveOrNull();
    if (!facts || !live) return std::nullopt;
    Grid grid(*live, *facts);
    const auto hero = cellOf(live->pieces[std::size_t(facts->hero)]);
    if (!hero || !grid.inside(*hero)) return std::nullopt;

    std::vector<bool> isGoal(grid.size(), false);
    const auto mark = [&](int piece) {
        const auto c = cellOf(live->pieces[std::size_t(piece)]);
        if (c && grid.inside(*c)) isGoal[grid.at(*c)] = true;
    };
    // Once the door shows, no gem is marked and the fallback below makes the door the goal.
    if (goal == GuideGoal::NearestGem && !live->pieces[std::size_t(facts->door)].visible)
        for (int gem : facts->gems)
            if (live->pieces[std::size_t(gem)].visible) mark(gem);
    if (goal == GuideGoal::Hazard) {
        for (int googa : facts->allGoogas) mark(googa);
        if (level == WindowId::Level3)
            for (const level3_rules::KillCell& k : level3_rules::kKillCells)
                if (auto c = cellAt(k.cell.left, k.cell.top)) isGoal[grid.at(*c)] = true;
    }
    // This also serves the Door goal, which marks nothing above, and a Hazard goal that found no
    // cell.
    if (std::find(isGoal.begin(), isGoal.end(), true) == isGoal.end()) mark(facts->door);
    if (isGoal[grid.at(*hero)]) return std::nullopt;
    if (care == GuideCare::Reckless) return firstKeyTowards(grid, *hero, isGoal);

    // Keep off every cell where a Googa stands or will stand after its next tick; step aside
    // when the hero stands on one, and wait where no path keeps off them.
    const std::vector<GridPos> danger = dangerCells(game, *live, *facts);
    // A copy has the same bounds, so the indices in isGoal hold for it as well.
    Grid wary = grid;
    for (const GridPos& c : danger) wary.block(c);
    if (std::find(danger.begin(), danger.end(), *hero) != danger.end()) {
        // Getting away comes before the goal: the first free neighbour wins, even if it leads away
        // from the goal. From (3, 4) the cells tried are (3, 3), (2, 4), (4, 4) and (3, 5).
        for (const Move& m : kMoves) {
            const GridPos n{hero->column + m.dc, hero->row + m.dr};
            if (wary.inside(n) && !wary.blocked(n)) return m.key;
        }
        return std::nullopt;
    }
    return firstKeyTowards(wary, *hero, isGoal);
}

} // namespace zorvik::fuzz
