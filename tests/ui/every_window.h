#pragma once

// Every window the player can see, in each state in which its texts differ: the title, the
// select window before a difficulty is chosen and after each one, each level, the game-over
// window.

#include "desk.h"

#include <functional>
#include <string>

namespace zorvik::test {

template <typename Base> class EveryWindow : public Base {
protected:
    using Visit = std::function<void(ui::GameWindow& window, const std::string& state)>;

    void visitEveryWindow(const Visit& visit) {
        using W = WindowId;
        this->start();
        visit(this->window(W::Title), "title");
        this->click(W::Title, "cmdStart");
        visit(this->window(W::Select), "select");
        for (const char* difficulty : {"cmdEasy", "cmdModerate", "cmdHard", "cmdInsane"}) {
            this->click(W::Select, difficulty);
            visit(this->window(W::Select), std::string("select after ") + difficulty);
        }
        for (const LevelButton& level : kLevelButtons) {
            this->start();
            this->openLevel(level.button);
            visit(this->window(level.window), level.button);
        }
        this->start();
        this->openLevel("cmdLevel1");
        this->typeDigit('8'); // from (500, 500) onto Barrier(64)
        this->advanceBy(100);
        visit(this->window(W::GameOver), "game over");
    }
};

} // namespace zorvik::test
