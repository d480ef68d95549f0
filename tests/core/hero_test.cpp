/*
 * Checks what a typed character does to the hero and how death follows from it. A digit key moves
 * the hero by one cell of 500 twips, then the level looks for gems and barriers at the new place,
 * and a touched barrier arms the death timer. Most tests write the hero's position directly and
 * then type, because the look-up runs on a key and not on the write. The last test follows the
 * time between arming and the first death tick.
 */
#include "level_facts.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik::test {

namespace {
using W = WindowId;

// Returns a reference into the running game, so writing to it places the hero without a step, a
// scan or a gem check.
Piece& heroOf(Play& play, WindowId level) {
    return play.game.piece(level, factsOf(level).hero);
}
int deathTimerOf(WindowId level) {
    return factsOf(level).deathTimer;
}
} // namespace

TEST(KeyHandler, EachDigitKeyMakesOneStepAndTheBarrierScanFollows) {
    struct Case {
        const char* key;
        float left, top;
        bool armed;
    };
    // From the Level 1 start (500, 500): barriers left, right and above, a gem below.
    const Case cases[] = {
        {"4", 0, 500, true}, {"6", 1000, 500, true}, {"8", 500, 0, true}, {"2", 500, 1000, false}};
    // One step changes one coordinate by 500 and leaves the other alone. Key 2 leads to (500,
    // 1000), where no barrier stands, so the timer stays off.
    for (const Case& c : cases) {
        Play play;
        play.openLevel(W::Level1);
        play.type(W::Level1, c.key);
        const Piece& hero = play.piece(W::Level1, level1::hero);
        EXPECT_EQ(hero.left, c.left) << c.key;
        EXPECT_EQ(hero.top, c.top) << c.key;
        EXPECT_TRUE(hero.visible) << c.key;
        EXPECT_EQ(play.deathArmed(W::Level1, level1::deathTimer), c.armed) << c.key;
    }
}

TEST(KeyHandler, OtherCharactersMakeNoStepButStillTakeAGemOnLevels1And2) {
    struct Gem {
        WindowId level;
        int gem;
        bool takenByKey;
    };
    // Level 3 is the exception: there a character that makes no step leaves the gem under the hero
    // in place.
    const Gem gems[] = {{W::Level1, level1::gem3, true},
                        {W::Level2, level2::gem7, true},
                        {W::Level3, level3::firstGem + 4, false}};
    // Also characters whose low byte is a digit key's, and a digit four of another script.
    const char16_t others[] = {u'a', u'Z', u'5', u'0',      u'3',      u'7',     u'9',
                               13,   32,   u'+', u'\x0134', u'\x0236', u'\x0664'};
    for (const Gem& g : gems) {
        // Code 0x0134, for one, ends in 0x34, the code of the digit 4. If the handler cut codes
        // down to a byte, the hero would move and the position checks below would fail.
        for (char16_t code : others) {
            Play play;
            play.openLevel(g.level);
            // A copy, since its position places the hero and is compared again after the key.
            const Piece gem = play.piece(g.level, g.gem);
            Piece& hero = heroOf(play, g.level);
            hero.left = gem.left;
            hero.top = gem.top;
            play.game.type(g.level, code);
            const std::string what =
                std::string(windowName(g.level)) + ", code " + std::to_string(int(code));
            EXPECT_EQ(hero.left, gem.left) << what;
            EXPECT_EQ(hero.top, gem.top) << what;
            EXPECT_FALSE(play.deathArmed(g.level, deathTimerOf(g.level))) << what;
            EXPECT_EQ(play.piece(g.level, g.gem).visible, !g.takenByKey) << what;
        }
    }
}

TEST(KeyHandler, ATakenGemIsFoundAgainAndStaysHidden) {
    Play play;
    play.openLevel(W::Level1);
    play.type(W::Level1, "2");
    ASSERT_FALSE(play.piece(W::Level1, level1::gem1).visible);
    // Makes no step, so the hero is still on the gem it has just taken and the gem check meets it
    // a second time. It must not show the gem again or take another.
    play.type(W::Level1, "x");
    EXPECT_FALSE(play.piece(W::Level1, level1::gem1).visible);
    for (int gem : {level1::gem2, level1::gem3, level1::gem4, level1::gem5})
        EXPECT_TRUE(play.piece(W::Level1, gem).visible) << gem;
}

