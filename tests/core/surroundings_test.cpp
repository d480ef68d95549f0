// What a player who cannot see the board is told about the hero's surroundings.

#include "engine/surroundings.h"
#include "levels/level1/level1.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

namespace zorvik::test {

namespace {
using W = WindowId;
using D = Direction;

// Turns a closed level window into an exception, so a test that forgot to open the level stops
// here with a message instead of reading an empty optional.
Surroundings around(const Play& play, const LevelRules& level) {
    const std::optional<Surroundings> s = surroundings(play.game, level);
    if (!s) throw std::runtime_error("the level window is not open");
    return *s;
}
} // namespace

// Rows and columns count from 1 and a cell is 500 units wide and high, so the start at Left 500,
// Top 500 reads as row 2, column 2.
TEST(Surroundings, TheLevel1StartHasWallsOnThreeSidesAndAGemBelow) {
    Play play;
    play.openLevel(W::Level1);
    const Surroundings s = around(play, level1::rules());
    EXPECT_EQ(s.row, 2);
    EXPECT_EQ(s.column, 2);
    EXPECT_EQ(s.toward(D::Up), kWall);
    EXPECT_EQ(s.toward(D::Down), kGem);
    EXPECT_EQ(s.toward(D::Left), kWall);
    EXPECT_EQ(s.toward(D::Right), kWall);
    EXPECT_EQ(s.gemsLeft, 5);
}

TEST(Surroundings, FollowTheHeroAndTheGemsItTakes) {
    Play play;
    play.openLevel(W::Level1);
    // "2" steps down and "8" steps up; the step itself takes the gem, so no time has to pass
    // before the count drops to 4.
    play.type(W::Level1, "2"); // onto the gem below the start
    Surroundings s = around(play, level1::rules());
    EXPECT_EQ(s.row, 3);
    EXPECT_EQ(s.column, 2);
    EXPECT_EQ(s.toward(D::Up), 0) << "the start cell is empty";
    EXPECT_EQ(s.gemsLeft, 4);
    play.type(W::Level1, "8");
    // The result is a snapshot: it has to be asked for again after each step.
    s = around(play, level1::rules());
    EXPECT_EQ(s.row, 2);
    EXPECT_EQ(s.toward(D::Down), 0) << "a taken gem is no longer there";
}

TEST(Surroundings, TheDoorIsNamedOnlyOnceShownAndItsBarrierStaysAWall) {
    Play play;
    play.openLevel(W::Level1);
    const Piece& door = play.piece(W::Level1, level1::door);
    // One cell is 500 units, so looking left from here looks at the door's own cell.
    play.place(W::Level1, level1::hero, door.left + 500, door.top); // right of the door
    // The door is still hidden, so only the barrier on its cell is reported.
    EXPECT_EQ(around(play, level1::rules()).toward(D::Left), kWall);
    // Hides the gems directly instead of walking the hero over them; the loop needs gem1 to gem5
    // to be consecutive piece numbers.
    for (int gem = level1::gem1; gem <= level1::gem5; ++gem)
        play.game.piece(W::Level1, gem).visible = false;
    play.advance(1000); // a level tick reveals the door
    ASSERT_TRUE(play.piece(W::Level1, level1::door).visible);
    const Surroundings s = around(play, level1::rules());
    // The flags add up: showing the door adds kDoor and leaves kWall in place.
    EXPECT_EQ(s.toward(D::Left), kWall | kDoor);
    EXPECT_EQ(s.gemsLeft, 0);
}

TEST(Surroundings, AGoogaOnTheNextCellIsNamed) {
    Play play;
    play.openLevel(W::Level1);
    const Piece& hero = play.piece(W::Level1, level1::hero);
    play.place(W::Level1, level1::googa2, hero.left, hero.top + 500);
    // The gem below the start is still there, so one cell reports both pieces. No time passes
    // after the placing, so the googa cannot have moved off.
    EXPECT_EQ(around(play, level1::rules()).toward(D::Down), kGem | kGooga);
}

TEST(Surroundings, OnLevel3OnlyScannedBarriersAreWallsAndSlidingWallsAreNamedOnTheirCell) {
    struct Case {
        const char* what;
        float heroLeft, heroTop;
        Direction toward;
        std::uint8_t expected;
    };
    const Case cases[] = {
        // Barrier(120) stands at (495, 495): the scan after a step never tests it.
        {"below the unscanned barrier", 495, 995, D::Up, 0},
        // The upper sliding wall rests on its kill cell (4500, 4000) when the window opens.
        {"above the upper sliding wall", 4500, 3500, D::Down, kSlidingWall},
        {"left of the lower sliding wall", 4000, 5000, D::Right, kSlidingWall},
    };
    for (const Case& c : cases) {
        Play play;
        play.openLevel(W::Level3);
        play.place(W::Level3, level3::hero, c.heroLeft, c.heroTop);
        // The mask keeps only the expected flag and kWall, so other pieces on the cell don't
        // matter. With expected 0 it demands that no wall is reported; with kSlidingWall it
        // demands that flag without kWall.
        EXPECT_EQ(around(play, level3::rules()).toward(c.toward) & (c.expected | kWall), c.expected)
            << c.what;
    }
}

TEST(Surroundings, CountLevel3GemsAndCellsLeftOfAndAboveTheBoard) {
    Play play;
    play.openLevel(W::Level3);
    // Positions off the board are not clamped: Left -500 gives -500 / 500 + 1 = column 0, and Top
    // -1000 gives row -1.
    play.place(W::Level3, level3::hero, -500, -1000);
    const Surroundings s = around(play, level3::rules());
    EXPECT_EQ(s.gemsLeft, level3::kGems);
    EXPECT_EQ(s.column, 0);
    EXPECT_EQ(s.row, -1);
}

TEST(Surroundings, AClosedLevelWindowHasNoneAndIsNotReCreated) {
    Play play;
    // Empties the record of changes first, so that the last check sees only what the query itself
    // caused.
    play.game.takeChanges();
    // Calls surroundings() directly, because around() would throw on the empty result expected
    // here.
    EXPECT_FALSE(surroundings(play.game, level1::rules()).has_value());
    EXPECT_EQ(play.state(W::Level1), WindowState::Closed);
    EXPECT_EQ(play.game.takeChanges(), 0u);
}

// The reading cursor's cells: what stands exactly on a cell, the hero included.
TEST(Surroundings, ACellsContentsAreWhatStandsExactlyOnIt) {
    Play play;
    play.openLevel(W::Level1);
    // Captures the game by reference, so each call reads the board as it stands then, also after
    // the hero's step.
    const auto at = [&](int row, int column) {
        return contentsOf(play.game, level1::rules(), row, column);
    };
    EXPECT_EQ(at(2, 2), kHero) << "the start";
    EXPECT_EQ(at(1, 2), kWall);
    EXPECT_EQ(at(3, 2), kGem);
    const Piece& googa = play.piece(W::Level1, level1::googa2);
    // Turns the googa's position into a cell counted from 1. The mask allows for something else
    // standing on the same cell.
    EXPECT_EQ(at(int(googa.top / 500) + 1, int(googa.left / 500) + 1) & kGooga, kGooga);
    play.type(W::Level1, "2"); // the hero takes the gem
    // An exact match with kHero also proves that the gem's flag is gone.
    EXPECT_EQ(at(3, 2), kHero);
    EXPECT_EQ(at(2, 2), 0);
}

TEST(Surroundings, GoogasAndTheShownDoorAreFoundFromTheHero) {
    Play play;
    play.openLevel(W::Level1);
    play.place(W::Level1, level1::hero, 1000, 1500);  // row 4, column 3
    play.place(W::Level1, level1::googa2, 2500, 500); // 2 up, 3 right
    std::optional<BoardPlaces> places = boardPlaces(play.game, level1::rules());
    ASSERT_TRUE(places.has_value());
    const WindowDesign& design = play.game.window(W::Level1).design();
    EXPECT_EQ(places->rows, design.clientHeight / 500);
    EXPECT_EQ(places->columns, design.clientWidth / 500);
    // Must stop the test when the list is too short, since the next line reads its second entry.
    ASSERT_GE(places->googas.size(), 2u);
    // Offsets are in cells from the hero, down and right being positive: (500 - 1500) / 500 = -2
    // and (2500 - 1000) / 500 = 3.
    EXPECT_EQ(places->googas[1], (CellOffset{-2, 3}));
    EXPECT_EQ(places->door, std::nullopt) << "hidden";

    // Shown by hand rather than by a tick, so the hero is still at Left 1000, Top 1500 for the
    // sums below.
    play.game.piece(W::Level1, level1::door).visible = true;
    const Piece& door = play.piece(W::Level1, level1::door);
    places = boardPlaces(play.game, level1::rules());
    ASSERT_TRUE(places->door.has_value());
    // Scaling the offset back to units, rather than dividing the distance, also fails if the door
    // is not a whole number of cells away.
    EXPECT_EQ(places->door->down * 500, int(door.top) - 1500);
    EXPECT_EQ(places->door->right * 500, int(door.left) - 1000);
    EXPECT_FALSE(boardPlaces(Play().game, level1::rules()).has_value()) << "closed";
}

} // namespace zorvik::test
