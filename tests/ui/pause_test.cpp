// The pause: P or Pause on a live level window stops the game's clock where it stands; at the
// resume it goes on from there, nothing ticking at once and every timer with its time left.
// Meanwhile the hero stays put, the board says so, and nothing of it reaches the game.

#include "counting_time.h"
#include "levels/level1/level1.h"
#include "levels/level3/level3.h"
#include "listening.h"
#include "proof/dump.h"
#include "proof/log.h"
#include "toolkit/cell.h"

namespace zorvik::test {

namespace {
using W = WindowId;
} // namespace

class Pause : public Listening {
protected:
    void pause() { key(Qt::Key_P, QStringLiteral("p")); }
    std::int16_t googa1() const { return game().window(W::Level1).variable(level1::googa1Counter); }
    const Piece& hero() const { return piece(W::Level1, level1::hero); }
};

TEST_F(Pause, GameTimeStandsStillAndGoesOnWithEveryTimersTimeLeft) {
    start();
    openLevel("cmdLevel1"); // the first Googa steps every 250 ms on easy
    advanceBy(100);
    const std::int64_t at = time.now();
    const std::int16_t counter = googa1();
    pause();
    EXPECT_TRUE(frontEnd->paused());
    EXPECT_EQ(time.pendingWake(), std::nullopt) << "nothing to wake for";
    advanceBy(60'000);
    EXPECT_EQ(time.now(), at);
    EXPECT_EQ(googa1(), counter);

    pause(); // resume
    EXPECT_FALSE(frontEnd->paused());
    EXPECT_EQ(time.now(), at);
    EXPECT_EQ(googa1(), counter) << "nothing ticks at the resume";
    EXPECT_EQ(time.pendingWake(), time.realNow() + 150) << "the 150 ms that were left";
    advanceBy(149);
    EXPECT_EQ(googa1(), counter);
    advanceBy(1);
    EXPECT_EQ(googa1(), counter + 1);
    EXPECT_EQ(game().now(), at + 150);
}

TEST_F(Pause, ThePauseKeyDoesTheSameAsP) {
    start();
    openLevel("cmdLevel1");
    key(Qt::Key_Pause, QString());
    EXPECT_TRUE(frontEnd->paused());
    key(Qt::Key_Pause, QString());
    EXPECT_FALSE(frontEnd->paused());
}

// A step in frozen time would walk the hero past Googas that cannot move.
TEST_F(Pause, TheHeroDoesNotMoveWhilePaused) {
    start();
    openLevel("cmdLevel1");
    const Piece before = hero();
    pause();
    for (char digit : {'2', '6', '4', '8'}) typeDigit(digit);
    EXPECT_EQ(hero(), before);
    EXPECT_TRUE(piece(W::Level1, level1::gem1).visible);
    pause();
    typeDigit('2');
    EXPECT_EQ(hero().top, before.top + kCell) << "the keys work again once resumed";
}

TEST_F(Pause, SaysPausedAndResumedAndMarksTheBoard) {
    start();
    openLevel("cmdLevel1");
    heard();
    const QColor before = pixel(W::Level1, 100, game().window(W::Level1).design().clientHeight / 2);
    pause();
    EXPECT_EQ(heard(), QStringList{"Paused"});
    EXPECT_TRUE(window(W::Level1).showsPaused());
    const QColor marked = pixel(W::Level1, 100, game().window(W::Level1).design().clientHeight / 2);
    EXPECT_LT(marked.lightness(), before.lightness()) << "the dark band across the board";
    EXPECT_EQ(window(W::Level1).windowTitle(), "Level 1") << "the caption stays the design's";
    pause();
    EXPECT_EQ(heard(), QStringList{"Resumed"});
    EXPECT_FALSE(window(W::Level1).showsPaused());
    EXPECT_EQ(pixel(W::Level1, 100, game().window(W::Level1).design().clientHeight / 2), before);
}

// The calm display holds back colour changes of the game's boards; the mark is no such change
// and shows at once, also while a held snapshot waits.
TEST_F(Pause, TheMarkShowsAtOnceOnACalmDisplay) {
    Game g = startProgram();
    test::openLevel(g, W::Level1);
    start(std::move(g), /*calm=*/true);
    const double middle = game().window(W::Level1).design().clientHeight / 2.0;
    const QColor before = pixel(W::Level1, 100, middle);
    pause();
    EXPECT_LT(pixel(W::Level1, 100, middle).lightness(), before.lightness());
}

TEST_F(Pause, DoesNothingOnAWindowThatIsNoLevelOrOnADeadLevel) {
    start();
    pause(); // the title window
    EXPECT_FALSE(frontEnd->paused());
    click(W::Title, "cmdStart");
    pause(); // the select window
    EXPECT_FALSE(frontEnd->paused());

    start(deadLevel1(false)); // the hero on a barrier: the death timer is armed
    const std::int64_t armed = game().now();
    pause();
    EXPECT_FALSE(frontEnd->paused()) << "dying";
    advanceBy(100);
    ASSERT_TRUE(onScreen(W::GameOver));
    EXPECT_GT(game().now(), armed);
    EXPECT_TRUE(frontEnd->command(W::Level1, ui::PlayerCommand::Pause));
    EXPECT_FALSE(frontEnd->paused()) << "dead";
    EXPECT_FALSE(time.paused());
}

// A click on another window may close the paused level (EXIT TO TITLE of a level that died
// beside it): the pause ends with it, and the clock runs again.
TEST_F(Pause, EndsWhenItsLevelIsClosedFromAnotherWindow) {
    start(deadLevel1(true));
    advanceBy(100); // Level 1 dies; Level 3 plays on beside it
    ASSERT_TRUE(onScreen(W::GameOver));
    ASSERT_TRUE(frontEnd->command(W::Level3, ui::PlayerCommand::Pause));
    ASSERT_TRUE(frontEnd->paused());
    click(W::GameOver, "cmdExit"); // EXIT TO TITLE closes the level windows
    EXPECT_EQ(game().window(W::Level3).liveOrNull(), nullptr);
    EXPECT_FALSE(frontEnd->paused());
    EXPECT_FALSE(time.paused());
    EXPECT_FALSE(window(W::Level3).showsPaused());
}

namespace {
struct Keystroke {
    std::int64_t at; // game time
    int key;
    const char* text;
};
} // namespace

// The same keys at the same game times, once straight and once with pauses between them (and,
// while paused, questions, the reading cursor and speed keys that cancel out): the input logs,
// written as the test host writes them, and the games' states are the same.
TEST_F(Pause, LeavesNoTraceInTheInputLog) {
    const std::vector<Keystroke> keys{{300, Qt::Key_2, "2"},
                                      {700, Qt::Key_6, "6"},
                                      {1400, Qt::Key_4, "4"},
                                      {1900, Qt::Key_X, "x"},
                                      {2600, Qt::Key_8, "8"}};
    const std::vector<Keystroke> whilePaused{
        {0, Qt::Key_W, "w"},    {0, Qt::Key_Up, ""}, {0, Qt::Key_Left, ""}, {0, Qt::Key_Minus, "-"},
        {0, Qt::Key_Plus, "+"}, {0, Qt::Key_O, "o"}, {0, Qt::Key_2, "2"},   {0, Qt::Key_H, "h"}};

    auto run = [&](bool withPauses) {
        CountingTime clock;
        Game g = startProgram();
        test::openLevel(g, W::Level1);
        ui::FrontEnd front(std::move(g), clock, false,
                           ui::Desktop::ofKind(ui::Desktop::Kind::NoWindowManager));
        settle();
        std::string log;
        auto press = [&](int k, const char* text) {
            QWidget* target = QApplication::focusWidget();
            if (!target) throw std::runtime_error("no focus");
            const std::uint64_t before = clock.requests;
            QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, QString::fromLatin1(text));
            QApplication::sendEvent(target, &event);
            if (clock.requests != before)
                for (QChar c : QString::fromLatin1(text))
                    log += proof::formatEvent(
                               proof::logEvent(clock.now(), Event::key(W::Level1, c.unicode()))) +
                           '\n';
            settle();
        };
        std::int64_t pausedFor = 0;
        for (const Keystroke& k : keys) {
            clock.advanceTo(k.at + pausedFor);
            if (withPauses) {
                press(Qt::Key_P, "p");
                for (const Keystroke& q : whilePaused) press(q.key, q.text);
                clock.advanceBy(5000);
                pausedFor += 5000;
                press(Qt::Key_P, "p");
            }
            press(k.key, k.text);
        }
        clock.advanceTo(3000 + pausedFor);
        EXPECT_TRUE(front.game().window(W::Level1).live().enabled) << "alive: every key was its";
        return std::make_pair(log, proof::dumpState(front.game()));
    };
    const auto straight = run(false);
    const auto paused = run(true);
    EXPECT_EQ(paused.first, straight.first);
    EXPECT_EQ(paused.second, straight.second);
    EXPECT_NE(straight.first.find("300 key Form1 50"), std::string::npos) << straight.first;
    EXPECT_NE(straight.first.find("1900 key Form1 120"), std::string::npos)
        << "a key the game ignores is still the game's";
}

} // namespace zorvik::test
