#include "levels/level3/tick.h"

#include "engine/contact.h"
#include "engine/hero.h"
#include "levels/level3/level3.h"
#include "levels/level3/squad.h"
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
constexpr int kGoogaPieces[] = {Googa0 + 0, Googa0 + 1, Googa0 + 2,
                                Googa0 + 3, Googa0 + 4, Googa0 + 5};
static_assert(std::size(kGoogaPieces) == kGoogas);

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

    deathOnContact(game, kLevel, imgZor, kGoogaPieces, dietmr);

    const Piece& hero = game.piece(kLevel, imgZor);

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
        game.close(kLevel);
        game.open(WindowId::Title);
    }
}

} // namespace zorvik::level3
