/*
 * Checks the patrol tracks of Levels 1 and 2 against tables of expected cells: first the track
 * constants and the designs' starting cells, then the pieces on a live board. trackColumns parses
 * the tables, and trackCases joins each column with its piece, its counter and its track data. The
 * live tests open a level with "cmdHard" and advance in multiples of 150 ms, so each 150 ms is one
 * patrol tick. A counter holds the number of the waypoint last reached, or the track's reset value
 * once the last waypoint is reached, and the closing tests follow it through a reopened level and
 * into a new run.
 */
#include "cell.h"
#include "levels/level1/level1.h"
#include "levels/level1/tracks.h"
#include "levels/level2/level2.h"
#include "levels/level2/tracks.h"
#include "play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace zorvik::test {

namespace {

// Level 1 imgGooga2, starting cell (5000, 1000).
constexpr std::string_view kGooga2Table = R"(
| Waypoint | Left | Top |
|---|---|---|
| 1 | 4500 | 1000 |
| 2 | 4000 | 1000 |
| 3 | 3500 | 1000 |
| 4 | 3000 | 1000 |
| 5 | 3000 | 1500 |
| 6 | 3000 | 2000 |
| 7 | 3000 | 2500 |
| 8 | 3500 | 2500 |
| 9 | 3500 | 3000 |
| 10 | 3500 | 3500 |
| 11 | 4000 | 3500 |
| 12 | 4000 | 4000 |
| 13 | 4500 | 4000 |
| 14 | 4500 | 4500 |
| 15 | 5000 | 4500 |
| 16 | 5500 | 4500 |
| 17 | 5500 | 4000 |
| 18 | 5500 | 3500 |
| 19 | 5000 | 3500 |
| 20 | 5000 | 3000 |
| 21 | 5000 | 2500 |
| 22 | 5000 | 2000 |
| 23 | 5000 | 1500 |
| 24 | 5000 | 1000 |
)";

// Starting cell, then waypoints 1 to 14 of five tracks.
constexpr std::string_view kFourteenTable = R"(
| Waypoint | Level 1 `GoogaTmr`: `imgGooga` | Level 2 `Googa4tmr`: `imgGooga4` | Level 2 `GoogaTmr`: `imgGooga` | Level 2 `GoogaTmr`: `imgGooga2` | Level 2 `GppgaTmr2`: `imgGooga3` |
|---|---|---|---|---|---|
| starting cell | 500, 4500 | 7500, 1500 | 500, 4000 | 1500, 1500 | 6500, 3000 |
| 1 | 500, 4000 | 7000, 1500 | 500, 3500 | 1500, 1500 | 6000, 3000 |
| 2 | 500, 3500 | 6500, 1500 | 500, 3000 | 1500, 2000 | 5500, 3000 |
| 3 | 500, 3000 | 6500, 2000 | 500, 2500 | 1500, 2500 | 5000, 3000 |
| 4 | 500, 2500 | 6500, 2500 | 500, 2000 | 1500, 3000 | 4500, 3000 |
| 5 | 500, 2000 | 6500, 3000 | 500, 1500 | 1500, 3500 | 4500, 2500 |
| 6 | 1000, 2000 | 6500, 3500 | 1000, 1500 | 1500, 4000 | 4500, 2000 |
| 7 | 1500, 2000 | 6500, 4000 | 1500, 1500 | 2000, 4000 | 4500, 1500 |
| 8 | 1500, 2500 | 7000, 4000 | 1500, 2000 | 2500, 4000 | 4500, 1000 |
| 9 | 1500, 3000 | 7500, 4000 | 1500, 2500 | 2500, 3500 | 5000, 1000 |
| 10 | 1500, 3500 | 7500, 3500 | 1500, 3000 | 2500, 3000 | 5500, 1000 |
| 11 | 1500, 4000 | 7500, 3000 | 1500, 3500 | 2500, 2500 | 5500, 1500 |
| 12 | 1500, 4500 | 7500, 2500 | 1500, 4000 | 2500, 2000 | 5500, 2000 |
| 13 | 1000, 4500 | 7500, 2000 | 1000, 4000 | 2500, 1500 | 5500, 2500 |
| 14 | 500, 4500 | 7500, 1500 | 500, 4000 | 2000, 1500 | 5500, 3000 |
)";

