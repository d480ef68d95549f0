/*
 * Tests the replay tool from the outside, by its exit status, its output and its error text. Logs
 * are either written on the spot with writeFile or taken from the folder kLogs, and runTool
 * returns what the tool printed. Bad input must give status 2, an empty output and a message,
 * while a good run prints JSON dumps, one per line, from which windowState, windowField and
 * pieceJson pick the parts to compare.
 */
#include "json_check.h"
#include "tool_run.h"

#include <gtest/gtest.h>

namespace zorvik::proof::test {

namespace {
// Opens Level 1 on easy with three events at time 0, so lines appended to it may use any time from
// 0 on.
const std::string kOpenLevel1 = "0 click Form3 cmdStart\n0 click Form4 cmdEasy\n"
                                "0 click Form4 cmdLevel1\n";

} // namespace

struct BadLog {
    // Serves as the name of the test case and of its log file, so it must be unique and, as gtest
    // demands, made of letters, digits and underscores.
    const char* name;
    // A std::string and not a C string, because the binary case contains a zero byte.
    std::string text;
    int line;
    std::string message; // a part of the message that follows "<log>:<line>: "
};

// Test names say enough; gtest would otherwise print the bytes of every case.
void PrintTo(const BadLog& bad, std::ostream* os) {
    *os << bad.name;
}

class ReplayRejects : public ::testing::TestWithParam<BadLog> {};

TEST_P(ReplayRejects, ABadLineWithItsNumberAndStatus2) {
    const BadLog& bad = GetParam();
    const std::string path = writeFile(std::string(bad.name) + ".log", bad.text);
    const ToolResult r = runTool(kReplay, {path});
    EXPECT_EQ(r.status, 2);
    // Nothing is printed even if good events precede the bad line, as in after_comments.
    EXPECT_EQ(r.out, "");
    const std::string where = path + ":" + std::to_string(bad.line) + ": ";
    // rfind with position 0 can match only at the start, so the message has to begin with the path
    // and line number.
    EXPECT_EQ(r.err.rfind(where, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(bad.message), std::string::npos) << r.err;
    // A single line of error text: the tool stops at the first bad line and does not list further
    // ones.
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
}

// Several cases sit one step past a limit: 65536 is one above the largest character code, 86400001
// is one above a day in milliseconds (24 * 60 * 60 * 1000), and 199 is one below the event before
// it. The length 9 in the binary case counts three odd bytes, the blank, four letters and the line
// break. The overlong line fails for its length, not its number, and a long unknown name is
// shortened in the message.
INSTANTIATE_TEST_SUITE_P(
    Logs, ReplayRejects,
    ::testing::Values(
        BadLog{"words", "hello world\n", 1, "expected a time in milliseconds, got 'hello'"},
        BadLog{"negative", "-5 wait\n", 1, "expected a time in milliseconds, got '-5'"},
        BadLog{"fraction", "1.5 wait\n", 1, "expected a time in milliseconds, got '1.5'"},
        BadLog{"after_comments", "# one\n\n0 click Form3 cmdStart\n10 jump Form3\n", 4,
               "unknown event 'jump'"},
        BadLog{"capital_event", "10 Key Form1 54\n", 1, "unknown event 'Key'"},
        BadLog{"time_only", "10\n", 1, "expected an event after the time"},
        BadLog{"unknown_window", "10 click Form9 cmdStart\n", 1, "unknown window 'Form9'"},
        BadLog{"close_unknown", "10 close form5\n", 1, "unknown window 'form5'"},
        BadLog{"unknown_control", "10 click Form3 cmdNope\n", 1, "Form3 has no control 'cmdNope'"},
        BadLog{"control_of_another_window", "10 click Form1 cmdStart\n", 1,
               "Form1 has no control 'cmdStart'"},
        BadLog{"too_few", "10 click Form3\n", 1, "too few words: expected <ms> click"},
        BadLog{"too_many", "10 wait now\n", 1, "unexpected 'now' after <ms> wait"},
        BadLog{"code_too_big", "10 key Form1 65536\n", 1,
               "character code '65536' is not a number from 0 to 65535"},
        BadLog{"code_negative", "10 key Form1 -1\n", 1, "character code '-1' is not a number"},
        BadLog{"code_letters", "10 key Form1 6x\n", 1, "character code '6x' is not a number"},
        BadLog{"time_back", "200 wait\n# later\n199 wait\n", 3,
               "time 199 goes back (the event before is at 200)"},
        BadLog{"past_a_day", "86400001 wait\n", 1, "time '86400001' is out of range"},
        BadLog{"beyond_64_bits", "99999999999999999999999999 wait\n", 1, "is out of range"},
        BadLog{"binary", std::string("\x00\xff\x01 wait\n", 9), 1,
               "expected a time in milliseconds, got '\\x00\\xFF\\x01'"},
        BadLog{"overlong", "0 wait\n" + std::string(5000, '1') + " wait\n", 2,
               "line is longer than 4096 characters"},
        BadLog{"focus_unknown_control", "10 focus Form5 cmdNope\n", 1,
               "Form5 has no control 'cmdNope'"},
        BadLog{"stall_with_a_window", "10 stall Form1\n", 1, "unexpected 'Form1' after <ms> stall"},
        BadLog{"newer_version", "zorvik-log 2\n10 wait\n", 1,
               "unknown log format version '2' (this reader knows version 1)"},
        BadLog{"version_not_a_number", "# made by hand\nzorvik-log one\n", 2,
               "unknown log format version 'one'"},
        BadLog{"version_without_number", "zorvik-log\n", 1, "expected 'zorvik-log 1'"},
        BadLog{"version_after_an_event", "0 wait\nzorvik-log 1\n", 2,
               "may only stand once, before every event"},
        BadLog{"version_twice", "zorvik-log 1\nzorvik-log 1\n", 2,
               "may only stand once, before every event"},
        BadLog{"overlong_token", "10 click Form3 " + std::string(300, 'x') + "\n", 1,
               "Form3 has no control 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayCommandLine, RefusesWhatItCannotRunWithStatus2) {
    // A log without faults, so that a refusal below can come only from the other arguments.
    const std::string log = writeFile("fine.log", "0 wait\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{}, "no log given"},
        {{"--order=sideways", log}, "--order must be forward or reverse"},
        {{"--fast", log}, "unexpected argument '--fast'"},
        {{log, log}, "unexpected argument"},
        {{tempPath("absent.log")}, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ToolResult r = runTool(kReplay, c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// Each death ends in the game-over window with the marker of the level it happened on; the
// level window stays open, disabled, with its hero hidden where it died.
TEST(ReplayDeaths, EndInTheGameOverWindowWithTheLevelsMarker) {
    struct Case {
        const char* log;
        const char* level;
        // Holds JSON text with its quotes, because windowField returns the value as it stands in
        // the dump; a boolean such as enabled is therefore compared with a bare false.
        const char* marker;
        const char* hero;
    };
    // The position shows where the hero died: in the first case 500, 0 is one step of 500 above
    // 500, 500, where Form1 opens with it. The fill stays as it was and only the visibility
    // changes.
    const Case cases[] = {
        {"barrier_step.log", "Form1", "\"#800080\"",
         R"({"left":500,"top":0,"visible":false,"fill":"#FFFF00"})"},
        {"googa_catch.log", "Form2", "\"#808000\"",
         R"({"left":500,"top":2000,"visible":false,"fill":"#FFFF00"})"},
        {"sliding_wall.log", "Form7", "\"#808080\"",
         R"({"left":4500,"top":5000,"visible":false,"fill":"#FFFF00"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        const ToolResult r = runTool(kReplay, {kLogs + "/" + c.log});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(windowState(r.out, "Form5"), "shown");
        EXPECT_EQ(windowField(r.out, "Form5", "background"), c.marker);
        EXPECT_EQ(windowState(r.out, c.level), "shown");
        EXPECT_EQ(windowField(r.out, c.level, "enabled"), "false");
        EXPECT_EQ(pieceJson(r.out, c.level, "imgZor"), c.hero);
    }
}

// The sliding wall's log must kill by the wall and nothing else: the hero stands on the wall's
// kill cell, which holds no barrier, and no Googa is near.
TEST(ReplayDeaths, TheSlidingWallKillsOnItsKillCell) {
    const ToolResult r = runTool(kReplay, {"--trace", kLogs + "/sliding_wall.log"});
    ASSERT_EQ(r.status, 0) << r.err;
    // With --trace the last dump repeats the state after the last event, so the third from the end
    // shows the game before that event was delivered. The vector must outlive afterKeys, which
    // refers into it.
    const std::vector<std::string> dumps = lines(r.out);
    // After the last key the hero stands on (4500, 5000) and no death timer runs yet.
    const std::string& afterKeys = dumps[dumps.size() - 3];
    // The same cell as in the death case for this log above, but with the hero still visible.
    EXPECT_EQ(pieceJson(afterKeys, "Form7", "imgZor"),
              R"({"left":4500,"top":5000,"visible":true,"fill":"#FFFF00"})");
    EXPECT_NE(afterKeys.find("\"dietmr\":{\"enabled\":false"), std::string::npos);
    // The only Level 3 tick before the death, at 250 ms, left no Googa on the hero's cell.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pieceJson(dumps.back(), "Form7", "imgGooga(" + std::to_string(i) + ")")
                      .rfind(R"({"left":4500,"top":5000,)", 0),
                  std::string::npos);
    // The marker of Form7 in the final dump shows that the death did follow from the state checked
    // above.
    EXPECT_EQ(windowField(dumps.back(), "Form5", "background"), "\"#808080\"");
}

TEST(ReplayDeterminism, TheSameLogGivesTheSameBytes) {
    // A death draws barrier colours from the random source on every tick.
    for (const char* log : {"barrier_step.log", "sliding_wall.log"}) {
        SCOPED_TRACE(log);
        const ToolResult first = runTool(kReplay, {"--trace", kLogs + "/" + log});
        // A second run of the tool, not a second game in one process: equal bytes mean that the
        // random colours do not depend on when or how often it is started.
        const ToolResult second = runTool(kReplay, {"--trace", kLogs + "/" + log});
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out, second.out);
        // Tracing must not influence the game, so a plain run prints exactly the last line of the
        // traced one.
        const ToolResult plain = runTool(kReplay, {kLogs + "/" + log});
        EXPECT_EQ(plain.out, lines(first.out).back() + "\n");
    }
}

TEST(ReplayTrace, PrintsOneDumpPerEventLineAndOneAtTheEnd) {
    // The comment and the blank line, made by the line break before 120, produce no dump. That
    // leaves three clicks, a key and a wait: five events and the final dump make six lines.
    const std::string path = writeFile("trace.log", "# comment\n" + kOpenLevel1 +
                                                        "\n120 key Form1 50\n"
                                                        "260 wait   # past the first tick\n");
    const ToolResult r = runTool(kReplay, {"--trace", path});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> dumps = lines(r.out);
    ASSERT_EQ(dumps.size(), 6u);
    const char* times[] = {"0", "0", "0", "120", "260", "260"};
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(JsonCheck::valid(dumps[i]));
        // The comma after the number makes the match exact; without it an expected 0 would say
        // nothing about the digits that follow.
        EXPECT_EQ(dumps[i].rfind("{\"time\":" + std::string(times[i]) + ",", 0), 0u);
    }
    EXPECT_EQ(windowState(dumps[0], "Form4"), "shown");
    EXPECT_EQ(windowState(dumps[2], "Form1"), "shown");
    // No time passes between the last event and the end of the log, so the closing dump equals the
    // one before it.
    EXPECT_EQ(dumps[4], dumps[5]);
}

// Both patrol timers of Level 1 fall due together; which runs first decides whether the hero
// who steps onto imgGooga's cell is caught.
TEST(ReplayOrder, ReverseChangesWhoRunsFirstAndSoTheOutcome) {
    const std::string log = kLogs + "/googa_swap.log";
    const ToolResult forward = runTool(kReplay, {log});
    const ToolResult explicitForward = runTool(kReplay, {"--order=forward", log});
    const ToolResult reverse = runTool(kReplay, {"--order=reverse", log});
    ASSERT_EQ(forward.status, 0) << forward.err;
    ASSERT_EQ(reverse.status, 0) << reverse.err;
    // Forward is the default order, so naming it must not change a byte.
    EXPECT_EQ(forward.out, explicitForward.out);

    // In forward order the hero is caught: the game-over window carries the marker of Form1, which
    // stays behind disabled.
    EXPECT_EQ(windowState(forward.out, "Form5"), "shown");
    EXPECT_EQ(windowField(forward.out, "Form5", "background"), "\"#800080\"");
    EXPECT_EQ(windowField(forward.out, "Form1", "enabled"), "false");

    // In reverse order the same log leaves the hero alive and the level enabled.
    EXPECT_EQ(windowState(reverse.out, "Form5"), "closed");
    EXPECT_EQ(windowField(reverse.out, "Form1", "enabled"), "true");
    // A closed Form5 alone could also mean that a death is still running its course. With dietmr
    // off, none has begun.
    EXPECT_NE(reverse.out.find("\"dietmr\":{\"enabled\":false"), std::string::npos);
}

} // namespace zorvik::proof::test
