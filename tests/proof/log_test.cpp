#include "app/program.h"
#include "json_check.h"
#include "levels/level1/level1.h"
#include "proof/dump.h"
#include "proof/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace zorvik::proof::test {

namespace {
ParsedLog parse(const std::string& text) {
    std::istringstream in(text);
    return parseLog(in);
}

Game replay(const std::string& text) {
    const ParsedLog log = parse(text);
    EXPECT_FALSE(log.error) << log.error->message;
    Game game = startProgram();
    for (const LogEvent& e : log.events) deliver(game, e);
    return game;
}

// Where Level 1's Googas stand and how far their phase counters have gone.
struct GoogaState {
    std::vector<std::pair<float, float>> cells;
    std::vector<std::int16_t> counters;
    bool operator==(const GoogaState&) const = default;
};

GoogaState googas(const Game& game) {
    const Window& level = game.window(WindowId::Level1);
    GoogaState s{{}, level.variables()};
    for (const Piece& p : level.live().pieces)
        if (p.name.starts_with("imgGooga")) s.cells.emplace_back(p.left, p.top);
    return s;
}

void expectSame(const LogEvent& expected, const LogEvent& actual) {
    EXPECT_EQ(expected.time, actual.time);
    EXPECT_EQ(expected.event, actual.event) << formatEvent(actual);
}
} // namespace

TEST(LogParsing, ReadsEveryEventKindAroundCommentsBlanksAndLineEndings) {
    const ParsedLog log = parse("zorvik-log 1\n"
                                "# a whole line of comment\n"
                                "\n"
                                "   \t \n"
                                "0 click Form3 cmdStart   # Start\n"
                                "0\tclick\tForm4\tcmdEasy\r\n"
                                "250 key Form1 54\n"
                                "250 key Form5 13\n"
                                "300 close Form7\n"
                                "310 focus Form5 cmdRetry\n"
                                "400 stall\n"
                                "86400000 wait"); // the last line needs no line break
    ASSERT_FALSE(log.error) << log.error->message;
    const LogEvent expected[] = {
        logEvent(0, Event::click(WindowId::Title, "cmdStart")),
        logEvent(0, Event::click(WindowId::Select, "cmdEasy")),
        logEvent(250, Event::key(WindowId::Level1, u'6')),
        logEvent(250, Event::key(WindowId::GameOver, 13)),
        logEvent(300, Event::closeRequest(WindowId::Level3)),
        logEvent(310, Event::focus(WindowId::GameOver, "cmdRetry")),
        logEvent(400, Event::resume(400)),
        logEvent(kMaxLogTime, Event::advance(kMaxLogTime)),
    };
    ASSERT_EQ(log.events.size(), std::size(expected));
    for (std::size_t i = 0; i < log.events.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(expected[i], log.events[i]);
    }
    EXPECT_EQ(log.events[0].line, 5);
    EXPECT_EQ(log.events[7].line, 12);
}

TEST(LogParsing, AFormattedEventReadsBackAsTheSameEvent) {
    const LogEvent events[] = {
        logEvent(0, Event::click(WindowId::GameOver, "cmdRetry")),
        logEvent(12, Event::key(WindowId::Level2, 0)),
        logEvent(12, Event::key(WindowId::Level3, 65535)),
        logEvent(999, Event::closeRequest(WindowId::GameOver)),
        logEvent(999, Event::focus(WindowId::Select, "cmdHard")),
        logEvent(1000, Event::advance(1000)),
        logEvent(1000, Event::resume(1000)),
    };
    for (const LogEvent& e : events) {
        const std::string line = formatEvent(e);
        SCOPED_TRACE(line);
        const ParsedLog log = parse(line + "\n");
        ASSERT_FALSE(log.error) << log.error->message;
        ASSERT_EQ(log.events.size(), 1u);
        expectSame(e, log.events[0]);
    }
}

