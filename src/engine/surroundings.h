#pragma once

#include "engine/level_rules.h"
#include "toolkit/cell.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorvik {

class Game;

// What the hero would meet one step away, as the coincidence test finds it: bits of one cell.
enum NeighbourBit : std::uint8_t {
    kWall = 1u << 0, // a barrier that the scan after a step tests
    kGem = 1u << 1,  // a gem still shown
    kGooga = 1u << 2,
    kDoor = 1u << 3,        // the door once shown
    kSlidingWall = 1u << 4, // a sliding wall standing exactly on the cell
    kHero = 1u << 5,        // only in what stands on a cell (contentsOf)
};

enum class Direction : std::uint8_t { Up, Down, Left, Right };
inline constexpr std::array<Direction, 4> kDirections{Direction::Up, Direction::Down,
                                                      Direction::Left, Direction::Right};

// One cell across toward a direction, in twips: a hero's step, or the cell beside one.
struct Shift {
    float dLeft, dTop;
};
constexpr Shift shiftToward(Direction d) {
    constexpr float cell = float(kCell);
    constexpr std::array<Shift, 4> offsets{{{0, -cell}, {0, cell}, {-cell, 0}, {cell, 0}}};
    return offsets[std::size_t(d)];
}

// Where the hero stands and what lies around it, for a player who cannot see the board.
struct Surroundings {
    int row = 0;                          // from 1 at the top of the board
    int column = 0;                       // from 1 at the left
    std::array<std::uint8_t, 4> around{}; // by Direction, bits of NeighbourBit; 0 is nothing
    int gemsLeft = 0;

    std::uint8_t toward(Direction d) const { return around[std::size_t(d)]; }
    friend bool operator==(const Surroundings&, const Surroundings&) = default;
};

// The hero's surroundings on an open level window; nothing when the window is closed. It only
// reads the game: no piece, window or timer changes, and a closed window is not re-created.
std::optional<Surroundings> surroundings(const Game& game, const LevelRules& level);

// What stands exactly on the cell at `row` and `column` (from 1 at the top left) by the same
// test: bits of NeighbourBit, the hero included; 0 on a closed window. Only reads the game.
std::uint8_t contentsOf(const Game& game, const LevelRules& level, int row, int column);

// Whether (left, top) is one of the four places one step from the hero, by the same exact test.
bool besideHero(const Piece& hero, float left, float top);

// How far a piece stands from the hero, in whole cells (rounded): negative is up or left.
struct CellOffset {
    int down = 0;
    int right = 0;
    friend bool operator==(const CellOffset&, const CellOffset&) = default;
};

// Where the movers and the door are, as seen from the hero, and how big the board is.
struct BoardPlaces {
    int rows = 0; // cells that fit in the window's client area
    int columns = 0;
    std::vector<CellOffset> googas; // in the order of the design's pieces
    std::optional<CellOffset> door; // nothing while it is hidden
};

// Nothing when the level window is closed. Only reads the game.
std::optional<BoardPlaces> boardPlaces(const Game& game, const LevelRules& level);

} // namespace zorvik
