#include "app/program.h"
#include "engine/forecast.h"
#include "proof/ear_plan.h"
#include "proof/playthrough.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvik::proof::test {

namespace {
// On "insane" Level 1 ticks every 50 ms: no gap leaves room for a margin.
constexpr const char* kDifficulties[] = {"easy", "moderate", "hard"};
constexpr std::int64_t kMargin = 50;

// The ticks of a run from `game` on, up to `until`, with the route's keys typed on the way.
std::vector<std::int64_t> tickTimes(Game game, const Route& route, std::int64_t until) {
    std::vector<std::int64_t> ticks;
    std::size_t next = 0;
    while (const std::optional<std::int64_t> due = game.nextDue()) {
        if (*due > until) break;
        for (; next < route.keys.size() && route.keys[next].time < *due; ++next) {
            game.advanceTo(route.keys[next].time);
            game.deliver(route.keys[next].event);
        }
        game.advanceTo(*due);
        ticks.push_back(*due);
    }
    return ticks;
}

Game openedLevel1(const char* difficulty) {
    Game game = startProgram();
    game.click(WindowId::Title, "cmdStart");
    game.click(WindowId::Select, *difficultyButton(difficulty));
    game.click(WindowId::Select, levelGoal(1)->selectButton);
    return game;
}
} // namespace

// With a margin every key lies that long before the tick after it, in a gap at least twice as
// wide, so a key early or late by less than the margin still falls between the same two ticks;
// and the route still wins, at every difficulty that leaves room (Level 2 at "easy" has gaps of 50
// ms that must stay empty).
TEST(SolverMargin, KeysLieTheMarginBeforeTheirTickInWideGaps) {
    for (const char* difficulty : kDifficulties) {
        SCOPED_TRACE(difficulty);
        const EarPlan plan =
            planByEar(difficulty, {0, 0, 0}, {.maxKeysPerGap = 1, .keyMarginMs = kMargin});
        ASSERT_EQ(plan.failure, "");
        ASSERT_EQ(plan.levels.size(), 3u);
        Game game = openedLevel1(difficulty);
        for (const EarLevel& level : plan.levels) {
            SCOPED_TRACE("Level " + std::to_string(level.goal->number));
            ASSERT_FALSE(level.route.keys.empty());
            const std::vector<std::int64_t> ticks = tickTimes(game, level.route, level.route.wonAt);
            ASSERT_FALSE(ticks.empty());
            EXPECT_EQ(ticks.back(), level.route.wonAt);
            for (const LogEvent& key : level.route.keys) {
                const auto after = std::upper_bound(ticks.begin(), ticks.end(), key.time);
                ASSERT_NE(after, ticks.end());
                const std::int64_t before = after == ticks.begin() ? level.opened : *(after - 1);
                EXPECT_EQ(*after - key.time, kMargin) << key.time;
                EXPECT_GE(*after - before, 2 * kMargin) << key.time;
            }
            EXPECT_TRUE(level.goal->won(level.route.end));
            game = level.route.end;
        }
    }
}

