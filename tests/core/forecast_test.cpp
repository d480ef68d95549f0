// The forecast of approaching movers, held against what the levels really do: a hero who stands
// still meets every mover the forecast names, at the tick and on the side it names, and no mover
// comes near that it left out.

#include "engine/forecast.h"
#include "level_facts.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace zorvik {
inline void PrintTo(const Approach& a, std::ostream* os) {
    static const char* const kSides[] = {"up", "down", "left", "right"};
    *os << "piece " << a.mover.piece << " in " << a.ticks << " ticks (" << a.inMs << " ms) "
        << (a.side ? kSides[std::size_t(*a.side)] : "on the hero");
}
} // namespace zorvik

namespace zorvik::test {

namespace {
using W = WindowId;
constexpr int kHorizon = 4;

struct HeroCell {
    int column, row;
};

bool playable(const Game& game, const MoverTimetable& table) {
    const LiveState* live = game.window(table.window).liveOrNull();
    return live && live->visible && live->enabled &&
           live->pieces[std::size_t(table.hero)].visible &&
           !game.timerEnabled(table.window, table.deathTimer);
}

// The side of the hero's cell that `cell` is on; nothing when it is the hero's own cell, and
// no answer at all when it is neither.
std::optional<std::optional<Direction>> sideOf(happened::Place hero, happened::Place cell) {
    const float right = cell.left - hero.left;
    const float down = cell.top - hero.top;
    if (right == 0 && down == 0) return std::optional<Direction>{};
    if (right == 0 && down == -kCellTwips) return Direction::Up;
    if (right == 0 && down == kCellTwips) return Direction::Down;
    if (down == 0 && right == -kCellTwips) return Direction::Left;
    if (down == 0 && right == kCellTwips) return Direction::Right;
    return std::nullopt;
}

// When a tick of a mover's timer came, and whether the mover then stood on the hero's cell or
// next to it.
struct MoverTick {
    std::int64_t at;
    std::optional<std::optional<Direction>> side;
};

// What a hero who stands still met from `now` on, read off what the game did after: for every
// mover, the first of its timer's next `horizon` ticks after which it stood on the hero's cell
// or next to it.
std::vector<Approach> whatHappened(const MoverTimetable& table,
                                   const std::vector<std::vector<MoverTick>>& ticks,
                                   std::int64_t now, int horizon) {
    std::vector<Approach> happened;
    for (std::size_t m = 0; m < table.movers.size(); ++m) {
        const auto next = std::find_if(ticks[m].begin(), ticks[m].end(),
                                       [&](const MoverTick& t) { return t.at > now; });
        for (int tick = 1; tick <= horizon && next + tick - 1 < ticks[m].end(); ++tick)
            if (const MoverTick& t = *(next + tick - 1); t.side) {
                happened.push_back({table.movers[m], tick, t.at - now, *t.side});
                break;
            }
    }
    // The soonest first, and at one instant a mover on the hero's cell before one beside it.
    std::stable_sort(happened.begin(), happened.end(), [](const Approach& a, const Approach& b) {
        return a.inMs != b.inMs ? a.inMs < b.inMs : a.onHero() && !b.onHero();
    });
    return happened;
}

// What the forecasts of one run said, for the cases' expectations.
struct Heard {
    int forecasts = 0;   // made while the board could be played
    int besides = 0;     // entries of a mover next to the hero
    int onHero = 0;      // entries of a mover on the hero's cell
    bool caught = false; // the hero died as it waited
};

// A run of `ms` on `level` with the hero standing on `cell` from the start: the forecast made at
// every instant between ticks must be what then happened, and nothing once the board is lost.
// The game plays on, instant by instant, until every mover timer has ticked `kHorizon` times
// after the last forecast, and after each instant the movers whose timers ticked are looked at.
Heard expectForecastsComeTrue(Play& play, W level, HeroCell cell, std::int64_t ms) {
    const MoverTimetable& table = *moverTimetable(level);
    const happened::Place hero{kCellTwips * float(cell.column), kCellTwips * float(cell.row)};
    play.place(level, table.hero, hero.left, hero.top);
    struct Said {
        std::int64_t at;
        std::vector<Approach> forecast;
        bool playable;
    };
    std::vector<Said> said;
    std::vector<std::vector<MoverTick>> ticks(table.movers.size());
    std::map<int, int> ticksAfterEnd; // by timer
    std::int64_t end = play.game.now() + ms;
    const auto done = [&] {
        for (const MoverTimer& t : table.timers)
            if (ticksAfterEnd[t.timer] < kHorizon) return false;
        return true;
    };
    while (!done()) {
        Game& game = play.game;
        if (game.now() < end) {
            said.push_back({game.now(), {}, playable(game, table)});
            forecastApproaches(game, table, kHorizon, said.back().forecast);
            if (!said.back().playable) end = game.now(); // lost: nothing more to forecast
        }
        std::map<int, std::optional<std::int64_t>> due;
        for (const MoverTimer& t : table.timers) due[t.timer] = game.timerDue(level, t.timer);
        const std::int64_t next = *game.nextDue();
        game.advanceTo(next);
        EXPECT_TRUE(game.window(level).isOpen()) << "a hero who waits never leaves";
        if (!game.window(level).isOpen()) break;
        for (std::size_t m = 0; m < table.movers.size(); ++m) {
            const ForecastMover& mover = table.movers[m];
            if (due[mover.timer] != next) continue;
            const Piece& p = game.piece(level, mover.piece);
            const happened::Place at{p.left, p.top};
            ticks[m].push_back(
                {next, sideOf(hero, table.cellOf ? table.cellOf(mover.piece, at) : at)});
        }
        for (const MoverTimer& t : table.timers)
            if (due[t.timer] == next && next > end) ++ticksAfterEnd[t.timer];
    }

    Heard heard;
    for (const Said& s : said) {
        if (!s.playable) {
            EXPECT_EQ(s.forecast, std::vector<Approach>{}) << "a lost board forecasts nothing";
            heard.caught = true;
            break;
        }
        ++heard.forecasts;
        const std::vector<Approach> happened = whatHappened(table, ticks, s.at, kHorizon);
        EXPECT_EQ(s.forecast, happened) << "at " << s.at << " ms";
        if (s.forecast != happened) break; // one mismatch tells it; the rest would repeat it
        for (const Approach& a : s.forecast) ++(a.onHero() ? heard.onHero : heard.besides);
    }
    return heard;
}

// Every cell a hero can stand on, on the board as it opens: no barrier, door or gem on it.
std::vector<HeroCell> standingCells(const LevelFacts& level, const Game& game) {
    const std::vector<Piece>& pieces = game.window(level.window).live().pieces;
    std::vector<HeroCell> cells;
    for (int row = 0; row < level.rows; ++row)
        for (int column = 0; column < level.columns; ++column) {
            const auto here = [&](int p) {
                const Piece& piece = pieces[std::size_t(p)];
                return piece.left == kCellTwips * float(column) &&
                       piece.top == kCellTwips * float(row);
            };
            bool taken = here(level.door);
            for (int b = 0; b < level.barriers; ++b) taken = taken || here(level.firstBarrier + b);
            for (int gem : level.gems) taken = taken || here(gem);
            if (!taken) cells.push_back({column, row});
        }
    return cells;
}
} // namespace

// Cells chosen on each level's tracks and beside them, at the easiest and the hardest tempo and
// in both timer orders: the forecasts come true, and each case meets what it was chosen for.
TEST(Forecast, ComesTrueForAHeroWhoWaits) {
    struct Case {
        const char* what;
        W level;
        const char* difficulty;
        HeroCell cell;
        bool caught; // a mover reaches the hero's cell and kills it
    };
    // clang-format off
    const Case cases[] = {
        {"Level 1 start, nothing near",          W::Level1, "cmdEasy",   {1, 1},  false},
        {"Level 1 beside imgGooga's way",        W::Level1, "cmdEasy",   {4, 5},  false},
        {"Level 1 on imgGooga's track",          W::Level1, "cmdInsane", {1, 5},  true},
        {"Level 1 beside imgGooga2's way",       W::Level1, "cmdEasy",   {9, 5},  false},
        {"Level 2 on the shared timer's track",  W::Level2, "cmdEasy",   {1, 4},  true},
        {"Level 2 on imgGooga4's way",           W::Level2, "cmdInsane", {15, 4}, true},
        {"Level 2 beside imgGooga2's way",       W::Level2, "cmdInsane", {3, 2},  false},
        {"Level 3 start",                        W::Level3, "cmdEasy",   {7, 2},  false},
        {"Level 3 in the squad's lane",          W::Level3, "cmdInsane", {3, 5},  true},
        {"Level 3 on a sliding wall's cell",     W::Level3, "cmdEasy",   {9, 8},  true},
        {"Level 3 between the sliding walls",    W::Level3, "cmdEasy",   {9, 9},  false},
        {"Level 3 on the loop walker's way",     W::Level3, "cmdEasy",   {11, 5}, true},
    };
    // clang-format on
    for (const Case& c : cases)
        for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
            SCOPED_TRACE(std::string(c.what) +
                         (order == TimerOrder::Forward ? ", forward" : ", reverse"));
            Play play(order);
            play.openLevel(c.level, c.difficulty);
            const Heard heard = expectForecastsComeTrue(play, c.level, c.cell, 15000);
            EXPECT_GT(heard.forecasts, 0);

            EXPECT_EQ(heard.caught, c.caught);
            if (c.caught) {
                EXPECT_GT(heard.onHero, 0) << "the mover that kills was forecast";
            }
        }
}

