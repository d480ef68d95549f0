#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

namespace zorvik::test {

namespace {
// Level 1's gems taken by the key handler: the hero put on each gem's cell, then a character
// that makes no step ("5"), which still runs the gem pick-up.
void takeLevel1Gems(Play& play) {
    for (int gem : {level1::gem1, level1::gem2, level1::gem3, level1::gem4, level1::gem5}) {
        const Piece& g = play.piece(WindowId::Level1, gem);
        play.place(WindowId::Level1, level1::hero, g.left, g.top);
        play.type(WindowId::Level1, "5");
        ASSERT_FALSE(play.piece(WindowId::Level1, gem).visible) << g.name;
    }
}

// The hero put next to a level's door, then a real step onto it.
void stepOntoDoor(Play& play, WindowId level, int hero, float fromLeft, float fromTop) {
    play.place(level, hero, fromLeft, fromTop);
    play.type(level, "4");
}
} // namespace

// Title, Level 1, Level 2, Level 3 and back to the title on "easy" (every level's exit timer at
// 250 ms). Stepping onto each door 50 ms before the exit tick the exit comes first; stepping
// right after a tick the death sequence comes first, and then only the Level 1 exit closes the
// game-over window, so the game ends on the title window with Level 3's death marker beside it.
TEST(WholeGame, FromTitleThroughTheThreeLevelsBackToTitle) {
    for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
        for (bool deathFirst : {false, true}) {
            const std::string what =
                std::string(order == TimerOrder::Forward ? "forward" : "reverse") +
                (deathFirst ? ", death first" : ", exit first");
            const int wait = deathFirst ? 0 : 200; // from a tick to the step onto the door
            Play play(order);
            play.openLevel(WindowId::Level1);
            ASSERT_EQ(play.state(WindowId::Title), WindowState::Hidden) << what;

            takeLevel1Gems(play);
            play.advance(250); // the next patrol tick shows the door
            ASSERT_TRUE(play.piece(WindowId::Level1, level1::door).visible) << what;
            play.advance(wait);
            stepOntoDoor(play, WindowId::Level1, level1::hero, 500, 3500);
            play.advance(250 - wait);
            ASSERT_EQ(play.state(WindowId::Level1), WindowState::Closed) << what;
            ASSERT_EQ(play.state(WindowId::Level2), WindowState::Shown) << what;
            EXPECT_EQ(play.state(WindowId::GameOver), WindowState::Closed) << what;

            play.advance(wait);
            stepOntoDoor(play, WindowId::Level2, level2::hero, 3500, 2500);
            play.advance(250 - wait);
            ASSERT_EQ(play.state(WindowId::Level2), WindowState::Closed) << what;
            ASSERT_EQ(play.state(WindowId::Level3), WindowState::Shown) << what;
            EXPECT_EQ(play.state(WindowId::GameOver),
                      deathFirst ? WindowState::Shown : WindowState::Closed)
                << what;

            play.advance(wait);
            stepOntoDoor(play, WindowId::Level3, level3::hero, 500, 5500);
            play.advance(250 - wait);
            EXPECT_EQ(play.state(WindowId::Level3), WindowState::Closed) << what;
            EXPECT_EQ(play.state(WindowId::Title), WindowState::Shown) << what;
            EXPECT_EQ(play.state(WindowId::Level1), WindowState::Closed) << what;
            EXPECT_EQ(play.state(WindowId::Level2), WindowState::Closed) << what;
            EXPECT_EQ(play.state(WindowId::Select), WindowState::Closed) << what;
            if (deathFirst) {
                EXPECT_EQ(play.state(WindowId::GameOver), WindowState::Shown) << what;
                EXPECT_EQ(play.game.background(WindowId::GameOver), Color::rgb(128, 128, 128))
                    << what;
            } else {
                EXPECT_EQ(play.state(WindowId::GameOver), WindowState::Closed) << what;
            }
            EXPECT_FALSE(play.game.nextDue().has_value()) << what << ": no level left running";
        }
    }
}

} // namespace zorvik::test
