/*
 * Encodes the level that died as the game-over window's background colour; comparing colours is
 * enough because no two palette entries are equal.
 */
#include "engine/death_marker.h"

#include "engine/palette.h"
#include "toolkit/game.h"

namespace zorvik {

void setDeathMarker(Game& game, int paletteEntry) {
    game.setBackground(WindowId::GameOver, kPalette[std::size_t(paletteEntry)]);
}

bool showsDeathMarker(Game& game, const DeathMarker& marker) {
    return game.background(WindowId::GameOver) == kPalette[std::size_t(marker.paletteEntry)];
}

} // namespace zorvik