// No cell of any board hides an arrival from the forecast: a hero left on each cell a hero can
// stand on, at every difficulty, in both timer orders, for 20 s (several cycles of every mover).
TEST(Forecast, ComesTrueOnEveryCellOfEveryBoard) {
    for (const LevelFacts* level : allLevels())
        for (const char* difficulty : {"cmdEasy", "cmdModerate", "cmdHard", "cmdInsane"})
            for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
                Play start(order);
                start.openLevel(level->window, difficulty);
                for (const HeroCell cell : standingCells(*level, start.game)) {
                    SCOPED_TRACE(std::string(level->name) + " " + difficulty + " (" +
                                 std::to_string(cell.column) + ", " + std::to_string(cell.row) +
                                 ")" + (order == TimerOrder::Forward ? ", forward" : ", reverse"));
                    Play play = start;
                    expectForecastsComeTrue(play, level->window, cell, 20000);
                }
            }
}

// A sliding wall counts as on the hero's cell exactly where the Level 3 tick kills a hero there:
// at its own Left and two of the Lefts it slides through, not the others.
TEST(Forecast, ASlidingWallIsOnTheHeroWhereItKills) {
    struct Case {
        int wall;
        float heroTop;
        float wallLeft;
        bool kills;
    };
    // clang-format off
    const Case cases[] = {
        {level3::wall1, 4000, 4500, true},  {level3::wall1, 4000, 4300, true},
        {level3::wall1, 4000, 4200, true},  {level3::wall1, 4000, 4100, false},
        {level3::wall1, 4000, 4000, false}, {level3::wall1, 4000, 4400, false},
        {level3::wall2, 5000, 4500, true},  {level3::wall2, 5000, 4300, true},
        {level3::wall2, 5000, 4200, true},  {level3::wall2, 5000, 4100, false},
        {level3::wall2, 5000, 4000, false}, {level3::wall2, 5000, 4400, false},
    };
    // clang-format on
    const MoverTimetable& table = *moverTimetable(W::Level3);
    for (const Case& c : cases) {
        SCOPED_TRACE("wall " + std::to_string(c.wall) + " at " + std::to_string(c.wallLeft));
        Play play;
        play.openLevel(W::Level3);
        play.game.setTimerEnabled(W::Level3, level3::wallTimer, false);
        play.place(W::Level3, level3::wall1, 4000, 4000);
        play.place(W::Level3, level3::wall2, 4000, 5000);
        play.place(W::Level3, c.wall, c.wallLeft, c.heroTop);
        play.place(W::Level3, level3::hero, 4500, c.heroTop);
        const bool onHero =
            table.cellOf(c.wall, {c.wallLeft, c.heroTop}) == happened::Place{4500, c.heroTop};
        EXPECT_EQ(onHero, c.kills);
        play.advance(250); // the squad's tick, which tests the walls
        EXPECT_EQ(play.deathArmed(W::Level3, level3::deathTimer), c.kills);
    }
}

