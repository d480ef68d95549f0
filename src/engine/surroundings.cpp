/*
 * Describes a level's board from the hero's standpoint: what stands around the hero or on a given
 * cell, the gems left, and where the Googas and the door are. To examine a cell, a copy of the
 * hero is moved there and compared with the pieces; a piece's kind comes from its index for
 * scanned barriers and from its name otherwise. Without a live window the queries return an empty
 * result or 0.
 */
#include "engine/surroundings.h"

#include "engine/contact.h"
#include "toolkit/cell.h"
#include "toolkit/game.h"

#include <cmath>
#include <string_view>

namespace zorvik {

namespace {
// Pieces other than the hero and the barriers are known by their names in the board designs.
struct NamedKind {
    std::string_view prefix;
    NeighbourBit bit;
    bool onlyWhileShown;
};
constexpr NamedKind kNamedKinds[] = {
    {"imgGooga", kGooga, false},
    {"imgGem", kGem, true}, // a hidden gem has been taken
    {"imgDoor", kDoor, true},
    {"wall", kSlidingWall, false},
};

std::uint8_t kindOf(const Piece& piece) {
    // The first matching prefix decides, so a hidden gem or door gives 0 here.
    for (const NamedKind& k : kNamedKinds)
        if (std::string_view(piece.name).starts_with(k.prefix))
            return !k.onlyWhileShown || piece.visible ? k.bit : 0;
    return 0;
}

// With firstBarrier 10 and scanCount 3, indices 10 to 12 count as walls.
bool isScannedBarrier(const LevelRules& level, int index) {
    return index >= level.firstBarrier && index < level.firstBarrier + level.scanCount;
}

// Cells count from 1. Flooring, unlike a plain cast, puts a place half a cell before the edge in
// cell 0, not 1.
int cellNumber(float twips) {
    return int(std::floor(twips / kCell)) + 1;
}

// Bits of what stands exactly where `probe` stands, the hero left out.
std::uint8_t contentsAt(const std::vector<Piece>& pieces, const LevelRules& level,
                        const Piece& probe) {
    std::uint8_t cell = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (int(i) == level.hero || !coincide(probe, pieces[i])) continue;
        cell |= isScannedBarrier(level, int(i)) ? std::uint8_t(kWall) : kindOf(pieces[i]);
    }
    return cell;
}

// Rows come first, then columns; a piece 1.4 cells left of the hero rounds to column offset -1.
CellOffset offsetFrom(const Piece& hero, const Piece& piece) {
    return {int(std::lround((piece.top - hero.top) / kCell)),
            int(std::lround((piece.left - hero.left) / kCell))};
}
} // namespace

std::optional<Surroundings> surroundings(const Game& game, const LevelRules& level) {
    const LiveState* live = game.window(level.window).liveOrNull();
    if (!live) return std::nullopt;
    const std::vector<Piece>& pieces = live->pieces;
    const Piece& hero = pieces[std::size_t(level.hero)];

    Surroundings s;
    s.row = cellNumber(hero.top);
    s.column = cellNumber(hero.left);
    for (Direction d : kDirections) {
        Piece probe = hero;
        probe.left += shiftToward(d).dLeft;
        probe.top += shiftToward(d).dTop;
        s.around[std::size_t(d)] = contentsAt(pieces, level, probe);
    }
    // A taken gem is hidden, so kindOf gives 0 for it and it drops out of the count.
    for (const Piece& p : pieces)
        if (kindOf(p) == kGem) ++s.gemsLeft;
    return s;
}

std::uint8_t contentsOf(const Game& game, const LevelRules& level, int row, int column) {
    const LiveState* live = game.window(level.window).liveOrNull();
    if (!live) return 0;
    const Piece& hero = live->pieces[std::size_t(level.hero)];
    Piece probe = hero;
    probe.left = kCell * float(column - 1);
    probe.top = kCell * float(row - 1);
    // contentsAt leaves the hero out, so the hero's bit is added here.
    return std::uint8_t(contentsAt(live->pieces, level, probe) |
                        (coincide(probe, hero) ? kHero : 0));
}

// The comparison is exact: a place part way between cells is not beside the hero.
bool besideHero(const Piece& hero, float left, float top) {
    for (Direction d : kDirections)
        if (hero.left + shiftToward(d).dLeft == left && hero.top + shiftToward(d).dTop == top)
            return true;
    return false;
}

std::optional<BoardPlaces> boardPlaces(const Game& game, const LevelRules& level) {
    const Window& window = game.window(level.window);
    const LiveState* live = window.liveOrNull();
    if (!live) return std::nullopt;
    const Piece& hero = live->pieces[std::size_t(level.hero)];
    BoardPlaces places;
    places.rows = int(float(window.design().clientHeight) / kCell);
    places.columns = int(float(window.design().clientWidth) / kCell);
    for (const Piece& p : live->pieces) {
        // A hidden door has kind 0, which leaves places.door unset by this loop; Googas are listed
        // even while hidden.
        const std::uint8_t kind = kindOf(p);
        if (kind == kGooga) places.googas.push_back(offsetFrom(hero, p));
        if (kind == kDoor) places.door = offsetFrom(hero, p);
    }
    return places;
}

} // namespace zorvik
