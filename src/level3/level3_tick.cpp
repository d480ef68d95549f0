/*
 * Plays one tick of Level 3: the squad moves first, then the hero is tested against the pieces
 * where they now stand, for death, gems and finally the door. The tests share the window's live
 * pieces, so a gem hidden here is seen by the door check in the same tick.
 */
#include "level3/level3_tick.h"

#include "engine/hero.h"
#include "level3/squad.h"
#include "levels/level3.h"
#include "toolkit/game.h"

#include <array>

namespace zorvik::level3 {

namespace {
constexpr WindowId kLevel = WindowId::Level3;

// The sliding-wall kill: fixed cells and fixed Lefts, not an overlap test.
struct WallKill {
    float heroLeft, heroTop;
    int wallPiece;
    float wallLeft;
};
// Exact comparison works because a float holds these whole numbers exactly. The Lefts fit a wall
// moving left, 4500, 4300, 4200; going back from 4200 it passes 4400 and 4600, which no row lists.
constexpr std::array<WallKill, 6> kWallKills{{
    {4500, 4000, wall, 4500},
    {4500, 4000, wall, 4300},
    {4500, 4000, wall, 4200},
    {4500, 5000, wall2, 4500},
    {4500, 5000, wall2, 4300},
    {4500, 5000, wall2, 4200},
}};
} // namespace

void onGoogatmr(Game& game) {
    squadStep(game);

    const Piece& hero = game.piece(kLevel, imgZor);
    for (int i = 0; i < kGoogas; ++i)
        if (coincide(hero, game.piece(kLevel, Googa0 + i))) armDeathTimer(game, rules());

    for (const WallKill& k : kWallKills)
        if (hero.left == k.heroLeft && hero.top == k.heroTop &&
            game.piece(kLevel, k.wallPiece).left == k.wallLeft)
            armDeathTimer(game, rules());

    for (int i = 0; i < kGems; ++i) {
        Piece& gem = game.piece(kLevel, Gem0 + i);
        if (coincide(hero, gem)) gem.visible = false;
    }

    Piece& door = game.piece(kLevel, imgDoor);
    for (int i = 0; i < kGems; ++i)
        if (!game.piece(kLevel, Gem0 + i).visible) door.visible = true;

    if (coincide(hero, door)) {
        // Done last, because hero and door refer to pieces of the window closed here.
        game.close(kLevel);
        game.open(WindowId::Title);
    }
}

} // namespace zorvik::level3
