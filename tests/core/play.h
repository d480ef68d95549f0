#pragma once

// A small driver for core tests: a fresh run of the program and the player's moves.

#include "app/program.h"
#include "toolkit/game.h"

#include <string>
#include <string_view>

namespace zorvik::test {

struct Play {
    Game game;

    explicit Play(TimerOrder order = TimerOrder::Forward) : game(startProgram(order)) {}

    void click(WindowId w, std::string_view control) { game.click(w, control); }
    // Types each character of `keys` into window w, without letting time pass.
    void type(WindowId w, std::string_view keys) {
        for (char c : keys) game.type(w, char16_t(static_cast<unsigned char>(c)));
    }
    void advance(std::int64_t ms) { game.advanceTo(game.now() + ms); }

    // Title, Start, a difficulty, then the level's button on the select window.
    void openLevel(WindowId level, std::string_view difficultyButton = "cmdEasy") {
        click(WindowId::Form3, "cmdStart");
        click(WindowId::Form4, difficultyButton);
        click(WindowId::Form4, level == WindowId::Form1   ? "cmdLevel1"
                               : level == WindowId::Form2 ? "cmdLevel2"
                                                          : "cmdLevel3");
    }

    const Window& window(WindowId w) const { return game.window(w); }
    WindowState state(WindowId w) const { return game.window(w).state(); }
    const Piece& piece(WindowId w, int p) const {
        return game.window(w).live().pieces[std::size_t(p)];
    }
    std::int16_t variable(WindowId w, int v) const { return game.window(w).variable(v); }
    bool deathArmed(WindowId w, int dietmr) const { return game.timerEnabled(w, dietmr); }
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
