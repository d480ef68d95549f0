#include "levels/level3/tick.h"

#include "engine/board_changes.h"
#include "engine/contact.h"
#include "levels/level3/level3.h"
#include "levels/level3/squad.h"
#include "toolkit/cell.h"
#include "toolkit/game.h"

#include <array>
#include <cmath>

namespace zorvik::level3 {

namespace {
constexpr WindowId kLevel = WindowId::Level3;
constexpr float kSide = float(kCell); // one cell across
constexpr WindowAction kExit[] = {{WindowOp::Close, kLevel}, {WindowOp::Open, WindowId::Title}};

// Every Googa, tested in index order.
constexpr int kGoogaPieces[] = {firstGooga + 0, firstGooga + 1, firstGooga + 2,
                                firstGooga + 3, firstGooga + 4, firstGooga + 5};
static_assert(std::size(kGoogaPieces) == kGoogas);

// The sliding-wall kill: fixed cells and fixed Lefts, not an overlap test.
struct WallKill {
    float heroLeft, heroTop;
    int wallPiece;
    float wallLeft;
};
constexpr std::array<WallKill, 6> kWallKills{{
    {4500, 4000, wall1, 4500},
    {4500, 4000, wall1, 4300},
    {4500, 4000, wall1, 4200},
    {4500, 5000, wall2, 4500},
    {4500, 5000, wall2, 4300},
    {4500, 5000, wall2, 4200},
}};
} // namespace

happened::Place wallCell(int wall, happened::Place at) {
    for (const WallKill& k : kWallKills)
        if (k.wallPiece == wall && k.wallLeft == at.left) return {k.heroLeft, k.heroTop};
    return {std::floor(at.left / kSide) * kSide, at.top};
}

void squadTick(Game& game) {
    squadMove(game);
    deathOnContact(game, kLevel, hero, kGoogaPieces, deathTimer);

    // Read once: nothing in the rest of the tick moves the hero, and a value held here is not
    // read again from the window after each part that may report.
    const Piece& heroPiece = game.piece(kLevel, hero);
    const happened::Place heroAt{heroPiece.left, heroPiece.top};

    for (const WallKill& k : kWallKills)
        if (heroAt.left == k.heroLeft && heroAt.top == k.heroTop &&
            game.piece(kLevel, k.wallPiece).left == k.wallLeft)
            armDeath(game, kLevel, deathTimer, {happened::DeathBy::SlidingWall, k.wallPiece});

    for (int i = 0; i < kGems; ++i)
        if (coincide(heroAt, game.piece(kLevel, firstGem + i)))
            takeGem(game, kLevel, firstGem + i, rules().gems);

    // Any gem taken shows the door.
    for (int i = 0; i < kGems; ++i)
        if (!game.piece(kLevel, firstGem + i).visible) {
            showDoor(game, kLevel, door);
            break;
        }

    if (coincide(heroAt, game.piece(kLevel, door))) finishLevel(game, kLevel, kExit);
}

} // namespace zorvik::level3