// A machine that sleeps through a minute of Level 1 on insane, where both patrol timers tick
// every 50 ms: after the stall each Googa has moved once, as after the first tick, where a
// minute of waiting moves it 1200 times, as 1200 single ticks do.
TEST(LogStall, ResumesWithOneTickOfEachTimerWhereAWaitRunsThemAll) {
    const std::string opening = "zorvik-log 1\n0 click Form3 cmdStart\n0 click Form4 cmdInsane\n"
                                "0 click Form4 cmdLevel1\n";
    const Game oneTick = replay(opening + "50 wait\n");
    const WindowDesign& design = oneTick.window(WindowId::Level1).design();
    for (std::size_t i = 0; i < design.timers.size(); ++i)
        if (design.timers[i].name != "dietmr") {
            ASSERT_EQ(oneTick.timerInterval(WindowId::Level1, int(i)), 50) << design.timers[i].name;
        }
    std::string everyTick;
    for (int t = 50; t <= 60'000; t += 50) everyTick += std::to_string(t) + " wait\n";

    const Game stalled = replay(opening + "60000 stall\n");
    const Game waited = replay(opening + "60000 wait\n");
    const Game ticked = replay(opening + everyTick);
    EXPECT_EQ(stalled.now(), 60'000);
    EXPECT_EQ(googas(stalled), googas(oneTick));
    EXPECT_NE(googas(oneTick), googas(replay(opening)));
    EXPECT_EQ(googas(waited), googas(ticked));
    EXPECT_NE(googas(waited), googas(oneTick));
    // After the stall the timers run on their period from its end.
    EXPECT_EQ(stalled.nextDue(), 60'050);
}

TEST(LogParsing, StopsAtTheFirstBadLineAndNamesIt) {
    const ParsedLog log = parse("0 click Form3 cmdStart\n# fine so far\n5 key Form9 54\n6 wat\n");
    ASSERT_TRUE(log.error);
    EXPECT_EQ(log.error->line, 3);
    EXPECT_EQ(log.events.size(), 1u);
}

// Whatever the bytes, the parser either names a bad line of the input or hands over events in
// order and in range, which a replay takes and dumps as well-formed JSON.
TEST(LogParsing, AnyBytesGiveEitherGoodEventsOrABadLine) {
    const std::string seed = "0 click Form3 cmdStart\n0 click Form4 cmdEasy\n"
                             "0 click Form4 cmdLevel1\n100 key Form1 50  # down\n"
                             "250 close Form5\n\n900 stall\n";
    const std::string alphabet = "0123456789 \t\n\r#-+.keyclosewaitFormcmd";
    std::mt19937 random(20240611);
    int accepted = 0, rejected = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (int edit = 0, edits = 1 + int(random() % 3); edit < edits; ++edit) {
            const std::size_t at = random() % (text.size() + 1);
            const char byte =
                random() % 2 ? alphabet[random() % alphabet.size()] : char(random() % 256);
            switch (random() % 3) {
            case 0:
                text.insert(text.begin() + std::ptrdiff_t(at), byte);
                break;
            case 1:
                if (at < text.size()) text[at] = byte;
                break;
            default:
                if (at < text.size()) text.erase(at, 1);
            }
        }
        SCOPED_TRACE(text);
        const ParsedLog log = parse(text);
        if (log.error) {
            ++rejected;
            EXPECT_GE(log.error->line, 1);
            EXPECT_LE(log.error->line, 1 + std::count(text.begin(), text.end(), '\n'));
            EXPECT_FALSE(log.error->message.empty());
            continue;
        }
        ++accepted;
        Game game = startProgram();
        std::int64_t last = 0;
        for (const LogEvent& e : log.events) {
            EXPECT_GE(e.time, last);
            EXPECT_LE(e.time, kMaxLogTime);
            last = e.time;
            if (e.time <= 60'000) deliver(game, e); // a day of ticks would slow this test down
        }
        EXPECT_TRUE(JsonCheck::valid(dumpState(game)));
    }
    // Both outcomes are exercised.
    EXPECT_GT(accepted, 100) << rejected;
    EXPECT_GT(rejected, 100) << accepted;
}

// The timing rule of a log: an event at time t comes after every tick due at or before t. The
// hero waits beside the track at (2000, 2000) while imgGooga walks onto (1500, 2000) at its
// seventh tick, and steps onto that cell just before, or exactly at, the eighth tick. Just
// before, Googa2Tmr runs first and its contact test still finds the Googa there; at the tick's
// own time the key comes after both ticks, when the Googa has already left.
TEST(LogDelivery, AnEventAtATicksOwnTimeComesAfterThatTick) {
    const std::string besideTheTrack = "0 click Form3 cmdStart\n0 click Form4 cmdEasy\n"
                                       "0 click Form4 cmdLevel1\n"
                                       "100 key Form1 50\n100 key Form1 54\n100 key Form1 54\n"
                                       "100 key Form1 54\n100 key Form1 50\n100 key Form1 50\n";
    struct Case {
        const char* stepTime;
        bool caught;
    };
    for (const Case c : {Case{"1999", true}, Case{"2000", false}}) {
        SCOPED_TRACE(c.stepTime);
        const ParsedLog log =
            parse(besideTheTrack + c.stepTime + " key Form1 52\n" + "2300 wait\n");
        ASSERT_FALSE(log.error) << log.error->message;
        Game game = startProgram();
        for (const LogEvent& e : log.events) deliver(game, e);
        const Piece& hero = game.window(WindowId::Level1).live().pieces[level1::hero];
        EXPECT_EQ(hero.left, 1500.0f);
        EXPECT_EQ(hero.top, 2000.0f);
        EXPECT_EQ(game.timerEnabled(WindowId::Level1, level1::deathTimer), c.caught);
    }
}

} // namespace zorvik::proof::test
