// The next-mover key: on a level window, N says which mover comes to the hero first and when,
// from the core's forecast, and then it happens so; it works while paused, changes nothing in
// the game, and a lost board says nothing.

#include "counting_time.h"
#include "levels/level1/level1.h"
#include "levels/level3/level3.h"
#include "listening.h"
#include "proof/dump.h"
#include "ui/front/player_commands.h"
#include "ui/speech/spoken_text.h"

namespace zorvik::test {

namespace {
using W = WindowId;

class NextMover : public Listening {
protected:
    // `level` opened on easy, at speed 1, with the hero put on (`left`, `top`).
    void startOn(W level, float left, float top) {
        Game g = startProgram();
        g.advanceTo(time.now()); // one clock for every case
        test::openLevel(g, level);
        Piece& hero = g.piece(level, levelRules(level)->hero);
        hero.left = left;
        hero.top = top;
        start(std::move(g));
        time.setSpeed(1);
        heard();
    }
    QStringList askN() {
        heard();
        key(Qt::Key_N, QStringLiteral("n"));
        return heard();
    }
};
} // namespace

TEST(SpokenText, TheNextMoverIsOneSentence) {
    struct Case {
        MoverKind kind;
        int number;
        int ticks;
        std::optional<Direction> side;
        const char* said;
    };
    // clang-format off
    const Case cases[] = {
        {MoverKind::Googa,  2, 4, Direction::Up,    "Googa 2 next to you in 4 steps, from above"},
        {MoverKind::Googa,  1, 1, Direction::Down,  "Googa 1 next to you in 1 step, from below"},
        {MoverKind::Walker, 6, 2, Direction::Left,  "Googa 6 next to you in 2 steps, from the left"},
        {MoverKind::Googa,  3, 3, Direction::Right, "Googa 3 next to you in 3 steps, from the right"},
        {MoverKind::Googa,  1, 3, std::nullopt,     "Googa 1 reaches you in 3 steps"},
        {MoverKind::Wall,   2, 1, std::nullopt,     "a red door reaches you in 1 step"},
        {MoverKind::Wall,   1, 2, Direction::Down,  "a red door next to you in 2 steps, from below"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Approach a;
        a.mover.kind = c.kind;
        a.ticks = c.ticks;
        a.side = c.side;
        EXPECT_EQ(ui::spokenApproach(a, c.number), c.said);
    }
    EXPECT_EQ(ui::spokenNothingNear(4), "nothing near in the next 4 steps");
    EXPECT_EQ(ui::spokenNothingNear(1), "nothing near in the next step");
}

// Each case's answer, then the game run on for as long as the answer says: the mover stands
// where it was said to, and a mover said to reach the hero kills it.
TEST_F(NextMover, SaysWhatThenHappens) {
    struct Case {
        const char* what;
        W level;
        float left, top; // the hero's cell
        const char* said;
        int mover;                 // the piece that comes; -1: none
        std::int64_t afterMs;      // when it gets there
        float moverLeft, moverTop; // where it stands then
        bool kills;
    };
    // clang-format off
    const Case cases[] = {
        {"far from every Googa", W::Level1, 500, 500, "nothing near in the next 4 steps",
         -1, 1000, 0, 0, false},
        {"below imgGooga2's way", W::Level1, 3000, 1500, "Googa 2 next to you in 4 steps, from above",
         level1::googa2, 1000, 3000, 1000, false},
        {"on imgGooga's way", W::Level1, 500, 3000, "Googa 1 next to you in 2 steps, from below",
         level1::googa1, 500, 500, 3500, false},
        {"next to imgGooga", W::Level1, 500, 4000, "Googa 1 reaches you in 1 step",
         level1::googa1, 250, 500, 4000, true},
        {"on a sliding wall's cell", W::Level3, 4500, 4000, "a red door reaches you in 1 step",
         level3::wall1, 250, 4300, 4000, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOn(c.level, c.left, c.top);
        EXPECT_EQ(askN(), QStringList{c.said});
        const int deathTimer = levelRules(c.level)->deathTimer;
        stepBy(c.afterMs - 1);
        EXPECT_FALSE(game().timerEnabled(c.level, deathTimer)) << "not before its time";
        if (c.mover >= 0) {
            const Piece& m = piece(c.level, c.mover);
            EXPECT_FALSE(m.left == c.moverLeft && m.top == c.moverTop) << "not there before";
        }
        stepBy(1);
        if (c.mover >= 0) {
            EXPECT_EQ(piece(c.level, c.mover).left, c.moverLeft);
            EXPECT_EQ(piece(c.level, c.mover).top, c.moverTop);
        }
        EXPECT_EQ(game().timerEnabled(c.level, deathTimer), c.kills);
    }
}

// Asked while paused the key answers as before the pause; it changes nothing in the game, and
// once the hero is caught it says nothing.
TEST_F(NextMover, AnswersWhilePausedChangesNothingAndIsSilentOnALostBoard) {
    startOn(W::Level1, 3000, 1500);
    const QStringList running = askN();
    ASSERT_EQ(running, QStringList{"Googa 2 next to you in 4 steps, from above"});
    key(Qt::Key_P, QStringLiteral("p"));
    const std::string before = proof::dumpState(game());
    stepBy(2000); // paused: nothing moves
    EXPECT_EQ(askN(), running);
    EXPECT_EQ(proof::dumpState(game()), before);
    key(Qt::Key_P, QStringLiteral("p"));

    stepBy(1250); // imgGooga2 steps onto the hero
    ASSERT_TRUE(game().timerEnabled(W::Level1, level1::deathTimer));
    EXPECT_EQ(askN(), QStringList{}) << "caught: nothing to warn of";
    stepBy(100); // the death tick
    EXPECT_EQ(askN(), QStringList{}) << "the dead board is silent";
}

// N is the front end's: the game gets no event (no wake is asked for), also where the window
// would take the letter as a typed character, and its state is as before.
TEST_F(NextMover, NeverReachesTheGame) {
    CountingTime clock;
    Game g = startProgram();
    test::openLevel(g, W::Level1);
    frontEnd.reset();
    frontEnd = std::make_unique<ui::FrontEnd>(std::move(g), clock, false,
                                              ui::Desktop::ofKind(desktopKind));
    settle();
    heard();
    const std::string before = proof::dumpState(game());
    const std::uint64_t requests = clock.requests;
    key(Qt::Key_N, QStringLiteral("n"));
    key(Qt::Key_N, QStringLiteral("N"), Qt::ShiftModifier);
    EXPECT_EQ(heard(), QStringList(2, QStringLiteral("nothing near in the next 4 steps")));
    EXPECT_EQ(clock.requests, requests) << "no event was handed to the game";
    EXPECT_EQ(proof::dumpState(game()), before);
    frontEnd.reset(); // before the clock it runs on
}

} // namespace zorvik::test
