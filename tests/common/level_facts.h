#pragma once

// What the level tests know about each level, written once: its window, its board as the grid
// picture and barrier index map a player would draw, its timers and counters, its tempo, and
// how it dies. The designs in src/ are checked against these; the rule tests read them.

#include "cell.h"
#include "engine/level_rules.h"
#include "piece_looks.h"
#include "toolkit/window.h"

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvik::test {

// Whether a timer's tick lets a hero on the door's cell out: never, only with the door shown,
// or whether the door shows or not.
enum class Exit { None, WhenShown, Always };

// A timer of a level, by its external name.
struct TimerFacts {
    std::string_view name;
    int timer;
    int counter;  // the window variable its ticks advance; -1 for the death timer
    int interval; // as designed
    bool enabled; // as created
    // The interval the load handler gives it for each difficulty word, easiest first; none: it
    // keeps its design interval.
    std::optional<std::array<int, 4>> tempo;
    // What its tick checks after moving: the Googas it tests against the hero, in order,
    // whether it shows the door once the gems are taken, and its door exit.
    std::vector<int> contact = {};
    bool reveals = false;
    Exit exit = Exit::None;
};

// A piece with a name of its own, where the design puts it.
struct NamedPiece {
    int piece;
    std::string_view name;
    Look look;
    float left, top;
    int width, height;
    bool shown;
};

// A barrier that stands on no cell of the grid.
struct OffGridBarrier {
    int index;
    float left, top;
};

struct LevelFacts {
    std::string_view name; // for test names: "Level1"
    WindowId window;
    WindowId next; // opened by the door exit
    const WindowDesign& (*design)();
    const LevelRules& (*rules)();

    std::string_view caption;
    int clientWidth, clientHeight;
    bool closeBox, icon;

    // The board: the grid, one character per cell ('B' barrier, 'b' a barrier 15 twips above a
    // free cell, '*' gem, 'H' hero, 'D' door, digits Googas, 'W' sliding wall), and the barrier
    // index map, lowest index per cell with '+' on a stack.
    int columns, rows;
    std::string_view grid;
    std::string_view barrierMap;
    char (*symbol)(int piece); // the grid's character for a piece; 0: left out of the grid
    std::map<GridPos, std::vector<int>> stacks;
    std::vector<OffGridBarrier> offGrid;
    int hero, door, firstBarrier, barriers;
    std::pair<int, int> barrierSize;                      // width and height of most barriers
    std::map<int, std::pair<int, int>> otherBarrierSizes; // by barrier index
    std::vector<NamedPiece> named;                        // every piece but the barriers
    std::string_view drawingOrder; // front to back, "Barrier(9..0)" for a run of an array

    std::vector<int> googas, gems;
    std::vector<TimerFacts> timers; // in design order
    int deathTimer;
    int recoloured;                       // barriers a death tick recolours, from Barrier(0)
    std::array<DeathStage, 5> deathOrder; // per barrier index of a death tick
    std::uint32_t deathMarker;            // the game-over window's background, stored value
    WindowState gameOverAfterRetry;       // where RETRY leaves the game-over window

    // Every timer but the death timer.
    std::vector<TimerFacts> movers() const;
    const TimerFacts& timer(std::string_view externalName) const;
};

const LevelFacts& level1Facts();
const LevelFacts& level2Facts();
const LevelFacts& level3Facts();

// The three levels in order, and one by its window.
const std::array<const LevelFacts*, 3>& allLevels();
const LevelFacts& factsOf(WindowId level);

inline void PrintTo(const LevelFacts* level, std::ostream* os) {
    *os << level->name;
}

} // namespace zorvik::test
