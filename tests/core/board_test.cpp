#include "board_text.h"
#include "engine/contact.h"
#include "level_facts.h"
#include "play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik::test {

namespace {
class LevelBoard : public testing::TestWithParam<const LevelFacts*> {
protected:
    const LevelFacts& level() const { return *GetParam(); }
    const std::vector<Piece>& pieces() const { return level().design().pieces; }
    const Piece& barrier(int i) const { return pieces()[std::size_t(level().firstBarrier + i)]; }
};

// The grid as a player would draw it from a list of pieces: each piece's character on its cell,
// and 'b' where a barrier stands 15 twips above an otherwise free cell.
std::vector<std::string> gridOf(const LevelFacts& level, const std::vector<Piece>& pieces) {
    auto grid = drawGrid(pieces, level.columns, level.rows, level.symbol);
    for (int i = 0; i < level.barriers; ++i) {
        const Piece& b = pieces[std::size_t(level.firstBarrier + i)];
        Piece lowered = b;
        lowered.top += 15;
        const auto cell = gridPosOf(lowered, level.columns, level.rows);
        if (!cell || gridPosOf(b, level.columns, level.rows)) continue;
        char& mark = grid[std::size_t(cell->row)][std::size_t(cell->column)];
        if (mark == '.') mark = 'b';
    }
    return grid;
}
} // namespace

TEST_P(LevelBoard, GridIsTheDesign) {
    const auto expected = gridRows(level().grid);
    ASSERT_EQ(expected.size(), std::size_t(level().rows));
    EXPECT_EQ(gridOf(level(), pieces()), expected);
}

TEST_P(LevelBoard, BarrierIndexMapStacksAndOffGridBarriersAreTheDesign) {
    ASSERT_EQ(pieces().size(), std::size_t(level().firstBarrier + level().barriers));
    const BarrierLayout layout = barrierLayout(pieces(), level().firstBarrier, level().barriers,
                                               level().columns, level().rows);
    EXPECT_EQ(layout.map, tableTokens(level().barrierMap));
    EXPECT_EQ(layout.stacks, level().stacks);

    std::vector<int> offGrid;
    for (const OffGridBarrier& b : level().offGrid) {
        offGrid.push_back(b.index);
        EXPECT_EQ(barrier(b.index).left, b.left) << b.index;
        EXPECT_EQ(barrier(b.index).top, b.top) << b.index;
    }
    EXPECT_EQ(layout.offGrid, offGrid);
}

TEST_P(LevelBoard, EveryBarrierIsNamedVisibleAndSizedByTheDesign) {
    for (int i = 0; i < level().barriers; ++i) {
        const Piece& b = barrier(i);
        const auto other = level().otherBarrierSizes.find(i);
        const auto size =
            other == level().otherBarrierSizes.end() ? level().barrierSize : other->second;
        EXPECT_EQ(b.name, "Barrier(" + std::to_string(i) + ")");
        EXPECT_EQ(std::pair(b.width, b.height), size) << b.name;
        EXPECT_TRUE(b.visible) << b.name;
        EXPECT_TRUE(looksLike(b, kind::barrier)) << b.name;
    }
}

// The named pieces and the barriers are the whole board, each named piece at its index.
TEST_P(LevelBoard, NamedPiecesStandWhereTheDesignPutsThem) {
    EXPECT_EQ(level().named.size() + std::size_t(level().barriers), pieces().size());
    for (const NamedPiece& n : level().named) {
        const Piece& p = pieces()[std::size_t(n.piece)];
        EXPECT_EQ(p.name, n.name);
        EXPECT_EQ(p.left, n.left) << n.name;
        EXPECT_EQ(p.top, n.top) << n.name;
        EXPECT_EQ(p.width, n.width) << n.name;
        EXPECT_EQ(p.height, n.height) << n.name;
        EXPECT_EQ(p.visible, n.shown) << n.name;
        EXPECT_TRUE(looksLike(p, n.look)) << n.name;
    }
}

TEST_P(LevelBoard, DrawingOrderFromFrontToBack) {
    const auto expected = expandNames(level().drawingOrder);
    ASSERT_EQ(expected.size(), pieces().size()); // every piece drawn exactly once
    EXPECT_EQ(drawingOrderNames(level().design()), expected);
}