// The cells of a markdown table's data rows, one column of cells per track.
std::vector<std::vector<Cell>> trackColumns(std::string_view table) {
    std::vector<std::vector<Cell>> columns;
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        // The separator and header rows hold no cells. The raw string starts with a line break, so
        // its first line is empty; that one is dropped by the missing-bar test below.
        if (line.find("---") != std::string::npos || line.find("Waypoint") != std::string::npos)
            continue;
        // Searching from index 1 passes over the bar that opens the row, so the cut falls after
        // the label and a waypoint number is not read as a coordinate.
        const auto label = line.find('|', 1); // the waypoint's number or "starting cell"
        if (label == std::string::npos) continue;
        std::string numbers = line.substr(label);
        // Bars and commas both become blanks, so "4500 | 1000" in one table and "500, 4500" in the
        // other parse alike, two numbers at a time as left and top.
        for (char& c : numbers)
            if (c == '|' || c == ',') c = ' ';
        std::istringstream in(numbers);
        std::vector<Cell> row;
        for (float l, t; in >> l >> t;) row.push_back({l, t});
        // The first data row fixes the number of columns. A later row must not hold more pairs
        // than that, because columns[i] is not range checked.
        if (columns.empty()) columns.resize(row.size());
        for (std::size_t i = 0; i < row.size(); ++i) columns[i].push_back(row[i]);
    }
    return columns;
}

// One patrolling piece with its expected path. Waypoint k is stored at waypoints[k - 1], and the
// starting cell is kept apart in start. resetTo is the counter's value after the last waypoint, so
// the tick after that goes to waypoint resetTo + 1.
struct TrackCase {
    std::string_view name;
    WindowId level;
    int piece;
    int counter;
    std::int16_t resetTo;
    std::span<const Waypoint> data;
    Cell start;
    std::vector<Cell> waypoints; // 1 to N
};

std::vector<TrackCase> trackCases() {
    // This table has no row for the starting cell, so its column is used whole and the start is
    // given as a literal in the case below.
    const auto l1g2 = trackColumns(kGooga2Table).at(0);
    const auto c14 = trackColumns(kFourteenTable);
    // Drops the starting cell from the front of a column so that index 0 is waypoint 1. The column
    // must not be empty.
    const auto rest = [](const std::vector<Cell>& column) {
        return std::vector<Cell>(column.begin() + 1, column.end());
    };
    // In Level 2, imgGooga and imgGooga2 share googa1Counter, so they move in step. Only imgGooga3
    // resets to 2, which leaves its first two waypoints out of the later laps.
    return {
        {"Level 1 imgGooga2",
         WindowId::Level1,
         level1::googa2,
         level1::googa2Counter,
         0,
         level1::kGooga2Track,
         {5000, 1000},
         l1g2},
        {"Level 1 imgGooga", WindowId::Level1, level1::googa1, level1::googa1Counter, 0,
         level1::kGooga1Track, c14.at(0).front(), rest(c14.at(0))},
        {"Level 2 imgGooga4", WindowId::Level2, level2::googa4, level2::googa4Counter, 0,
         level2::kGooga4Track, c14.at(1).front(), rest(c14.at(1))},
        {"Level 2 imgGooga", WindowId::Level2, level2::googa1, level2::googa1Counter, 0,
         level2::kGooga1Track, c14.at(2).front(), rest(c14.at(2))},
        {"Level 2 imgGooga2", WindowId::Level2, level2::googa2, level2::googa1Counter, 0,
         level2::kGooga2Track, c14.at(3).front(), rest(c14.at(3))},
        {"Level 2 imgGooga3", WindowId::Level2, level2::googa3, level2::googa3Counter, 2,
         level2::kGooga3Track, c14.at(4).front(), rest(c14.at(4))},
    };
}

const Piece& designPiece(WindowId level, int piece) {
    // Anything other than Level 1 is looked up in Level 2's design, so a case for a third level
    // needs a branch of its own here.
    const WindowDesign& d = level == WindowId::Level1 ? level1::design() : level2::design();
    return d.pieces[std::size_t(piece)];
}

bool oneCellApart(Cell a, Cell b) {
    // Both conditions are needed: the sum alone would accept a diagonal move of 250 and 250. Two
    // equal cells give 0 and fail. Exact comparison works because the table's multiples of 500
    // have exact float values.
    return std::fabs(a.left - b.left) + std::fabs(a.top - b.top) == 500 &&
           (a.left == b.left || a.top == b.top);
}

// The waypoint numbers a track visits, tick after tick: 1 to N, then from R + 1 to N again
// and again.
int waypointAtTick(int tick, int n, int resetTo) {
    // The first pass visits all waypoints, including any lead-in that later laps skip.
    if (tick <= n) return tick;
    const int loop = n - resetTo;
    // With n = 14 and resetTo = 2 the loop is 12 long: tick 15 gives 3 + 0 % 12 = 3, tick 26 gives
    // 3 + 11 = 14, and tick 27 is back at 3.
    return resetTo + 1 + (tick - n - 1) % loop;
}
} // namespace

