/*
 * Runs hero deaths on the virtual clock and checks what each 100 ms death tick does to the hero,
 * the barriers, the level and the game-over window. Expected barrier colours come from replaying a
 * fresh random source, so the tests depend on how many draws came before: a tick uses one draw for
 * each barrier it recolours. The last test checks that the level's other timers go on meanwhile.
 */
#include "engine/palette.h"
#include "level_facts.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;

// The colours a fresh random source gives to `count` barriers after `skip` earlier draws.
std::vector<Color> paletteDraws(int skip, int count) {
    // A fresh source repeats the same sequence, which makes the colours predictable. Skipping 107
    // draws, for example, passes over one Level 1 tick and gives the colours of the second.
    Random random;
    for (int i = 0; i < skip; ++i) random.next();
    std::vector<Color> colours;
    for (int i = 0; i < count; ++i) colours.push_back(randomPaletteColor(random));
    return colours;
}

// Fills are read in index order, so they match the draws only if the tick colours the barriers
// from the first one upwards.
std::vector<Color> barrierFills(const Play& play, const LevelFacts& l, int count) {
    std::vector<Color> fills;
    for (int i = 0; i < count; ++i)
        fills.push_back(play.piece(l.window, l.rules().firstBarrier + i).fill);
    return fills;
}
} // namespace

TEST(DeathSequence, TheFirstTickRunsEveryStageOfItsLevel) {
    for (const LevelFacts* level : allLevels()) {
        const LevelFacts& l = *level;
        const std::string name(windowName(l.window));
        EXPECT_EQ(l.rules().deathOrder, l.deathOrder) << name;
        EXPECT_EQ(l.rules().scanCount, l.recoloured) << name;
        EXPECT_EQ(kPalette[std::size_t(l.rules().marker)], Color{l.deathMarker}) << name;

        Play play;
        play.openLevel(l.window);
        const Piece before = play.piece(l.window, l.rules().hero);
        play.type(l.window, "8");
        // The step key moves the hero up 500 at once and arms the death timer; only the tick 100
        // ms later hides it. This is a copy, so it still holds the position before the tick.
        const Piece armed = play.piece(l.window, l.rules().hero);
        play.advance(99);
        EXPECT_TRUE(play.piece(l.window, l.rules().hero).visible) << name;
        EXPECT_EQ(play.state(W::GameOver), WindowState::Closed) << name;
        play.advance(1);

        const Piece& hero = play.piece(l.window, l.rules().hero);
        EXPECT_FALSE(hero.visible) << name;
        EXPECT_EQ(hero.left, armed.left) << name << ": the hero keeps its cell";
        EXPECT_EQ(hero.top, armed.top) << name;
        EXPECT_EQ(armed.top, before.top - 500) << name;
        EXPECT_EQ(play.state(l.window), WindowState::Shown) << name;
        EXPECT_FALSE(play.window(l.window).live().enabled) << name;
        EXPECT_EQ(play.state(W::GameOver), WindowState::Shown) << name;
        EXPECT_EQ(play.game.background(W::GameOver), Color{l.deathMarker}) << name;
        // Nothing may draw from the random source before the first death, so the expected colours
        // start at draw 0.
        EXPECT_EQ(barrierFills(play, l, l.recoloured), paletteDraws(0, l.recoloured)) << name;
        const WindowDesign& d = play.window(l.window).design();
        // Barriers past the scanned ones must still have their design colour. Where a level
        // recolours all its barriers, this loop does not run.
        for (int i = l.recoloured; i < l.barriers; ++i) {
            const int b = l.rules().firstBarrier + i;
            EXPECT_EQ(play.piece(l.window, b).fill, d.pieces[std::size_t(b)].fill)
                << name << " Barrier(" << i << ") keeps its colour";
        }
    }
}

TEST(DeathSequence, RepeatsEvery100MsWithFreshColoursAndTheMarkerSetAgain) {
    const LevelFacts& l = level1Facts();
    Play play;
    play.openLevel(l.window);
    play.dieFromStart(l.window);
    // A colour that is not the marker is put in, so the last check on the background can pass only
    // if the next tick sets the marker again.
    play.game.setBackground(W::GameOver, Color::rgb(1, 2, 3));
    play.advance(99);
    EXPECT_EQ(barrierFills(play, l, 107), paletteDraws(0, 107));
    play.advance(1);
    EXPECT_EQ(barrierFills(play, l, 107), paletteDraws(107, 107));
    EXPECT_EQ(play.game.background(W::GameOver), kPalette[5]);
    // Third tick: two ticks of 107 barriers have used 214 draws.
    play.advance(100);
    EXPECT_EQ(barrierFills(play, l, 107), paletteDraws(214, 107));
}

TEST(DeathSequence, TheRandomSequenceGoesOnFromDeathToDeath) {
    const LevelFacts& l = level1Facts();
    Play play;
    play.openLevel(l.window);
    play.dieFromStart(l.window);
    play.click(W::GameOver, "cmdRetry");
    play.dieFromStart(l.window);
    ASSERT_EQ(play.state(l.window), WindowState::Shown);
    // RETRY opens the level again but does not restart the random source, so the second death goes
    // on at draw 107.
    EXPECT_EQ(barrierFills(play, l, 107), paletteDraws(107, 107));

    play.click(W::GameOver, "cmdExit");
    play.openLevel(W::Level2);
    play.dieFromStart(W::Level2);
    ASSERT_EQ(play.state(W::Level2), WindowState::Shown);
    // Two Level 1 deaths of one tick each used 2 x 107 = 214 draws, and Level 2 recolours 99
    // barriers from there.
    EXPECT_EQ(barrierFills(play, level2Facts(), 99), paletteDraws(214, 99));
}

TEST(DeathSequence, TheLevelsOtherTimersKeepRunningWhileItDies) {
    using namespace level1;
    Play play;
    play.openLevel(W::Level1);
    play.dieFromStart(W::Level1);
    const std::vector<std::int16_t> counters = play.window(W::Level1).variables();
    // Any 500 ms span holds exactly two ticks of a 250 ms timer, so each counter rises by 2
    // wherever in its period the death came.
    play.advance(500); // two patrol ticks at 250 ms
    for (int v : {googa2Counter, googa1Counter})
        EXPECT_EQ(play.variable(W::Level1, v), counters[std::size_t(v)] + 2) << v;
    EXPECT_TRUE(play.game.timerEnabled(W::Level1, deathTimer));
}

} // namespace zorvik::test
