#include "proof/dump.h"
#include "proof/playthrough.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace zorvik::proof::test {

namespace {
constexpr const char* kDifficulties[] = {"easy", "moderate", "hard", "insane"};

struct Pace {
    int maxKeys;
    const char* name;
};
constexpr Pace kPaces[] = {{0, "any number of keys between two ticks"},
                           {1, "at most one key between two ticks"}};

// What each level's exit opens, as the final dump of its replay shows it.
void expectExitTaken(const std::string& dump, int level) {
    switch (level) {
    case 1:
        EXPECT_EQ(windowState(dump, "Form2"), "shown");
        break;
    case 2:
        EXPECT_EQ(windowState(dump, "Form7"), "shown");
        break;
    default:
        EXPECT_EQ(windowState(dump, "Form3"), "shown");
        EXPECT_EQ(windowState(dump, "Form7"), "closed");
    }
}

// With any number of keys no win can come before the first tick of the timer that takes the
// exit (Googa2Tmr, GppgaTmr2 and googatmr), whose interval the difficulty sets: by difficulty,
// then level.
constexpr std::int64_t kFirstExitTick[4][3] = {
    {250, 250, 250}, {200, 200, 200}, {150, 150, 140}, {50, 100, 100}};

struct Result {
    std::int64_t wonAt;
    std::size_t keys;
};
} // namespace

// Every level, opened from the select window in a fresh run, at every difficulty and at both
// paces: the solver wins it, and its log, replayed by the tool, reaches the very state the
// solver ended in, with the next window open and no death on the way.
TEST(Solver, WinsEveryLevelAtEveryDifficultyAndItsLogReplaysTheWin) {
    std::map<std::tuple<int, std::string, int>, Result> results;
    for (const Pace& pace : kPaces)
        for (const char* difficulty : kDifficulties)
            for (int level = 1; level <= 3; ++level) {
                SCOPED_TRACE(std::string(difficulty) + ", Level " + std::to_string(level) + ", " +
                             pace.name);
                SolveOptions options;
                options.maxKeysPerGap = pace.maxKeys;
                const Playthrough play =
                    playLevels(difficulty, {level}, TimerOrder::Forward, options);
                ASSERT_EQ(play.failure, "");
                ASSERT_EQ(play.levels.size(), 1u);
                const Route& route = play.levels[0].route;

                const std::string log = writeFile("route.log", playthroughLog(play));
                const ToolResult replay = runTool(kReplay, {log});
                ASSERT_EQ(replay.status, 0) << replay.err;
                EXPECT_EQ(replay.out, dumpState(route.end) + "\n");
                expectExitTaken(replay.out, level);
                EXPECT_EQ(windowState(replay.out, "Form5"), "closed");
                EXPECT_EQ(replay.out.rfind("{\"time\":" + std::to_string(route.wonAt) + ",", 0),
                          0u);
                if (pace.maxKeys > 0) {
                    std::map<std::int64_t, int> keysAt;
                    for (const LogEvent& key : route.keys) ++keysAt[key.time];
                    for (const auto& [time, count] : keysAt) EXPECT_LE(count, pace.maxKeys) << time;
                }
                results[{pace.maxKeys, difficulty, level}] = {route.wonAt, route.keys.size()};
            }

    for (std::size_t d = 0; d < std::size(kDifficulties); ++d)
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(std::string(kDifficulties[d]) + ", Level " + std::to_string(level));
            EXPECT_EQ((results[{0, kDifficulties[d], level}].wonAt),
                      kFirstExitTick[d][std::size_t(level - 1)]);
            // A limit on the keys can only make a win later.
            EXPECT_LE((results[{0, kDifficulties[d], level}].wonAt),
                      (results[{1, kDifficulties[d], level}].wonAt));
        }

    for (const Pace& pace : kPaces) {
        std::printf("\nShortest wins, %s: winning tick in ms from program start (keys)\n",
                    pace.name);
        std::printf("%-10s %16s %16s %16s\n", "", "Level 1", "Level 2", "Level 3");
        for (const char* difficulty : kDifficulties) {
            std::printf("%-10s", difficulty);
            for (int level = 1; level <= 3; ++level) {
                const Result& r = results[{pace.maxKeys, difficulty, level}];
                std::printf(" %9lld ms (%2zu)", static_cast<long long>(r.wonAt), r.keys);
            }
            std::printf("\n");
        }
    }
}

