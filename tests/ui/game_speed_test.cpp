// The game slowed down: --speed on the command line, real time read as game time through the
// speed factor, and wakes asked for in real time accordingly. Game time itself, and so every
// rule, log and replay, is as ever.

#include "desk.h"
#include "levels/level1/level1.h"
#include "ui/start/command_line.h"

#include <QElapsedTimer>

#include <cmath>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
using Action = ui::CommandLine::Action;

ui::CommandLine read(std::vector<const char*> args) {
    args.insert(args.begin(), "zorvik");
    return ui::readCommandLine(int(args.size()), args.data());
}
} // namespace

TEST(SpeedOption, ANumberFromAQuarterToOneIsTakenAndAnythingElseIsRefused) {
    struct Case {
        std::vector<const char*> args;
        Action action;
        double speed;
        const char* refusal;
    };
    // clang-format off
    const Case cases[] = {
        {{},                           Action::Play,   1.0,  ""},
        {{"--speed", "0.5"},           Action::Play,   0.5,  ""},
        {{"--speed", "0.25"},          Action::Play,   0.25, ""},
        {{"--speed", "1"},             Action::Play,   1.0,  ""},
        {{"--speed=0.75", "--calm"},   Action::Play,   0.75, ""},
        {{"--speed", "0.3"},           Action::Play,   0.3,  ""},
        {{"--speed", ".5"},            Action::Play,   0.5,  ""},
        {{"--speed"},                  Action::Refuse, 0,    "option '--speed' needs a number from 0.25 to 1"},
        {{"--speed", "0.2"},           Action::Refuse, 0,    "invalid speed '0.2': a number from 0.25 to 1 is needed"},
        {{"--speed", "1.01"},          Action::Refuse, 0,    "invalid speed '1.01': a number from 0.25 to 1 is needed"},
        {{"--speed", "-0.5"},          Action::Refuse, 0,    "invalid speed '-0.5': a number from 0.25 to 1 is needed"},
        {{"--speed", "half"},          Action::Refuse, 0,    "invalid speed 'half': a number from 0.25 to 1 is needed"},
        {{"--speed", "0.5x"},          Action::Refuse, 0,    "invalid speed '0.5x': a number from 0.25 to 1 is needed"},
        {{"--speed", ""},              Action::Refuse, 0,    "invalid speed '': a number from 0.25 to 1 is needed"},
        {{"--speed", "nan"},           Action::Refuse, 0,    "invalid speed 'nan': a number from 0.25 to 1 is needed"},
        {{"--speed", "inf"},           Action::Refuse, 0,    "invalid speed 'inf': a number from 0.25 to 1 is needed"},
        {{"--speed", "5e-1"},          Action::Refuse, 0,    "invalid speed '5e-1': a number from 0.25 to 1 is needed"},
        {{"--speed", "--calm"},        Action::Refuse, 0,    "invalid speed '--calm': a number from 0.25 to 1 is needed"},
        {{"--speed="},                 Action::Refuse, 0,    "invalid speed '': a number from 0.25 to 1 is needed"},
        {{"--speedy"},                 Action::Refuse, 0,    "unknown option '--speedy'"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ui::CommandLine line = read(c.args);
        SCOPED_TRACE(c.args.empty() ? "" : c.args.back());
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::Refuse)
            EXPECT_EQ(line.refusal, c.refusal);
        else
            EXPECT_EQ(line.speed, c.speed);
    }
    EXPECT_NE(std::string(ui::kUsage).find("--speed X"), std::string::npos);
}

