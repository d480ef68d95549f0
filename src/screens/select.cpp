/*
 * Describes the window where the player picks a difficulty and then a level, and carries out what
 * its buttons do. makeSelect ties each button to a handler by function pointer; the four
 * difficulty handlers go through choose, while the back and level handlers each run a fixed list
 * of window actions. The level buttons start hidden and choose reveals them, so a difficulty is
 * set before a level can be clicked.
 */
#include "screens/select.h"

#include "engine/difficulty.h"
#include "engine/pieces.h"
#include "screens/controls.h"
#include "toolkit/game.h"
#include "toolkit/window_actions.h"

namespace zorvik::screens {

namespace {
// Select is hidden here, not closed, so its live state survives: when it is opened again the level
// buttons are still shown and txt1 still holds the last choice.
constexpr WindowAction kBack[] = {{WindowOp::Open, WindowId::Title},
                                  {WindowOp::Hide, WindowId::Select}};
// Closing drops the live state, so the next open builds Select afresh, with the level buttons
// hidden until a difficulty is chosen again. The two lists below do the same.
constexpr WindowAction kLevel1[] = {{WindowOp::Open, WindowId::Level1},
                                    {WindowOp::Close, WindowId::Select}};
constexpr WindowAction kLevel2[] = {{WindowOp::Open, WindowId::Level2},
                                    {WindowOp::Close, WindowId::Select}};
constexpr WindowAction kLevel3[] = {{WindowOp::Open, WindowId::Level3},
                                    {WindowOp::Close, WindowId::Select}};

void back(Game& game) {
    runActions(game, kBack);
}
void openLevel1(Game& game) {
    runActions(game, kLevel1);
}
void openLevel2(Game& game) {
    runActions(game, kLevel2);
}
void openLevel3(Game& game) {
    runActions(game, kLevel3);
}

// A difficulty button writes its word for the levels to read, shows the level buttons and
// echoes the choice in txt1.
struct DifficultyChoice {
    std::string_view word;
    // Goes to txt1 alone, so it can be reworded without touching the word passed to setDifficulty.
    std::string_view echo;
};
// The handlers below pick a row by its number, so moving a row changes what a button sets: hard
// takes row 2.
constexpr DifficultyChoice kChoices[] = {
    {kDifficultyWords[0], "Easy!"},
    {kDifficultyWords[1], "Moderate!"},
    {kDifficultyWords[2], "Hard!"},
    {kDifficultyWords[3], "insane!"}, // lower case in the game itself
};

void choose(Game& game, const DifficultyChoice& choice) {
    constexpr WindowId self = WindowId::Select;
    const WindowDesign& d = game.window(self).design();
    setDifficulty(game, choice.word);
    // Each name must be one that makeSelect gives to a control: controlIndex answers an unknown
    // name with a negative number, and setControlVisible uses its argument as an index without
    // testing it.
    for (std::string_view shown : {"cmdLevel1", "cmdLevel2", "cmdLevel3", "Label1"})
        game.setControlVisible(self, d.controlIndex(shown), true);
    game.setControlText(self, d.controlIndex("txt1"), choice.echo);
}
void easy(Game& game) {
    choose(game, kChoices[0]);
}
void moderate(Game& game) {
    choose(game, kChoices[1]);
}
void hard(Game& game) {
    choose(game, kChoices[2]);
}
void insane(Game& game) {
    choose(game, kChoices[3]);
}

constexpr Font kBoldLabel{"MS Sans Serif", 8.25, true, false};

WindowDesign makeSelect() {
    WindowDesign d;
    d.id = WindowId::Select;
    d.caption = "Zorvik";
    d.clientWidth = 9165;
    d.clientHeight = 3450;
    d.background = Color::rgb(192, 255, 192);
    d.icon = true;
    d.spokenName = "Select level and difficulty";
    // The trailing false on Label1 and the three level buttons is what hides them at first;
    // Game::onClick ignores a hidden button, whichever driver sent the click.
    d.controls = {
        spoken(textBox("Text1", kHelpText, {120, 105, 3255, 2595},
                       {"Arial Black", 8.25, true, true}, 0, true),
               "Help", ControlReading::Text),
        button("cmdBack", "Back to Title", {120, 2730, 1215, 495}, Color::rgb(255, 128, 128), 2,
               &back),
        spoken(textBox("Text2", kLegendText, {4200, 240, 1215, 2655},
                       {"MS Sans Serif", 8.25, false, true}, 3, true),
               "Legend", ControlReading::Legend),
        label("Label2", "DIFFICULTY SELECT", {5520, 105, 2055, 255}, kRed, kBoldLabel, 11),
        button("cmdEasy", "Easy", {5760, 480, 1215, 495}, Color::rgb(128, 128, 255), 7, &easy),
        button("cmdModerate", "Moderate", {5775, 1080, 1215, 495}, Color::rgb(0, 255, 0), 8,
               &moderate),
        button("cmdHard", "Hard", {5775, 1680, 1215, 495}, kRed, 9, &hard),
        button("cmdInsane", "Insane", {5760, 2280, 1215, 495}, kPink, 12, &insane),
        spoken(textBox("txt1", "", {5760, 2880, 1215, 495}, {}, 10, false), "Difficulty",
               ControlReading::AnnouncedText),
        label("Label1", "LEVEL SELECT", {7440, 105, 1455, 255}, kRed, kBoldLabel, 5, false),
        button("cmdLevel1", "Level 1", {7440, 480, 1215, 495}, Color::rgb(255, 192, 128), 1,
               &openLevel1, {}, false),
        button("cmdLevel2", "Level 2", {7440, 1080, 1215, 495}, Color::rgb(255, 255, 128), 4,
               &openLevel2, {}, false),
        button("cmdLevel3", "Level 3", {7440, 1680, 1215, 495}, Color::rgb(128, 255, 255), 6,
               &openLevel3, {}, false),
    };
    // The legend's sample pieces: for looking at only, nothing moves or tests them.
    d.pieces = {
        pieces::hero({3600, 120, 495, 495}),
        pieces::googa("imgGooga2", {3600, 720, 495, 495}),
        pieces::gem("imgGem7", {3600, 1320, 495, 495}),
        pieces::door({3600, 1920, 495, 495}, true),
        pieces::barrier(24, {3600, 2520, 495, 495}),
    };
    // Holds the index of each of the five pieces above, so it has to follow any change to that
    // list.
    d.drawOrder = {0, 1, 2, 3, 4};
    return d;
}
} // namespace

const WindowDesign& select() {
    static const WindowDesign d = makeSelect();
    return d;
}

} // namespace zorvik::screens
