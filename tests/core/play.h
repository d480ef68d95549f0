#pragma once

// A small driver for core tests: a fresh run of the program and the player's moves.

#include "app/program.h"
#include "level_route.h"
#include "toolkit/game.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {
// Readable failure messages for the core's own types.
inline void PrintTo(WindowState s, std::ostream* os) {
    *os << (s == WindowState::Closed ? "Closed" : s == WindowState::Hidden ? "Hidden" : "Shown");
}
inline void PrintTo(const Piece& p, std::ostream* os) {
    *os << p.name << " at (" << p.left << ", " << p.top << ")" << (p.visible ? "" : " hidden")
        << " fill " << std::hex << p.fill.value << std::dec;
}
} // namespace zorvik

namespace zorvik::test {

struct Play {
    Game game;

    explicit Play(TimerOrder order = TimerOrder::Forward)
        : game(startProgram(order)) {}

    void click(WindowId w, std::string_view control) { game.click(w, control); }
    // Types each character of `keys` into window w, without letting time pass.
    void type(WindowId w, std::string_view keys) {
        for (char c : keys) game.type(w, char16_t(static_cast<unsigned char>(c)));
    }
    void advance(std::int64_t ms) { game.advanceTo(game.now() + ms); }

    // Title, Start, a difficulty, then the level's button on the select window.
    void openLevel(WindowId level, std::string_view difficultyButton = "cmdEasy") {
        test::openLevel(game, level, difficultyButton);
    }

    // On every level the cell above the hero's starting cell holds a barrier: "8" from there
    // arms the death timer, and 100 ms later its first tick runs the death sequence.
    void dieFromStart(WindowId level) {
        type(level, "8");
        advance(100);
    }

    // The game-over window alone on screen, as a player can leave it: a Level 2 death, then the
    // Level 2 exit's steps (close Level 2, open Level 3), then Level 3 closed by its close box.
    void leaveGameOverAlone() {
        openLevel(WindowId::Level2);
        dieFromStart(WindowId::Level2);
        game.close(WindowId::Level2);
        game.open(WindowId::Level3);
        game.closeRequest(WindowId::Level3);
    }

    // Puts a piece of an open window on (left, top): a test's shortcut to a position.
    void place(WindowId w, int p, float left, float top) {
        Piece& piece = game.piece(w, p);
        piece.left = left;
        piece.top = top;
    }
    // A player's way back into a level with its counters as they stand: from (0, 1000) a step
    // up onto the barrier at (0, 500), which every level has, the death tick 100 ms later, then
    // RETRY LEVEL. Other timers of the level must not fall due in those 100 ms.
    void dieAndRetry(WindowId level, int hero) {
        place(level, hero, 0, 1000);
        type(level, "8");
        advance(100);
        click(WindowId::GameOver, "cmdRetry");
    }

    const Window& window(WindowId w) const { return game.window(w); }
    // The state of every window, in WindowId order.
    std::vector<WindowState> states() const {
        std::vector<WindowState> s;
        for (WindowId id : kAllWindows) s.push_back(state(id));
        return s;
    }
    WindowState state(WindowId w) const { return game.window(w).state(); }
    const Piece& piece(WindowId w, int p) const {
        return game.window(w).live().pieces[std::size_t(p)];
    }
    std::int16_t variable(WindowId w, int v) const { return game.window(w).variable(v); }
    bool deathArmed(WindowId w, int deathTimer) const { return game.timerEnabled(w, deathTimer); }
    std::string control(WindowId w, std::string_view name) const {
        const int c = game.window(w).design().controlIndex(name);
        return game.window(w).live().controls[std::size_t(c)].text;
    }
    bool controlVisible(WindowId w, std::string_view name) const {
        const int c = game.window(w).design().controlIndex(name);
        return game.window(w).live().controls[std::size_t(c)].visible;
    }
};

} // namespace zorvik::test
