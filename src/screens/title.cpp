/*
 * Describes the opening window and its two ways out: Start runs a fixed list of window actions
 * that leads to the select window, and Exit ends the game. The handlers are plain function
 * pointers in the design, so they reach all state through the Game passed to them.
 */
#include "screens/title.h"

#include "screens/controls.h"
#include "toolkit/game.h"
#include "toolkit/window_actions.h"

namespace zorvik::screens {

namespace {
// Title is only hidden, so its live state is kept for its return. Level1 and Level2 are closed so
// that they start afresh when next opened; closing one that is not open does nothing.
constexpr WindowAction kStart[] = {{WindowOp::Open, WindowId::Select},
                                   {WindowOp::Hide, WindowId::Title},
                                   {WindowOp::Close, WindowId::Level1},
                                   {WindowOp::Close, WindowId::Level2}};

void start(Game& game) {
    runActions(game, kStart);
}
// The title window has no close box; a system close request on it ends the game as Exit does.
void exitGame(Game& game) {
    game.end();
}

WindowDesign makeTitle() {
    WindowDesign d;
    d.id = WindowId::Title;
    d.caption = "Zorvik";
    d.clientWidth = 7500;
    d.clientHeight = 2610;
    d.background = Color::rgb(255, 192, 128);
    d.icon = true;
    d.titleGraphic = true;
    d.spokenName = "Title";
    d.controls = {
        button("cmdStart", "Start", {6120, 120, 615, 495}, kPink, 0, &start),
        button("cmdExit", "Exit", {6840, 120, 615, 495}, Color::rgb(255, 255, 128), 1, &exitGame),
        label("Label1", "by Team Zorvik", {1320, 240, 2055, 495}, system_color::buttonText,
              {"Myriad Roman", 12, true, true}, 2),
    };
    d.onCloseRequest = &exitGame;
    return d;
}
} // namespace

const WindowDesign& title() {
    static const WindowDesign d = makeTitle();
    return d;
}

} // namespace zorvik::screens
