#pragma once

#include "engine/board_changes.h"
#include "toolkit/game.h"
#include "toolkit/happening.h"

#include <cstdint>

namespace zorvik {

// A level window as the moves of its movers see it: the phase counters, the places of the pieces
// and the timers' intervals. Each move of pieces that move by themselves is written once, as a
// template on a board of this shape, so that the game plays it on the window (LevelBoard) and the
// forecast plays it ahead on a copy of the few values it touches (ForecastBoard).
class LevelBoard {
public:
    LevelBoard(Game& game, WindowId window)
        : game_(game)
        , window_(window) {}

    std::int16_t& variable(int v) { return game_.variable(window_, v); }
    happened::Place place(int piece) const {
        return happened::placeOf(game_.piece(window_, piece));
    }
    void move(int piece, happened::Place to) { game_.movePiece(window_, piece, to.left, to.top); }
    // A mover's move is reported as the mover's too; in a game nobody listens to there is
    // nothing to report, so it is a plain move.
    void move(Mover mover, happened::Place to) {
        if (game_.keepsHappenings()) [[unlikely]]
            return moveMover(game_, window_, mover, to.left, to.top);
        move(mover.piece, to);
    }
    void setTimerInterval(int timer, int ms) { game_.setTimerInterval(window_, timer, ms); }

private:
    Game& game_;
    WindowId window_;
};

} // namespace zorvik
