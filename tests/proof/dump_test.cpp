/*
 * Checks the JSON text that describes a game's state, from whole windows down to single values.
 * The StateDump tests turn a short event log into a running game, through parseLog, startProgram
 * and deliver in that order, and then compare what dumpState returns with literal text. The
 * StateDumpValues tests skip the game and hand numbers, colours and strings straight to the
 * writers of values. JsonCheck judges syntax next to the literal comparisons, so its own ability
 * to refuse is tested here as well.
 */
#include "app/program.h"
#include "json_check.h"
#include "proof/dump.h"
#include "proof/log.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace zorvik::proof::test {

namespace {
// A log with a bad line marks the test as failed but does not stop it, since EXPECT_FALSE is not
// fatal. The events read before that line are still delivered, so later checks may fail as a
// consequence of the first message.
Game play(const std::string& log) {
    std::istringstream in(log);
    const ParsedLog parsed = parseLog(in);
    EXPECT_FALSE(parsed.error) << parsed.error->message;
    Game game = startProgram();
    for (const LogEvent& e : parsed.events) deliver(game, e);
    return game;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}
} // namespace

// Raw strings here use the delimiter ~ because piece names such as "Barrier(0)" hold `)"`.

TEST(StateDump, AtProgramStartShowsTheTitleWindowAndEveryCounter) {
    // The whole text is compared, so an added key, another order of windows or a stray blank fails
    // here, while the tests below look for fragments. A window that was not opened yet already
    // lists its counters, at 0.
    EXPECT_EQ(
        dumpState(startProgram()),
        R"~({"time":0,"ended":false,"difficulty":"","windows":{)~"
        R"~("Form1":{"state":"closed","variables":{"Googa2Tmr":0,"GoogaTmr":0}},)~"
        R"~("Form2":{"state":"closed","variables":{"Googa4tmr":0,"GoogaTmr":0,"GppgaTmr2":0}},)~"
        R"~("Form3":{"state":"shown","enabled":true,"background":"#FFC080","focus":"cmdStart",)~"
        R"~("pieces":{},"controls":{"cmdStart":{"visible":true},"cmdExit":{"visible":true},)~"
        R"~("Label1":{"visible":true}},"timers":{},"variables":{}},)~"
        R"~("Form4":{"state":"closed","variables":{}},)~"
        R"~("Form5":{"state":"closed","variables":{}},)~"
        R"~("Form6":{"state":"closed","variables":{}},)~"
        R"~("Form7":{"state":"closed","variables":{"googatmr":0,"googatmr2":0,"walltmr":0}}}})~");
}