TEST(KeyHandler, TheHeroWalksOffTheBoardAndBackOneStepPerCharacter) {
    Play play;
    play.openLevel(W::Level1);
    Piece& hero = heroOf(play, W::Level1);
    hero.left = 0;
    hero.top = 6000; // below the board, where no barrier stands
    // There is no limit at the edges: four steps left of 0 give -2000. The last string makes the
    // same steps backwards, so both coordinates have to end where they began.
    play.type(W::Level1, "4444");
    EXPECT_EQ(hero.left, -2000.0f);
    play.type(W::Level1, "22");
    EXPECT_EQ(hero.top, 7000.0f);
    play.type(W::Level1, "666688");
    EXPECT_EQ(hero.left, 0.0f);
    EXPECT_EQ(hero.top, 6000.0f);
    EXPECT_FALSE(play.deathArmed(W::Level1, level1::deathTimer));
}

TEST(KeyHandler, TheScanCoversTheLevelsRangeAndNothingElse) {
    struct Case {
        const char* what;
        WindowId level;
        float left, top;
        const char* key;
        bool armed;
    };
    // The hero starts one cell away and the key brings him onto the spot. Barrier(106), for
    // instance, stands at (3500, 5000), reached from (3500, 4500) with 2. Googa's cell shows that
    // the key handler does not arm the timer for a patrol, and the last row steps to (495, 495), a
    // spot off the cell grid.
    const Case cases[] = {
        {"Level 1, last barrier 106", W::Level1, 3500, 4500, "2", true},
        {"Level 1, door cell with Barrier(25)", W::Level1, 500, 3500, "4", true},
        {"Level 1, Googa's cell", W::Level1, 500, 4000, "2", false},
        {"Level 2, last barrier 98", W::Level2, 5500, 500, "4", true},
        {"Level 3, last scanned barrier 119", W::Level3, 6000, 4500, "2", true},
        {"Level 3, Barrier(120) is never scanned", W::Level3, 995, 495, "4", false},
    };
    for (const Case& c : cases) {
        Play play;
        play.openLevel(c.level);
        Piece& hero = heroOf(play, c.level);
        hero.left = c.left;
        hero.top = c.top;
        play.type(c.level, c.key);
        EXPECT_EQ(play.deathArmed(c.level, deathTimerOf(c.level)), c.armed) << c.what;
    }
}

TEST(DeathTimer, KeysStillMoveAndTakeGemsUntilTheFirstTickOnePeriodAfterArming) {
    using namespace level1;
    Play play;
    play.openLevel(W::Level1);
    const std::int64_t armedAt = play.game.now();
    play.type(W::Level1, "8"); // onto Barrier(64)
    play.advance(60);
    // Arming at 60 ms must not restart the countdown, or the first tick would come at 160 instead
    // of 100.
    play.type(W::Level1, "6"); // onto Barrier(54): armed again, the period runs on
    play.type(W::Level1, "4");
    play.advance(39);
    // The clock stands at 99 ms. Leaving the barrier does not disarm the timer, so the tick one
    // millisecond later still takes the hero.
    play.type(W::Level1, "22"); // off the barriers and onto imgGem: too late to be saved
    // A reference to the live piece, so the checks after the tick see its new state.
    const Piece& hero = play.piece(W::Level1, level1::hero);
    EXPECT_EQ(hero.top, 1000.0f);
    EXPECT_FALSE(play.piece(W::Level1, gem1).visible);
    EXPECT_TRUE(hero.visible);
    EXPECT_TRUE(play.window(W::Level1).live().enabled);

    play.game.advanceTo(armedAt + 100);
    EXPECT_FALSE(hero.visible) << "the first tick, 100 ms after the first arming";
    EXPECT_FALSE(play.window(W::Level1).live().enabled);
    play.type(W::Level1, "2");
    EXPECT_EQ(hero.top, 1000.0f) << "no key reaches the dying level";
    EXPECT_EQ(hero.left, 500.0f);
}

} // namespace zorvik::test