TEST(PatrolTracks, DataIsTheWaypointTable) {
    for (const TrackCase& t : trackCases()) {
        // The loop indexes waypoints by the size of data, so a difference in length has to end the
        // test here.
        ASSERT_EQ(t.data.size(), t.waypoints.size()) << t.name;
        for (std::size_t i = 0; i < t.data.size(); ++i)
            EXPECT_EQ((Cell{t.data[i].left, float(t.data[i].top)}), t.waypoints[i])
                << t.name << ", waypoint " << i + 1;
        // The starting cell is not part of the track data; it is where the design places the
        // piece.
        const Piece& p = designPiece(t.level, t.piece);
        EXPECT_EQ((Cell{p.left, p.top}), t.start) << t.name << ", starting cell";
    }
}

// Every tick of the running cycle moves its Googa by one cell, including the step after the
// last waypoint; only a first waypoint may repeat the starting cell.
TEST(PatrolTracks, EveryStepIsOneCell) {
    for (const TrackCase& t : trackCases()) {
        const auto& w = t.waypoints;
        // Level 2's imgGooga2 is the case that needs the first alternative: it starts on (1500,
        // 1500) and its waypoint 1 is the same cell.
        EXPECT_TRUE(w.front() == t.start || oneCellApart(t.start, w.front())) << t.name;
        for (std::size_t i = 1; i < w.size(); ++i)
            EXPECT_TRUE(oneCellApart(w[i - 1], w[i])) << t.name << ", waypoint " << i + 1;
        // Index resetTo is waypoint resetTo + 1, the one that follows the last. For imgGooga3 that
        // is the step from (5500, 3000) to waypoint 3 at (5000, 3000).
        EXPECT_TRUE(oneCellApart(w.back(), w[std::size_t(t.resetTo)])) << t.name << ", wrap";
    }
}

// Two whole laps (and the lead-in of imgGooga3) on the live board: after each tick every Googa
// stands on the waypoint its counter names, and the gems its track crosses stay where they are.
TEST(PatrolTracks, GoogasWalkTheirTracksTickByTick) {
    for (WindowId level : {WindowId::Level1, WindowId::Level2}) {
        Play play;
        play.openLevel(level, "cmdHard"); // every patrol timer of both levels at 150 ms
        // 48 ticks are two laps of the 24-waypoint track. The 14-waypoint tracks get further:
        // imgGooga3 uses 14 ticks for its first pass and 34 more in its loop of 12.
        for (int tick = 1; tick <= 48; ++tick) {
            play.advance(150);
            for (const TrackCase& t : trackCases()) {
                if (t.level != level) continue;
                const int n = int(t.waypoints.size());
                const int k = waypointAtTick(tick, n, t.resetTo);
                const Piece& p = play.piece(level, t.piece);
                ASSERT_EQ((Cell{p.left, p.top}), t.waypoints[std::size_t(k - 1)])
                    << t.name << ", tick " << tick;
                // On the last waypoint the counter already shows the reset value: imgGooga3 reads
                // 2 at tick 14, and 3 at tick 15, when it stands on waypoint 3.
                ASSERT_EQ(play.variable(level, t.counter), k == n ? t.resetTo : k)
                    << t.name << ", tick " << tick;
            }
        }
        for (const Piece& p : play.window(level).live().pieces) {
            if (p.name.starts_with("imgGem")) {
                EXPECT_TRUE(p.visible) << p.name;
            }
        }
    }
}

TEST(PatrolTracks, NamedCheckpointsOfTheCycles) {
    struct Row {
        std::string_view what;
        WindowId level;
        int piece, counter, tick;
        Cell cell;
        int counterAfter;
    };
    using namespace level1;
    // Unqualified names are Level 1's. The rows for ticks 2 and 14 of GppgaTmr2 expect the same
    // cell and the same counter, which is what closes its loop; tick 15 then repeats tick 3.
    const Row rows[] = {
        {"Googa2Tmr first tick", WindowId::Level1, googa2, googa2Counter, 1, {4500, 1000}, 1},
        {"Googa2Tmr back home", WindowId::Level1, googa2, googa2Counter, 24, {5000, 1000}, 0},
        {"GoogaTmr of Level 2 first tick",
         WindowId::Level2,
         level2::googa1,
         level2::googa1Counter,
         1,
         {500, 3500},
         1},
        {"imgGooga2 stays put on its first tick",
         WindowId::Level2,
         level2::googa2,
         level2::googa1Counter,
         1,
         {1500, 1500},
         1},
        {"GppgaTmr2 tick 1",
         WindowId::Level2,
         level2::googa3,
         level2::googa3Counter,
         1,
         {6000, 3000},
         1},
        {"GppgaTmr2 tick 2",
         WindowId::Level2,
         level2::googa3,
         level2::googa3Counter,
         2,
         {5500, 3000},
         2},
        {"GppgaTmr2 tick 14",
         WindowId::Level2,
         level2::googa3,
         level2::googa3Counter,
         14,
         {5500, 3000},
         2},
        {"GppgaTmr2 tick 15",
         WindowId::Level2,
         level2::googa3,
         level2::googa3Counter,
         15,
         {5000, 3000},
         3},
    };
    for (const Row& r : rows) {
        // A fresh Play for each row starts the counters at 0, so r.tick counts from the opening of
        // the level.
        Play play;
        play.openLevel(r.level, "cmdHard");
        play.advance(150 * r.tick);
        const Piece& p = play.piece(r.level, r.piece);
        EXPECT_EQ((Cell{p.left, p.top}), r.cell) << r.what;
        EXPECT_EQ(play.variable(r.level, r.counter), r.counterAfter) << r.what;
    }
}