// Each level waits as long as asked after its opening before its first key, and the heard
// ticks follow its timers from the opening to the win: on "easy" Level 1's two Googas step
// together every 250 ms, and Level 2 ticks at every multiple of 150 ms (imgGooga4) and of
// 250 ms (the others) after its opening.
TEST(PlanByEar, WaitsAndHearsEveryTickFromTheOpening) {
    const std::array<std::int64_t, 3> waits{2500, 2000, 1100};
    const EarPlan plan = planByEar("easy", waits, {.maxKeysPerGap = 1, .keyMarginMs = kMargin});
    ASSERT_EQ(plan.failure, "");
    ASSERT_EQ(plan.levels.size(), 3u);
    for (std::size_t i = 0; i < plan.levels.size(); ++i) {
        const EarLevel& level = plan.levels[i];
        SCOPED_TRACE("Level " + std::to_string(level.goal->number));
        EXPECT_EQ(level.start, level.opened + waits[i]);
        EXPECT_GE(level.route.keys.front().time, level.start);
        ASSERT_FALSE(level.ticks.empty());
        EXPECT_EQ(level.ticks.back().time, level.route.wonAt);
        if (i > 0) {
            EXPECT_EQ(level.opened, plan.levels[i - 1].route.wonAt);
        }
    }
    const EarLevel& level1 = plan.levels[0];
    for (std::size_t k = 0; k < level1.ticks.size(); ++k) {
        EXPECT_EQ(level1.ticks[k].time, level1.opened + 250 * std::int64_t(k + 1));
        // The winning tick closes the board: nothing moves on it any more.
        if (k + 1 < level1.ticks.size()) {
            EXPECT_EQ(level1.ticks[k].movers.size(), 2u) << k;
        }
    }
    const EarLevel& level2 = plan.levels[1];
    std::set<std::int64_t> expected;
    for (std::int64_t t = level2.opened + 1; t <= level2.route.wonAt; ++t)
        if ((t - level2.opened) % 150 == 0 || (t - level2.opened) % 250 == 0) expected.insert(t);
    std::set<std::int64_t> heard;
    for (const HeardTick& t : level2.ticks) heard.insert(t.time);
    EXPECT_EQ(heard, expected);
}

// The first tick of Level 1 on "easy": the Googas at their first waypoints, placed around the
// hero on his starting cell, and nothing else heard.
TEST(PlanByEar, PlacesTheMoversAroundTheHero) {
    const EarPlan plan =
        planByEar("easy", {1000, 0, 0}, {.maxKeysPerGap = 1, .keyMarginMs = kMargin});
    ASSERT_EQ(plan.failure, "");
    const HeardTick& first = plan.levels[0].ticks.front();
    Game game = openedLevel1("easy");
    game.advanceTo(first.time);
    const LevelRules& rules = *levelRules(WindowId::Level1);
    const Piece& hero = game.piece(WindowId::Level1, rules.hero);
    const std::span<const ForecastMover> movers = moverTimetable(WindowId::Level1)->movers;
    ASSERT_EQ(first.movers.size(), movers.size());
    for (std::size_t m = 0; m < movers.size(); ++m) {
        const Piece& p = game.piece(WindowId::Level1, movers[m].piece);
        EXPECT_EQ(first.movers[m].kind, MoverKind::Googa);
        EXPECT_EQ(first.movers[m].ordinal, int(m));
        EXPECT_FLOAT_EQ(first.movers[m].dx,
                        (p.left + p.width / 2.f - hero.left - hero.width / 2.f) / 500);
        EXPECT_FLOAT_EQ(first.movers[m].dy,
                        (p.top + p.height / 2.f - hero.top - hero.height / 2.f) / 500);
    }
    EXPECT_TRUE(first.events.empty());
    EXPECT_TRUE(first.keyEvents.empty());
}

TEST(PlanCommandLine, RefusesBadRequestsAndPrintsThePlan) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{}, 2, "a difficulty is needed"},
        {{"--margin=x", "easy"}, 2, "--margin must be a number"},
        {{"--waits=1,2", "easy"}, 2, "--waits must be three numbers"},
        {{"--waits=1,2,3,4", "easy"}, 2, "--waits must be three numbers"},
        {{"--max-keys=-1", "easy"}, 2, "--max-keys must be a number"},
        {{"easy", "hard"}, 2, "unexpected 'hard'"},
        {{"Easy"}, 1, "unknown difficulty"},
        // Level 1 on "insane" ticks every 50 ms: no gap is 100 ms wide.
        {{"--margin=50", "insane"}, 1, "no win found for Level 1 on insane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ToolResult r = runTool(kPlan, c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    const ToolResult r = runTool(kPlan, {"--margin=50", "--max-keys=1", "--waits=0,0,0", "easy"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out).size(), 1u);
    for (const char* field : {"\"level\":1", "\"level\":2", "\"level\":3", "\"margin\":50",
                              "\"kind\":\"googa\"", "\"kind\":\"walker\"", "\"kind\":\"wall\""})
        EXPECT_NE(r.out.find(field), std::string::npos) << field;
}

} // namespace zorvik::proof::test