TEST(StateDump, AnOpenLevelShowsItsPiecesTimersAndTheDifficulty) {
    // All three clicks happen at time 0. No 250 ms interval has passed, so the pieces still stand
    // where the level puts them and the counters are 0 although the patrol timers are enabled.
    const std::string dump =
        dumpState(play("0 click Form3 cmdStart\n0 click Form4 cmdEasy\n0 click Form4 cmdLevel1\n"));
    EXPECT_TRUE(contains(dump, R"~("difficulty":"easy")~"));
    // One unbroken fragment runs from the window's state into its third piece, which also pins the
    // order of keys and that nothing stands between these pieces.
    EXPECT_TRUE(contains(
        dump,
        R"~("Form1":{"state":"shown","enabled":true,"background":"#00FF00","focus":null,)~"
        R"~("pieces":{"imgZor":{"left":500,"top":500,"visible":true,"fill":"#FFFF00"},)~"
        R"~("imgDoor":{"left":0,"top":3500,"visible":false,"fill":"#FF8000"},)~"
        R"~("imgGooga":{"left":500,"top":4500,"visible":true,"fill":"system:window-frame"},)~"));
    EXPECT_TRUE(
        contains(dump, R"~("Barrier(0)":{"left":0,"top":500,"visible":true,"fill":"#8080FF"})~"));
    // This barrier lies at 990, 495, slightly off the multiples of 500 used by the other pieces
    // checked here, so a position snapped to that grid would be noticed.
    EXPECT_TRUE(contains(dump, R"~("Barrier(32)":{"left":990,"top":495,)~"));
    // The two braces after Barrier(106) close the piece and then the list, which makes it the last
    // piece. A timer that is off, as dietmr is before a death, still prints its interval.
    EXPECT_TRUE(contains(
        dump,
        R"~("Barrier(106)":{"left":3500,"top":5000,"visible":true,"fill":"#8080FF"}},)~"
        R"~("controls":{},"timers":{"Googa2Tmr":{"enabled":true,"interval":250},)~"
        R"~("GoogaTmr":{"enabled":true,"interval":250},"dietmr":{"enabled":false,"interval":100}},)~"
        R"~("variables":{"Googa2Tmr":0,"GoogaTmr":0}})~"));
    // Closed and hidden differ: the closed Form4 is down to its state and variables, while the
    // hidden Form6 still prints whether it is enabled, its background and its focus.
    EXPECT_TRUE(contains(dump, R"~("Form4":{"state":"closed","variables":{}})~"));
    EXPECT_TRUE(contains(dump, R"~("Form6":{"state":"hidden","enabled":true,)~"
                               R"~("background":"system:button-face","focus":null,)~"));
}

TEST(StateDump, TheSelectWindowShowsItsControlsWithTheirTextsEscaped) {
    const std::string dump = dumpState(play("0 click Form3 cmdStart\n10 click Form4 cmdInsane\n"));
    EXPECT_TRUE(contains(dump, R"~("focus":"cmdInsane")~"));
    // In a raw string \r\n stands for four characters, two backslashes and two letters. That is
    // the escaped form the dump has to print, as a real line break inside a JSON string is
    // invalid.
    EXPECT_TRUE(contains(
        dump, R"~("controls":{"Text1":{"visible":true,"text":"To play Zorvik make sure \r\n)~"
              R"~(you have numlock on. You \r\n)~"));
    EXPECT_TRUE(contains(dump, R"~("txt1":{"visible":true,"text":"insane!"},)~"
                               R"~("Label1":{"visible":true},"cmdLevel1":{"visible":true},)~"));
    EXPECT_TRUE(contains(
        dump, R"~("Barrier(24)":{"left":3600,"top":2520,"visible":true,"fill":"#8080FF"}})~"));
    EXPECT_TRUE(contains(dump, R"~("difficulty":"insane")~"));
}

TEST(StateDump, ListsPiecesAndTimersInTheOrderOfTheLevelsDesign) {
    const std::string dump =
        dumpState(play("0 click Form3 cmdStart\n0 click Form4 cmdHard\n0 click Form4 cmdLevel3\n"));
    // The quotes belong to the keys: without the closing one, the search for wall would also match
    // wall2. The numbered pieces are sampled by a low and a high index of their group.
    const char* order[] = {"\"imgZor\"",      "\"imgDoor\"",      "\"wall\"",      "\"wall2\"",
                           "\"imgGooga(0)\"", "\"imgGooga(5)\"",  "\"imgGem(0)\"", "\"imgGem(18)\"",
                           "\"Barrier(0)\"",  "\"Barrier(120)\"", "\"walltmr\"",   "\"googatmr2\"",
                           "\"googatmr\"",    "\"dietmr\""};
    // Starting at Form7 keeps names in earlier windows from matching. If Form7 is missing, this is
    // npos, the first search from there finds nothing and the ASSERT ends the test.
    std::size_t last = dump.find("\"Form7\":{");
    for (const char* key : order) {
        SCOPED_TRACE(key);
        // The search starts at the previous hit, so a key that stands too early in the dump is not
        // found and fails the test.
        const std::size_t at = dump.find(key, last);
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, last);
        last = at;
    }
    EXPECT_TRUE(contains(dump, R"~("walltmr":{"enabled":true,"interval":140})~"));
}

// Deaths, retries, a close box, a key that activates a button and the program's end: every
// dump on the way is well-formed JSON, and a closed window shows only its state and counters.
TEST(StateDump, StaysWellFormedThroughAVariedRun) {
    // Times may repeat but not go back. The key codes are characters: 50, 52 and 56 are the digits
    // 2, 4 and 8, and 13 is the Enter key.
    std::istringstream in("0 click Form3 cmdStart\n0 click Form4 cmdModerate\n"
                          "0 click Form4 cmdLevel1\n50 key Form1 56\n200 wait\n"
                          "400 click Form5 cmdRetry\n450 key Form1 52\n600 wait\n"
                          "700 click Form5 cmdExit\n800 click Form3 cmdStart\n"
                          "800 click Form4 cmdHard\n810 click Form4 cmdLevel3\n900 key Form7 50\n"
                          "1000 key Form7 56\n1000 key Form7 56\n1200 wait\n"
                          "1500 click Form5 cmdRetry\n3000 close Form7\n3100 key Form3 13\n"
                          "3200 click Form4 cmdBack\n3300 click Form3 cmdExit\n4000 wait\n");
    const ParsedLog log = parseLog(in);
    ASSERT_FALSE(log.error) << log.error->message;
    Game game = startProgram();
    bool sawDeath = false;
    for (const LogEvent& e : log.events) {
        deliver(game, e);
        const std::string dump = dumpState(game);
        SCOPED_TRACE(dump);
        EXPECT_TRUE(JsonCheck::valid(dump));
        // Remembers a death seen after any event, because later clicks close Form5 again. Without
        // the check after the loop, a log that no longer kills the hero would pass unnoticed.
        sawDeath = sawDeath || windowState(dump, "Form5") == "shown";
        for (WindowId id : kAllWindows) {
            if (game.window(id).isOpen()) continue;
            // The fragment stops right after the opening brace of the variables, so the counters
            // may hold any value, but no other key may come between state and variables.
            EXPECT_TRUE(contains(dump, "\"" + std::string(windowName(id)) +
                                           "\":{\"state\":\"closed\",\"variables\":{"));
        }
    }
    EXPECT_TRUE(sawDeath);
    // The clock still advances to the last wait at 4000 after the program has ended, and the
    // difficulty chosen earlier is empty again.
    EXPECT_TRUE(contains(dumpState(game), R"~({"time":4000,"ended":true,"difficulty":"",)~"));
}

TEST(StateDumpValues, NumbersAreExactAndWholeOnesHaveNoFraction) {
    struct Case {
        float value;
        const char* text;
    };
    // The values sit at the edges of number formatting: 3e9 does not fit a signed 32-bit integer,
    // 1e20 does not fit a 64-bit one and gets an exponent, and 0.1f must not show the extra digits
    // of its binary value. Negative zero prints without its sign.
    const Case cases[] = {
        {500.0f, "500"},      {-500.0f, "-500"},    {0.0f, "0"},
        {-0.0f, "0"},         {4300.0f, "4300"},    {16777216.0f, "16777216"},
        {3e9f, "3000000000"}, {0.5f, "0.5"},        {4300.25f, "4300.25"},
        {0.1f, "0.1"},        {-1.0e-3f, "-0.001"}, {1.0e20f, "1e+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = jsonLine(twips(c.value));
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(JsonCheck::valid(text));
        EXPECT_EQ(std::stof(text), c.value); // reads back as the very same float
    }
}

TEST(StateDumpValues, ColoursAsRgbOrByTheirSystemName) {
    struct Case {
        Color color;
        const char* name;
    };
    // Each RGB part takes two upper-case digits, so 1, 2, 255 gives #0102FF. A system colour
    // without a name here falls back to its index, as 3 does.
    const Case cases[] = {
        {Color::rgb(255, 128, 0), "#FF8000"},
        {Color::rgb(0, 0, 0), "#000000"},
        {Color::rgb(1, 2, 255), "#0102FF"},
        {Color::system(5), "system:window"},
        {Color::system(6), "system:window-frame"},
        {Color::system(8), "system:window-text"},
        {Color::system(15), "system:button-face"},
        {Color::system(18), "system:button-text"},
        {Color::system(3), "system:3"},
    };
    for (const Case& c : cases) EXPECT_EQ(colorName(c.color), c.name);
}

// Every text in the game is ASCII from its designs; a text that is not UTF-8 must still give a
// line that reads back as JSON.
TEST(StateDumpValues, StringsAreEscaped) {
    struct Case {
        std::string text;
        const char* json;
    };
    // The control-character cases give a length, because a zero byte would end a plain literal.
    // Valid UTF-8 passes through unchanged, while the lone byte FF becomes EF BF BD, the encoding
    // of the replacement character U+FFFD.
    const Case cases[] = {
        {"Easy!", R"~("Easy!")~"},
        {"a \"b\" \\ c", R"~("a \"b\" \\ c")~"},
        {"line\r\nnext\ttab", R"~("line\r\nnext\ttab")~"},
        {std::string("\x01\x1f", 2), R"~("\u0001\u001f")~"},
        {std::string(1, '\0'), R"~("\u0000")~"},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
    };
    for (const Case& c : cases) {
        const std::string line = jsonLine(Json(c.text));
        EXPECT_EQ(line, c.json);
        EXPECT_TRUE(JsonCheck::valid(line));
    }
}

// The checks above only mean something if the JSON check can fail.
TEST(StateDumpValues, TheJsonCheckRefusesBrokenJson) {
    for (const char* broken :
         {R"~({"a":1,})~", R"~({"a" 1})~", R"~({"a":01})~", R"~({"a":"x)~", "{\"a\":\"\x01\"}",
          R"~({"a":1} {)~", R"~({"a":tru})~", R"~({"a":1.})~", R"~({"a":- 1})~", R"~({"a":"\q"})~",
          R"~({"a":1 .5})~"})
        EXPECT_FALSE(JsonCheck::valid(broken)) << broken;
    // The counterpart to the loop: a check that refused everything would pass all the cases above
    // but fail on this one.
    EXPECT_TRUE(JsonCheck::valid(R"~({"a":[1,-2.5e+3,"\u00e9\n",true,false,null,{}]})~"));
}

} // namespace zorvik::proof::test
