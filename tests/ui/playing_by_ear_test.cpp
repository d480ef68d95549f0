// Playing by ear: what a step says, short enough to keep up with the Googas, and the keys that
// ask about the board, say the last message again, speak the help, change the speed and move
// the reading cursor. None of these keys reaches the game.

#include "counting_time.h"
#include "levels/level1/level1.h"
#include "levels/level3/level3.h"
#include "listening.h"
#include "proof/dump.h"
#include "ui/front/player_keys.h"
#include "ui/speech/spoken_text.h"

#include <QKeySequence>

#include <functional>
#include <set>

namespace zorvik::test {

namespace {
using W = WindowId;

Surroundings around(std::array<std::uint8_t, 4> sides, int gems = 3) {
    Surroundings s;
    s.row = 4;
    s.column = 7;
    s.around = sides;
    s.gemsLeft = gems;
    return s;
}
} // namespace

TEST(SpokenText, AStepSaysOnlyTheSidesThatHoldSomethingAndTheMoversFirst) {
    struct Case {
        std::array<std::uint8_t, 4> sides; // up, down, left, right
        const char* said;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 0, 0, 0},                          "clear"},
        {{kWall, kGem, 0, 0},                   "wall up, gem down"},
        {{0, 0, kWall, kWall},                  "wall left, wall right"},
        {{0, 0, 0, kWall | kDoor},              "door and wall right"},
        {{kGooga, 0, 0, 0},                     "Googa up"},
        {{0, kGem | kGooga, 0, 0},              "gem and Googa down"},
        {{0, 0, kSlidingWall, 0},               "red door left"},
        {{kWall, kWall, kWall, kWall},          "wall up, wall down, wall left, wall right"},
        {{0, kWall, kGooga, 0},                 "Googa left, wall down"},
        {{kWall, kSlidingWall, kGem, kGooga},   "red door down, Googa right, wall up, gem left"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ui::spokenStep(around(c.sides)), c.said);
}

TEST(SpokenText, TheQueriesAnswerInShortPhrases) {
    const Surroundings s = around({kWall, 0, kGem, kGooga});
    EXPECT_EQ(ui::spokenPosition(s), "Row 4, column 7");
    EXPECT_EQ(ui::spokenAround(s), "up wall, down nothing, left gem, right Googa");
    EXPECT_EQ(ui::spokenGemsLeft(0), "0 gems left");
    EXPECT_EQ(ui::spokenGemsLeft(1), "1 gem left");
    EXPECT_EQ(ui::spokenGemsLeft(5), "5 gems left");
    EXPECT_EQ(ui::spokenGemTaken(3), "gem, 3 left");
    EXPECT_EQ(ui::spokenDoorShown({2, -3}), "door shown, 2 down, 3 left");

    BoardPlaces places;
    EXPECT_EQ(ui::spokenGoogas(places), "no Googas");
    EXPECT_EQ(ui::spokenDoor(places), "door hidden");
    places.googas = {{-2, -3}, {0, 4}, {1, 0}, {0, 0}};
    places.door = CellOffset{5, 1};
    EXPECT_EQ(ui::spokenGoogas(places),
              "Googa 1: 2 up, 3 left. Googa 2: 4 right. Googa 3: 1 down. Googa 4: here.");
    EXPECT_EQ(ui::spokenDoor(places), "door: 5 down, 1 right");

    EXPECT_EQ(ui::spokenCell(0, 1, 1), "nothing, row 1, column 1");
    EXPECT_EQ(ui::spokenCell(kHero, 2, 2), "you, row 2, column 2");
    EXPECT_EQ(ui::spokenCell(kWall | kDoor, 9, 10), "door and wall, row 9, column 10");
}

