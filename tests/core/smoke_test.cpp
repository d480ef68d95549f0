/*
 * Starts the program, opens Level 1 through the select window and makes one step, a short run
 * through the basic path.
 */
#include "levels/level1/level1.h"
#include "play.h"

#include <gtest/gtest.h>

namespace zorvik::test {

TEST(ProgramStart, OpensOnlyTheTitleWindow) {
    Play play;
    for (WindowId w : kAllWindows)
        EXPECT_EQ(play.state(w), w == WindowId::Title ? WindowState::Shown : WindowState::Closed)
            << windowName(w);
}

TEST(ProgramStart, Level1OpensFromTheSelectWindowAndTheHeroSteps) {
    Play play;
    play.openLevel(WindowId::Level1);
    ASSERT_EQ(play.state(WindowId::Level1), WindowState::Shown);
    play.type(WindowId::Level1, "2");
    // One step is 500, from Top 500 to 1000, and taking the gem there hides it.
    EXPECT_EQ(play.piece(WindowId::Level1, level1::hero).top, 1000.0f);
    EXPECT_FALSE(play.piece(WindowId::Level1, level1::gem1).visible);
}

} // namespace zorvik::test
