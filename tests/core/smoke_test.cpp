#include "levels/level1.h"
#include "play.h"

#include <gtest/gtest.h>

namespace zorvik::test {

TEST(ProgramStart, OpensOnlyTheTitleWindow) {
    Play play;
    for (WindowId w : kAllWindows)
        EXPECT_EQ(play.state(w), w == WindowId::Form3 ? WindowState::Shown : WindowState::Closed)
            << windowName(w);
}

TEST(ProgramStart, Level1OpensFromTheSelectWindowAndTheHeroSteps) {
    Play play;
    play.openLevel(WindowId::Form1);
    ASSERT_EQ(play.state(WindowId::Form1), WindowState::Shown);
    play.type(WindowId::Form1, "2");
    EXPECT_EQ(play.piece(WindowId::Form1, level1::imgZor).top, 1000.0f);
    EXPECT_FALSE(play.piece(WindowId::Form1, level1::imgGem).visible);
}

} // namespace zorvik::test