TEST_P(LevelBoard, WindowAndTimersAsCreated) {
    const WindowDesign& d = level().design();
    EXPECT_EQ(d.id, level().window);
    EXPECT_EQ(d.caption, level().caption);
    EXPECT_EQ(d.clientWidth, level().clientWidth);
    EXPECT_EQ(d.clientHeight, level().clientHeight);
    EXPECT_EQ(d.background, Color{0x0000FF00});
    EXPECT_EQ(d.closeBox, level().closeBox);
    EXPECT_EQ(d.icon, level().icon);
    EXPECT_TRUE(d.controls.empty());

    // As they run in a fresh opening with no difficulty word, where the load handler leaves
    // every interval as designed.
    ASSERT_EQ(d.timers.size(), level().timers.size());
    Play play;
    play.game.open(level().window);
    for (std::size_t i = 0; i < d.timers.size(); ++i) {
        const TimerFacts& t = level().timers[i];
        EXPECT_EQ(d.timers[i].name, t.name);
        EXPECT_EQ(d.timerIndex(t.name), t.timer) << t.name;
        EXPECT_EQ(play.game.timerInterval(level().window, t.timer), t.interval) << t.name;
        EXPECT_EQ(play.game.timerEnabled(level().window, t.timer), t.enabled) << t.name;
    }
    EXPECT_EQ(d.timerIndex("dietmr"), level().deathTimer);
}

TEST_P(LevelBoard, AFreshOpenShowsTheGridWithTheDoorHidden) {
    Play play;
    play.openLevel(level().window);
    const std::vector<Piece>& live = play.window(level().window).live().pieces;
    EXPECT_EQ(gridOf(level(), live), gridRows(level().grid));
    for (const Piece& p : live) EXPECT_EQ(p.visible, p.name != "imgDoor") << p.name;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelBoard, testing::ValuesIn(allLevels()),
                         [](const testing::TestParamInfo<const LevelFacts*>& info) {
                             return std::string(info.param->name);
                         });

TEST(Level1Board, OffGridBarriersNeverTouchAHeroOnTheCellGrid) {
    const LevelFacts& l = level1Facts();
    Play play;
    play.openLevel(l.window);
    Piece& hero = play.game.piece(l.window, l.hero);
    // Cell (11, 3) lies under Barrier(85), drawn 15 twips above it: in from (10, 3) and back.
    hero.left = 5000;
    hero.top = 1500;
    play.type(l.window, "64");
    EXPECT_FALSE(play.deathArmed(l.window, l.deathTimer));
    EXPECT_EQ(hero.left, 5000.0f);

    // The stack at (990, 495) is 10 and 5 twips off cell (2, 1): only a hero standing exactly
    // there would touch it.
    Piece onCell = hero, offCell = hero;
    onCell.left = 1000, onCell.top = 500;
    offCell.left = 990, offCell.top = 495;
    for (int i = 32; i <= 52; ++i) {
        const Piece& b = play.piece(l.window, l.firstBarrier + i);
        EXPECT_FALSE(coincide(onCell, b)) << i;
        EXPECT_TRUE(coincide(offCell, b)) << i;
    }
}

// Barrier(120) is outside the scan range: a step onto its position arms nothing, and the death
// flash leaves its colour alone while every scanned barrier leaves the design blue (which is
// not in the palette).
TEST(Level3Board, Barrier120IsNeverScannedNorRecoloured) {
    const LevelFacts& l = level3Facts();
    Play play;
    play.openLevel(l.window);
    Piece& hero = play.game.piece(l.window, l.hero);
    hero.left = -5;
    hero.top = 495;
    play.type(l.window, "6");
    ASSERT_EQ(hero.left, 495.0f);
    EXPECT_FALSE(play.deathArmed(l.window, l.deathTimer));

    play.type(l.window, "8"); // (495, -5): nothing there either
    hero.left = 3500;         // back to the start, then onto Barrier(74) on its left
    hero.top = 1000;
    play.type(l.window, "4");
    ASSERT_TRUE(play.deathArmed(l.window, l.deathTimer));
    play.advance(100);
    ASSERT_FALSE(play.window(l.window).live().enabled); // the death tick has run
    for (int i = 0; i < l.barriers; ++i) {
        const Piece& b = play.piece(l.window, l.firstBarrier + i);
        if (i == 120)
            EXPECT_EQ(b.fill, kind::barrier.fill);
        else
            EXPECT_NE(b.fill, kind::barrier.fill) << b.name;
    }
}

} // namespace zorvik::test
