#pragma once

// When the pieces that move by themselves will next come to the hero: on the hero's cell or on
// one of the four cells next to it, within a few of their own ticks, if the hero stands still.
// The front end warns ahead from it (the approach sound, the query key) without keeping the
// beat itself. Each level tells it its movers and their moves (MoverTimetable, filled in
// src/levels/<level>/forecast.cpp, looked up through app/program.h); the forecast plays those
// moves ahead on a copy of the few values they touch, so it agrees with the game by
// construction: the game plays the very same moves.

#include "engine/level_rules.h"
#include "engine/mover.h"
#include "engine/surroundings.h"
#include "toolkit/happening.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zorvik {

class Game;
class ForecastBoard;

// A piece that moves by itself, named as the level's ticks name it, and the timer that moves it.
struct ForecastMover : Mover {
    int timer = 0; // the design timer whose ticks move it
    friend bool operator==(const ForecastMover&, const ForecastMover&) = default;
};

// A timer whose ticks move movers, and what one tick does to them: the level's own move, the
// one its tick plays in the game.
struct MoverTimer {
    int timer = 0;
    void (*move)(ForecastBoard&) = nullptr;
};

// What a level tells the forecast. Each timer's move reads and changes only its own counter,
// its own movers and its own interval, as on every level of the game, so each timer is played
// ahead on its own and the order of timers due at one instant does not matter.
struct MoverTimetable {
    WindowId window = WindowId::Level1;
    int hero = 0;
    int deathTimer = 0; // once armed, the board is lost and nothing is forecast
    std::span<const MoverTimer> timers;
    std::span<const ForecastMover> movers;
    // The cell that a mover at `at` counts as standing on, for a hero who stands on whole
    // cells; null: every mover stands where its piece is (the Googas do).
    happened::Place (*cellOf)(int piece, happened::Place at) = nullptr;
};

// A mover on the hero's own cell (no side) or next to it, on the side it stands.
struct Approach {
    ForecastMover mover;
    int ticks = 0;         // ticks of the mover's own timer from now, 1 for its next tick
    std::int64_t inMs = 0; // virtual ms from now to that tick
    std::optional<Direction> side;

    bool onHero() const { return !side; }
    friend bool operator==(const Approach&, const Approach&) = default;
};

// For an open level window as it stands now: the first of each mover's next `horizon` ticks
// after which it stands on the hero's cell or next to it, the hero standing still. One entry
// per mover at most, soonest first; at one instant those on the hero's cell first, then in
// table order. Nothing for a board that cannot be played: closed, hidden or disabled, the hero
// hidden or the death timer armed. Only reads the game, and allocates nothing once `into` has
// room for every mover.
void forecastApproaches(const Game& game, const MoverTimetable& table, int horizon,
                        std::vector<Approach>& into);

// The number a player knows a mover by: the Googas and the loop walker, which look alike, are
// counted together in piece order, as the board's other answers count them (Level 3's walker
// is Googa 6); the sliding walls are counted among themselves.
int lookAlikeNumber(const MoverTimetable& table, const Mover& mover);

// The copy that a level's moves are played on ahead: the window's counters, the places of the
// table's movers and its mover timers' intervals, in fixed arrays. It has the shape of
// LevelBoard (mover_board.h); a move may only touch the table's own movers and timers.
class ForecastBoard {
public:
    static constexpr std::size_t kMaxVariables = 4;
    static constexpr std::size_t kMaxMovers = 8;
    static constexpr std::size_t kMaxTimers = 4;

    // The values as they stand in the table's window, which must be open.
    ForecastBoard(const Game& game, const MoverTimetable& table);

    std::int16_t& variable(int v);
    happened::Place place(int piece) const { return places_[slotOf(piece)]; }
    void move(int piece, happened::Place to) { places_[slotOf(piece)] = to; }
    void move(const Mover& mover, happened::Place to) { move(mover.piece, to); }
    void setTimerInterval(int timer, int ms) { intervals_[timerSlotOf(timer)] = ms; }
    int timerInterval(int timer) const { return intervals_[timerSlotOf(timer)]; }

private:
    std::size_t slotOf(int piece) const;
    std::size_t timerSlotOf(int timer) const;

    const MoverTimetable& table_;
    std::array<std::int16_t, kMaxVariables> variables_{};
    std::array<happened::Place, kMaxMovers> places_{};
    std::array<int, kMaxTimers> intervals_{};
};

} // namespace zorvik