// The forecast reads the game and changes nothing in it; on a board that cannot be played it is
// empty; and each entry names its mover as the board's other answers do.
TEST(Forecast, OnlyReadsTheGameAndIsEmptyOnALostBoard) {
    Play play;
    play.openLevel(W::Level3);
    play.place(W::Level3, level3::hero, 4500, 4500); // between the sliding walls
    const MoverTimetable& table = *moverTimetable(W::Level3);
    const Game before = play.game;
    std::vector<Approach> forecast;
    forecastApproaches(play.game, table, kHorizon, forecast);
    ASSERT_FALSE(forecast.empty());
    EXPECT_EQ(play.game.now(), before.now());
    EXPECT_EQ(play.game.nextDue(), before.nextDue());
    for (const ForecastMover& m : table.movers) {
        EXPECT_EQ(play.piece(W::Level3, m.piece),
                  before.window(W::Level3).live().pieces[std::size_t(m.piece)]);
        EXPECT_EQ(play.game.timerDue(W::Level3, m.timer), before.timerDue(W::Level3, m.timer));
    }
    EXPECT_EQ(play.window(W::Level3).variables(), before.window(W::Level3).variables());

    struct Named {
        int piece;
        int number;
    };
    for (const Named n :
         {Named{level3::firstGooga, 1}, Named{level3::firstGooga + 4, 5},
          Named{level3::kLoopWalker, 6}, Named{level3::wall1, 1}, Named{level3::wall2, 2}}) {
        const auto m = std::find_if(table.movers.begin(), table.movers.end(),
                                    [&](const ForecastMover& f) { return f.piece == n.piece; });
        ASSERT_NE(m, table.movers.end());
        EXPECT_EQ(lookAlikeNumber(table, *m), n.number) << n.piece;
    }

    struct Lost {
        const char* what;
        void (*lose)(Play&);
    };
    const Lost lost[] = {
        {"the death timer armed", [](Play& p) { p.type(W::Level3, "8"); }},
        {"the hero hidden", [](Play& p) { p.game.piece(W::Level3, level3::hero).visible = false; }},
        {"the window disabled", [](Play& p) { p.game.disable(W::Level3); }},
        {"the window closed", [](Play& p) { p.game.closeRequest(W::Level3); }},
    };
    for (const Lost& l : lost) {
        SCOPED_TRACE(l.what);
        Play p = play;
        p.place(W::Level3, level3::hero, 3500, 1000); // below a barrier
        l.lose(p);
        forecastApproaches(p.game, table, kHorizon, forecast);
        EXPECT_EQ(forecast, std::vector<Approach>{});
    }
}

} // namespace zorvik::test