TEST(ScaledClock, RealTimeIsReadAsGameTimeThroughTheSpeed) {
    struct Case {
        double speed;
        std::int64_t real;
        std::int64_t game;
    };
    // clang-format off
    const Case cases[] = {
        {1.0,  0, 0}, {1.0,  250, 250}, {1.0,  86'400'000, 86'400'000},
        {0.5,  1, 0}, {0.5,  2, 1},     {0.5,  501, 250},  {0.5, 86'400'000, 43'200'000},
        {0.25, 3, 0}, {0.25, 4, 1},     {0.25, 1000, 250},
        {0.75, 1, 0}, {0.75, 2, 1},     {0.75, 4, 3},      {0.75, 1000, 750},
        {0.3,  10, 3},{0.3,  833, 249}, {0.3,  834, 250},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " at " << c.real);
        ui::ScaledClock clock;
        clock.setSpeed(c.speed, 0);
        EXPECT_EQ(clock.gameAt(c.real), c.game);
        // The wake for a game moment is the first real moment that reaches it.
        const std::optional<std::int64_t> when = clock.realWhen(c.game);
        ASSERT_TRUE(when.has_value());
        EXPECT_EQ(clock.gameAt(*when), c.game);
        if (*when > 0) {
            EXPECT_LT(clock.gameAt(*when - 1), c.game);
        }
    }
}

TEST(ScaledClock, ASpeedChangeOrAPauseNeverMakesGameTimeJump) {
    ui::ScaledClock clock;
    clock.setSpeed(0.5, 0);
    EXPECT_EQ(clock.gameAt(1000), 500);
    clock.setSpeed(1.0, 1000);
    EXPECT_EQ(clock.gameAt(1000), 500);
    EXPECT_EQ(clock.gameAt(1100), 600);
    clock.setPaused(true, 1100);
    EXPECT_EQ(clock.gameAt(60'000), 600) << "standing still";
    EXPECT_EQ(clock.realWhen(700), std::nullopt) << "no wake while paused";
    clock.setSpeed(0.25, 30'000); // taken while paused, in force from the resume
    clock.setPaused(false, 60'000);
    EXPECT_EQ(clock.gameAt(60'000), 600) << "going on from where it stopped";
    EXPECT_EQ(clock.gameAt(60'400), 700);
    EXPECT_EQ(clock.realWhen(700), 60'400);
}

// The desktop's clock at half speed: a wake 40 game ms away is 80 real ms away.
TEST(RealTimeSpeed, WaitsForTheRealTimeThatTheGameTimeLeftTakes) {
    ui::RealTime real;
    real.setSpeed(0.5);
    QElapsedTimer since;
    since.start();
    real.wakeAt(real.now() + 40);
    ASSERT_TRUE(real.timeToWake().has_value());
    EXPECT_LE(*real.timeToWake(), 80);
    // Less only by the real time that went by meanwhile (and the rounding of a millisecond).
    EXPECT_GE(*real.timeToWake(), 80 - since.elapsed() - 2);
    real.setPaused(true);
    EXPECT_EQ(real.timeToWake(), std::nullopt) << "no wake while paused";
    real.setPaused(false);
    EXPECT_TRUE(real.timeToWake().has_value()) << "the wake asked for comes back";
}

class GameSpeed : public Desk {};

// Level 1's first Googa steps every 250 game ms on easy: at half speed, every 500 real ms.
TEST_F(GameSpeed, TimersRunAtTheSpeedInRealTimeAndTheWakesFollow) {
    time.setSpeed(0.5);
    start();
    openLevel("cmdLevel1");
    const std::int64_t opened = time.now();
    const std::int16_t before = game().window(W::Level1).variable(level1::googa1Counter);
    ASSERT_EQ(time.pendingWake(), time.realNow() + 500) << "the first tick, in real time";
    advanceBy(499);
    EXPECT_EQ(game().window(W::Level1).variable(level1::googa1Counter), before);
    advanceBy(1);
    EXPECT_EQ(game().window(W::Level1).variable(level1::googa1Counter), before + 1);
    EXPECT_EQ(game().now(), opened + 250);
    advanceBy(2000);
    EXPECT_EQ(game().window(W::Level1).variable(level1::googa1Counter), before + 5);
    EXPECT_EQ(game().now(), opened + 1250);

    // Back to full speed half-way to the next tick: it comes after the game time left.
    advanceBy(250);
    time.setSpeed(1.0);
    EXPECT_EQ(time.pendingWake(), time.realNow() + 125);
    advanceBy(125);
    EXPECT_EQ(game().window(W::Level1).variable(level1::googa1Counter), before + 6);
}

} // namespace zorvik::test