TEST(PlayerKeys, EveryKeyIsInTheHelpAndNoneIsAHeroKey) {
    const QString help = ui::keysHelp();
    EXPECT_TRUE(help.startsWith("8 up, 2 down, 4 left, 6 right.")) << help.toStdString();
    std::set<int> seen;
    for (const ui::PlayerKey& k : ui::playerKeys()) {
        for (int key : k.keys) {
            if (!key) continue;
            EXPECT_TRUE(seen.insert(key).second) << "twice: " << key;
            for (int taken : {int(Qt::Key_8), int(Qt::Key_4), int(Qt::Key_6), int(Qt::Key_2),
                              int(Qt::Key_Tab), int(Qt::Key_Return), int(Qt::Key_Enter),
                              int(Qt::Key_Space), int(Qt::Key_Insert), int(Qt::Key_CapsLock)})
                EXPECT_NE(key, taken);
        }
        if (*k.name) {
            EXPECT_TRUE(help.contains(QString::fromLatin1(k.name) + ": " + k.does)) << k.name;
        }
    }
    // With Ctrl, Alt or Meta a key is the desktop's.
    QKeyEvent ctrlW(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, "w");
    EXPECT_EQ(ui::playerCommand(ctrlW), std::nullopt);
    QKeyEvent shiftW(QEvent::KeyPress, Qt::Key_W, Qt::ShiftModifier, "W");
    EXPECT_EQ(ui::playerCommand(shiftW), ui::PlayerCommand::Position);
    QKeyEvent keypadMinus(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, "-");
    EXPECT_EQ(ui::playerCommand(keypadMinus), ui::PlayerCommand::Slower);
}

class ByEar : public Listening {
protected:
    void press(int k, const char* text) { key(k, QString::fromLatin1(text)); }
    QStringList ask(int k, const char* text) {
        heard();
        press(k, text);
        return heard();
    }
};

TEST_F(ByEar, AStepSaysTheSidesAndATakenGemSaysHowManyAreLeft) {
    start();
    openLevel("cmdLevel1");
    heard();
    typeDigit('2'); // onto the gem below the start
    EXPECT_EQ(heard(), QStringList{"gem, 4 left. wall down, wall left"});
    typeDigit('8'); // back to the start
    EXPECT_EQ(heard(), QStringList{"wall up, wall left, wall right"});
    typeDigit('5'); // no step: nothing to say
    EXPECT_EQ(heard(), QStringList{});
}

TEST_F(ByEar, TheDoorIsToldWhenItShows) {
    // Level 1 with its last gem below the hero.
    Game g = startProgram();
    test::openLevel(g, W::Level1);
    const Piece& hero = g.window(W::Level1).live().pieces[std::size_t(level1::hero)];
    for (int gem = level1::gem1; gem <= level1::gem5; ++gem) {
        Piece& p = g.piece(W::Level1, gem);
        p.visible = p.left == hero.left && p.top == hero.top + 500;
    }
    start(std::move(g));
    typeDigit('2');
    heard();
    advanceBy(1000); // a level tick shows the door
    ASSERT_TRUE(piece(W::Level1, level1::door).visible);
    const QStringList said = heard();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.last().startsWith("door shown, ")) << said.join('|').toStdString();
    EXPECT_EQ(
        ask(Qt::Key_D, "d"),
        QStringList{said.last().mid(QStringLiteral("door shown, ").size()).prepend("door: ")});
    // Said once, whatever changes on the board after.
    typeDigit('8');
    advanceBy(2000);
    for (const QString& later : heard())
        EXPECT_FALSE(later.contains("door shown")) << later.toStdString();
}

