#include "cell.h"
#include "levels/level3/level3.h"
#include "levels/level3/squad.h"
#include "play.h"

#include <gtest/gtest.h>

#include <array>

namespace zorvik::test {

namespace {
using namespace level3;

// imgGooga(0)'s walk round the rectangle with corners (1000, 500) and (2500, 1500): three cells
// right, two down, three left, two up, from its starting cell.
std::array<Cell, 10> leaderCells() {
    const std::array<Cell, 10> moves{{{500, 0},
                                      {500, 0},
                                      {500, 0},
                                      {0, 500},
                                      {0, 500},
                                      {-500, 0},
                                      {-500, 0},
                                      {-500, 0},
                                      {0, -500},
                                      {0, -500}}};
    std::array<Cell, 10> cells{};
    Cell at{1000, 500};
    for (std::size_t s = 0; s < moves.size(); ++s) {
        at = {at.left + moves[s].left, at.top + moves[s].top};
        cells[s] = at;
    }
    return cells;
}

// The generating rule: Googa i at Top T + 1000 i; even ones at Left L, odd ones at 3500 - L.
Cell ruleCell(int googa, Cell leader) {
    return {googa % 2 == 0 ? leader.left : 3500 - leader.left, leader.top + 1000.0f * float(googa)};
}
} // namespace

TEST(Squad, TableFollowsItsRule) {
    const auto leader = leaderCells();
    for (std::size_t s = 0; s < kSquadTable.size(); ++s)
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(
                (Cell{kSquadTable[s][std::size_t(g)].left, kSquadTable[s][std::size_t(g)].top}),
                ruleCell(g, leader[s]))
                << "step " << s + 1 << ", imgGooga(" << g << ")";
}

// Step 10 is the starting formation, so the design must agree with the rule too.
TEST(Squad, StartingFormationIsStepTen) {
    const auto leader = leaderCells();
    for (int g = 0; g < 5; ++g) {
        const Piece& p = level3::design().pieces[std::size_t(firstGooga + g)];
        EXPECT_EQ((Cell{p.left, p.top}), ruleCell(g, leader[9])) << p.name;
    }
}

// Two laps on the live board, in both timer orders: every Level 3 tick puts all five on the
// cells of the step its counter names, and the walker is never part of the squad.
TEST(Squad, EachTickPlacesTheWholeFormation) {
    const auto leader = leaderCells();
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        Play play(order);
        play.openLevel(WindowId::Level3);
        for (int tick = 1; tick <= 20; ++tick) {
            play.advance(250);
            const int step = (tick - 1) % 10 + 1;
            for (int g = 0; g < 5; ++g) {
                const Piece& p = play.piece(WindowId::Level3, firstGooga + g);
                ASSERT_EQ((Cell{p.left, p.top}), ruleCell(g, leader[std::size_t(step - 1)]))
                    << "tick " << tick << ", " << p.name;
            }
            ASSERT_EQ(play.variable(WindowId::Level3, squadCounter), step % 10) << "tick " << tick;
        }
    }
}

TEST(Squad, FirstTickOfARun) {
    Play play;
    play.openLevel(WindowId::Level3);
    play.advance(250);
    const std::array<Cell, 5> step1{
        {{1500, 500}, {2000, 1500}, {1500, 2500}, {2000, 3500}, {1500, 4500}}};
    for (int g = 0; g < 5; ++g) {
        const Piece& p = play.piece(WindowId::Level3, firstGooga + g);
        EXPECT_EQ((Cell{p.left, p.top}), step1[std::size_t(g)]) << p.name;
    }
}

// Re-opened with the counter at 3, the squad stands on its starting cells and the first tick
// puts it straight on the cells of step 4.
TEST(Squad, JumpsAfterReopeningAtCounterThree) {
    Play play;
    play.openLevel(WindowId::Level3);
    play.advance(3 * 250);
    play.dieAndRetry(WindowId::Level3, hero);
    ASSERT_EQ(play.state(WindowId::Level3), WindowState::Shown);
    ASSERT_EQ(play.variable(WindowId::Level3, squadCounter), 3);
    for (int g = 0; g < 5; ++g) {
        const Piece& now = play.piece(WindowId::Level3, firstGooga + g);
        const Piece& start = level3::design().pieces[std::size_t(firstGooga + g)];
        EXPECT_EQ((Cell{now.left, now.top}), (Cell{start.left, start.top})) << now.name;
    }
    play.advance(250);
    const std::array<Cell, 5> step4{
        {{2500, 1000}, {1000, 2000}, {2500, 3000}, {1000, 4000}, {2500, 5000}}};
    for (int g = 0; g < 5; ++g) {
        const Piece& p = play.piece(WindowId::Level3, firstGooga + g);
        EXPECT_EQ((Cell{p.left, p.top}), step4[std::size_t(g)]) << p.name;
    }
    EXPECT_EQ(play.variable(WindowId::Level3, squadCounter), 4);
}

} // namespace zorvik::test