// Counters are window variables: a level opened again puts its Googas back on their starting
// cells but goes on from the stored counters, so the first tick jumps.
TEST(PatrolCounters, SurviveReopeningAndTheFirstTickJumps) {
    struct Row {
        std::string_view what;
        WindowId level;
        int hero;
        int ticksBefore;
        std::vector<std::pair<int, int>> counters;   // window variable, value kept
        std::vector<std::pair<int, Cell>> afterTick; // piece, cell after the first tick
    };
    using namespace level1;
    // The expected cells follow from the kept counters. A counter of 7 sends both Level 1 pieces
    // to their waypoint 8. After 14 ticks the Level 2 counters are 0, 0 and 2, so googa3 goes to
    // waypoint 3 and the others to waypoint 1.
    const Row rows[] = {
        {"Level 1 after 7 ticks",
         WindowId::Level1,
         hero,
         7,
         {{googa2Counter, 7}, {googa1Counter, 7}},
         {{googa1, {1500, 2500}}, {googa2, {3500, 2500}}}},
        {"Level 2 after 14 ticks",
         WindowId::Level2,
         level2::hero,
         14,
         {{level2::googa4Counter, 0}, {level2::googa1Counter, 0}, {level2::googa3Counter, 2}},
         {{level2::googa3, {5000, 3000}},
          {level2::googa1, {500, 3500}},
          {level2::googa2, {1500, 1500}},
          {level2::googa4, {7000, 1500}}}},
    };
    for (const Row& r : rows) {
        Play play;
        play.openLevel(r.level, "cmdHard");
        play.advance(150 * r.ticksBefore);
        // The counter values checked below hold only if no patrol tick passes during the death and
        // the retry.
        play.dieAndRetry(r.level, r.hero);
        ASSERT_EQ(play.state(r.level), WindowState::Shown) << r.what;
        ASSERT_TRUE(play.window(r.level).live().enabled) << r.what;

        const WindowDesign& d = play.window(r.level).design();
        // Live pieces are matched to the design by index, so both lists must keep the same order.
        for (std::size_t i = 0; i < d.pieces.size(); ++i) {
            const Piece& p = play.piece(r.level, int(i));
            EXPECT_EQ((Cell{p.left, p.top}), (Cell{d.pieces[i].left, d.pieces[i].top}))
                << r.what << ", " << p.name;
        }
        for (auto [var, value] : r.counters)
            EXPECT_EQ(play.variable(r.level, var), value) << r.what << ", counter " << var;

        // Exactly one tick, taken after the checks above have seen the board still in its starting
        // position.
        play.advance(150);
        for (const auto& [piece, cell] : r.afterTick) {
            const Piece& p = play.piece(r.level, piece);
            EXPECT_EQ((Cell{p.left, p.top}), cell) << r.what << ", " << p.name;
        }
    }
}

// A new run starts every counter at 0, whatever an earlier run left behind.
TEST(PatrolCounters, StartAtZeroInEveryRun) {
    {
        Play earlier;
        earlier.openLevel(WindowId::Level1, "cmdHard");
        earlier.advance(150 * 5);
        // Shows that the earlier run really left a counter above 0; without that the zeros below
        // would prove nothing.
        ASSERT_EQ(earlier.variable(WindowId::Level1, level1::googa1Counter), 5);
    }
    // No level is opened here: the counters are read straight from the new run, before a tick
    // could change them.
    Play play;
    for (int v : {level1::googa2Counter, level1::googa1Counter})
        EXPECT_EQ(play.variable(WindowId::Level1, v), 0);
    for (int v : {level2::googa4Counter, level2::googa1Counter, level2::googa3Counter})
        EXPECT_EQ(play.variable(WindowId::Level2, v), 0);
}

} // namespace zorvik::test