// A death says what killed the hero, alone and before the game-over window comes up; then the
// dead board says nothing more, though the Googas walk on beside the hero's last cell.
TEST_F(ByEar, ADeathSaysItsCauseFirstAndTheDeadBoardIsSilent) {
    struct Case {
        const char* what;
        W level;
        std::function<void(Game&)> setUp; // on the level as it opens
        char key;                         // 0: none
        std::int64_t armedAfterMs;        // the death timer is armed by then
        const char* toldBefore;           // what the board says as the death is armed
        const char* said;
    };
    const auto placeHero = [](W level, int hero, float left, float top) {
        return [=](Game& g) {
            g.piece(level, hero).left = left;
            g.piece(level, hero).top = top;
        };
    };
    const Case cases[] = {
        {"a wall", W::Level1, [](Game&) {}, '8', 0, "", "walked into a wall"},
        // On imgGooga's start it is caught by the first tick, which moves it on to the cell above.
        {"a Googa", W::Level1, placeHero(W::Level1, level1::hero, 1000, 4500), '4', 250, "Googa up",
         "caught by Googa 1"},
        {"a sliding wall", W::Level3,
         [&](Game& g) {
             g.setTimerEnabled(W::Level3, level3::wallTimer, false); // the wall stays out on 4500
             placeHero(W::Level3, level3::hero, 4500, 4000)(g);
         },
         0, 250, "", "hit by a red door"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g = startProgram();
        g.advanceTo(time.now()); // one clock for every case
        test::openLevel(g, c.level);
        c.setUp(g);
        start(std::move(g));
        if (c.key) typeDigit(c.key);
        heard();
        advanceBy(c.armedAfterMs);
        const QStringList before = heard();
        if (*c.toldBefore) {
            ASSERT_FALSE(before.isEmpty());
            EXPECT_TRUE(before.last().startsWith(c.toldBefore)) << before.last().toStdString();
        }
        const int deathTimer = levelRules(c.level)->deathTimer;
        ASSERT_TRUE(game().timerEnabled(c.level, deathTimer));
        events.shown.clear();
        advanceBy(100); // the death tick
        EXPECT_EQ(heard(), QStringList{c.said});
        EXPECT_EQ(events.shown, (QStringList{c.said, "alert"})) << "the cause, then the alert";
        advanceBy(3000);
        EXPECT_EQ(heard(), QStringList{}) << "the dead board is silent";
    }
}

// Each level as it opens on easy, asked every question.
TEST_F(ByEar, TheQueryKeysAnswerOnEachLevel) {
    struct Case {
        const char* level;
        QStringList answers; // W, A, G, D, O
    };
    const Case cases[] = {
        {"cmdLevel1",
         {"Row 2, column 2", "up wall, down gem, left wall, right wall", "5 gems left",
          "door hidden", "Googa 1: 8 down. Googa 2: 1 down, 9 right."}},
        {"cmdLevel2",
         {"Row 2, column 2", "up wall, down nothing, left wall, right wall", "7 gems left",
          "door hidden",
          "Googa 1: 7 down. Googa 2: 2 down, 2 right. Googa 3: 5 down, 12 right. "
          "Googa 4: 2 down, 14 right."}},
        {"cmdLevel3",
         {"Row 3, column 8", "up wall, down gem, left wall, right wall", "19 gems left",
          "door hidden",
          "Googa 1: 1 up, 5 left. Googa 2: 1 down, 2 left. Googa 3: 3 down, 5 left. "
          "Googa 4: 5 down, 2 left. Googa 5: 7 down, 5 left. Googa 6: 4 down, 4 right."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        start();
        openLevel(c.level);
        QStringList answers;
        for (auto [k, text] : {std::pair{Qt::Key_W, "w"},
                               {Qt::Key_A, "a"},
                               {Qt::Key_G, "g"},
                               {Qt::Key_D, "d"},
                               {Qt::Key_O, "o"}})
            answers << ask(k, text);
        EXPECT_EQ(answers, c.answers);
    }
}

// Questions, the help, the repeat, the speed and sound keys are the front end's: the game gets no
// event (no wake is asked for) and its state is as before, also where the window would take
// the letter as a typed character.
TEST_F(ByEar, TheKeysForPlayingByEarNeverReachTheGame) {
    CountingTime clock;
    Game g = startProgram();
    test::openLevel(g, W::Level1);
    frontEnd.reset();
    frontEnd = std::make_unique<ui::FrontEnd>(std::move(g), clock, false,
                                              ui::Desktop::ofKind(desktopKind));
    settle();
    const std::string before = proof::dumpState(game());
    const std::uint64_t requests = clock.requests;
    for (const ui::PlayerKey& k : ui::playerKeys())
        for (int code : k.keys)
            if (code && k.command != ui::PlayerCommand::Pause) key(code, QString());
    for (const char* letter : {"w", "a", "g", "o", "d", "r", "h", "s", "-", "+", "="})
        key(QKeySequence(QString::fromLatin1(letter))[0].key(), QString::fromLatin1(letter));
    EXPECT_EQ(clock.requests, requests) << "no event was handed to the game";
    EXPECT_EQ(proof::dumpState(game()), before);
    typeDigit('5'); // a key the game ignores is still handed to it
    EXPECT_GT(clock.requests, requests);
    frontEnd.reset(); // before the clock it runs on
}

TEST_F(ByEar, RepeatSaysTheLastMessageAgainAndHelpSpeaksTheKeys) {
    start();
    openLevel("cmdLevel1");
    EXPECT_EQ(ask(Qt::Key_R, "r"), QStringList{}) << "nothing said yet";
    typeDigit('2');
    const QStringList step = heard();
    ASSERT_EQ(step.size(), 1);
    EXPECT_EQ(ask(Qt::Key_R, "r"), step);
    EXPECT_EQ(ask(Qt::Key_G, "g"), QStringList{"4 gems left"});
    EXPECT_EQ(ask(Qt::Key_R, "r"), QStringList{"4 gems left"});
    EXPECT_EQ(ask(Qt::Key_H, "h"), QStringList{ui::keysHelp()});
    EXPECT_EQ(ask(Qt::Key_R, "r"), QStringList{ui::keysHelp()});
}

// A level shown again after RETRY LEVEL starts with nothing said: neither its coming back nor R
// brings back a message of the game before.
TEST_F(ByEar, ARetriedLevelHasNothingToRepeatFromBefore) {
    start();
    openLevel("cmdLevel1");
    typeDigit('2'); // onto the gem below the start
    ASSERT_EQ(ask(Qt::Key_G, "g"), QStringList{"4 gems left"});
    typeDigit('4'); // into the wall on the left
    advanceBy(3000);
    ASSERT_TRUE(window(W::GameOver).isVisible());
    heard();
    click(W::GameOver, "cmdRetry");
    ASSERT_TRUE(window(W::Level1).isVisible());
    EXPECT_EQ(heard(), QStringList{}) << "the retried board is read as it takes the focus";
    EXPECT_EQ(ask(Qt::Key_R, "r"), QStringList{});
    EXPECT_EQ(ask(Qt::Key_G, "g"), QStringList{"5 gems left"});
    EXPECT_EQ(ask(Qt::Key_R, "r"), QStringList{"5 gems left"});
}

// A text told as it changes says nothing when it goes blank, even on a window on screen (the
// game blanks the difficulty echo only in a window made anew, before it is shown).
TEST_F(ByEar, AnAnnouncedTextThatGoesBlankSaysNothing) {
    start();
    click(W::Title, "cmdStart");
    click(W::Select, "cmdEasy");
    heard();
    ASSERT_TRUE(window(W::Select).isVisible());
    const std::size_t echo = game().window(W::Select).design().controlIndex("txt1");
    LiveState live = game().window(W::Select).live();
    for (const char* text : {"", "Hard!", ""}) {
        SCOPED_TRACE(text);
        live.controls[echo].text = text;
        window(W::Select).reading().showState(live);
        EXPECT_EQ(heard(), *text ? QStringList{text} : QStringList{});
    }
}

TEST_F(ByEar, TheSpeedStepsByAQuarterAndIsSaid) {
    start();
    openLevel("cmdLevel1");
    struct Step {
        int key;
        const char* text;
        double speed;
        const char* said;
    };
    const Step steps[] = {
        {Qt::Key_Plus, "+", 1.0, "Speed 1"},      {Qt::Key_Minus, "-", 0.75, "Speed 0.75"},
        {Qt::Key_Minus, "-", 0.5, "Speed 0.5"},   {Qt::Key_Minus, "-", 0.25, "Speed 0.25"},
        {Qt::Key_Minus, "-", 0.25, "Speed 0.25"}, {Qt::Key_Equal, "=", 0.5, "Speed 0.5"},
        {Qt::Key_Plus, "+", 0.75, "Speed 0.75"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(ask(s.key, s.text), QStringList{s.said});
        EXPECT_EQ(time.speed(), s.speed);
    }
    // From a speed given on the command line, the steps round it towards where they go.
    time.setSpeed(0.3);
    EXPECT_EQ(ask(Qt::Key_Plus, "+"), QStringList{"Speed 0.5"});
    time.setSpeed(0.3);
    EXPECT_EQ(ask(Qt::Key_Minus, "-"), QStringList{"Speed 0.25"});
}

// While paused the arrows move a reading cursor from the hero's cell; the hero stays.
TEST_F(ByEar, TheReadingCursorReadsTheBoardWhilePaused) {
    start();
    openLevel("cmdLevel1");
    EXPECT_EQ(ask(Qt::Key_Up, ""), QStringList{}) << "not paused: the arrows do nothing";
    const Piece hero = piece(W::Level1, level1::hero);
    EXPECT_EQ(ask(Qt::Key_P, "p"), QStringList{"Paused"});
    struct Move {
        int key;
        const char* said;
    };
    const Move moves[] = {
        {Qt::Key_Up, "wall, row 1, column 2"},       {Qt::Key_Up, "edge, wall, row 1, column 2"},
        {Qt::Key_Down, "you, row 2, column 2"},      {Qt::Key_Down, "gem, row 3, column 2"},
        {Qt::Key_Right, "nothing, row 3, column 3"}, {Qt::Key_Left, "gem, row 3, column 2"},
        {Qt::Key_Left, "wall, row 3, column 1"},     {Qt::Key_Left, "edge, wall, row 3, column 1"},
    };
    for (const Move& m : moves) EXPECT_EQ(ask(m.key, ""), QStringList{m.said});
    EXPECT_EQ(piece(W::Level1, level1::hero), hero);
    EXPECT_EQ(ask(Qt::Key_P, "p"), QStringList{"Resumed"});
    EXPECT_EQ(ask(Qt::Key_Down, ""), QStringList{}) << "put away";
    // A new pause starts again from the hero.
    ask(Qt::Key_P, "p");
    EXPECT_EQ(ask(Qt::Key_Right, ""), QStringList{"wall, row 2, column 3"});
}

// Holding a key sends its auto-repeats: a pause or a query acts on the first press alone, or
// holding P would toggle the pause on and off and a held W would talk over everything. Only
// the reading cursor runs on with a held arrow.
TEST_F(ByEar, AHeldKeyActsOnceAndOnlyTheReadingCursorRunsOn) {
    struct Held {
        int key;
        const char* text;
        bool pausedFirst;
        QStringList said;
    };
    const Held cases[] = {
        {Qt::Key_P, "p", false, {"Paused"}},
        {Qt::Key_G, "g", false, {"5 gems left"}},
        {Qt::Key_Minus, "-", false, {"Speed 0.75"}},
        {Qt::Key_Down, "", true, {"gem, row 3, column 2", "wall, row 4, column 2"}},
    };
    for (const Held& c : cases) {
        SCOPED_TRACE(c.text);
        start();
        time.setSpeed(1);
        openLevel("cmdLevel1");
        if (c.pausedFirst) press(Qt::Key_P, "p");
        heard();
        key(c.key, QString::fromLatin1(c.text));
        key(c.key, QString::fromLatin1(c.text), Qt::NoModifier, /*autoRepeat=*/true);
        const QStringList said = heard();
        EXPECT_EQ(said, c.said) << said.join(" | ").toStdString();
        EXPECT_EQ(frontEnd->paused(), c.key == Qt::Key_P || c.pausedFirst);
    }
}

} // namespace zorvik::test