struct WholeGame {
    const char* difficulty;
    const char* order;
    const char* maxKeys;
};

void PrintTo(const WholeGame& g, std::ostream* os) {
    *os << g.difficulty << ", " << g.order << ", --max-keys=" << g.maxKeys;
}

class SolverWholeGame : public ::testing::TestWithParam<WholeGame> {};

// Title to title through the two tools: the solver plays Level 1, then Level 2 and Level 3
// each from the state the exit before left (phase counters running on), and the replay of its
// log walks through the three level windows in turn and ends on the title window.
TEST_P(SolverWholeGame, ReplaysFromTitleToTitle) {
    const WholeGame& g = GetParam();
    const std::string log = tempPath("game.log");
    const std::string order = std::string("--order=") + g.order;
    const ToolResult solve = runTool(kSolve, {order, std::string("--max-keys=") + g.maxKeys,
                                              "--out=" + log, g.difficulty, "1", "2", "3"});
    ASSERT_EQ(solve.status, 0) << solve.err;
    EXPECT_EQ(lines(solve.err).size(), 3u) << solve.err;
    std::printf("%s", solve.err.c_str());

    const ToolResult replay = runTool(kReplay, {order, "--trace", log});
    ASSERT_EQ(replay.status, 0) << replay.err;
    const std::vector<std::string> dumps = lines(replay.out);
    ASSERT_FALSE(dumps.empty());
    // The level windows open one after the other and never together.
    std::vector<std::string> levelsSeen;
    for (const std::string& dump : dumps) {
        EXPECT_EQ(windowState(dump, "Form5"), "closed");
        std::string open;
        for (const char* level : {"Form1", "Form2", "Form7"})
            if (windowState(dump, level) != "closed") open += level;
        if (!open.empty() && (levelsSeen.empty() || levelsSeen.back() != open))
            levelsSeen.push_back(open);
    }
    EXPECT_EQ(levelsSeen, (std::vector<std::string>{"Form1", "Form2", "Form7"}));
    EXPECT_EQ(windowState(dumps.back(), "Form3"), "shown");
    EXPECT_EQ(windowState(dumps.back(), "Form7"), "closed");
    EXPECT_NE(dumps.back().find("\"difficulty\":\"" + std::string(g.difficulty) + "\""),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, SolverWholeGame,
    ::testing::Values(WholeGame{"easy", "forward", "0"}, WholeGame{"moderate", "forward", "0"},
                      WholeGame{"hard", "forward", "0"}, WholeGame{"insane", "forward", "0"},
                      WholeGame{"easy", "reverse", "1"}, WholeGame{"moderate", "reverse", "1"},
                      WholeGame{"hard", "reverse", "1"}, WholeGame{"insane", "reverse", "1"}),
    [](const auto& info) {
        return std::string(info.param.difficulty) + "_" + info.param.order + "_keys" +
               info.param.maxKeys;
    });

TEST(SolverCommandLine, RefusesBadRequests) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{}, 2, "a difficulty and at least one level are needed"},
        {{"easy"}, 2, "a difficulty and at least one level are needed"},
        {{"Easy", "1"}, 2, "unknown difficulty"},
        {{"easy", "4"}, 2, "levels are 1, 2 and 3"},
        {{"--order=up", "easy", "1"}, 2, "--order must be forward or reverse"},
        {{"--max-keys=-1", "easy", "1"}, 2, "--max-keys must be a number"},
        {{"--fast", "easy", "1"}, 2, "unknown option '--fast'"},
        // Level 1's exit opens Level 2, not Level 3.
        {{"easy", "1", "3"}, 1, "Level 3 is not open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ToolResult r = runTool(kSolve, c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

} // namespace zorvik::proof::test
