#include "levels/level3/tick.h"

#include "engine/board_changes.h"
#include "engine/contact.h"
#include "levels/level3/level3.h"
#include "levels/level3/squad.h"
#include "toolkit/cell.h"
#include "toolkit/game.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zorvik::level3 {

namespace {
constexpr WindowId kLevel = WindowId::Level3;
constexpr float kSide = float(kCell); // one cell across
constexpr WindowAction kExit[] = {{WindowOp::Close, kLevel}, {WindowOp::Open, WindowId::Title}};

// Every Googa, tested in index order.
constexpr int kGoogaPieces[] = {firstGooga + 0, firstGooga + 1, firstGooga + 2,
                                firstGooga + 3, firstGooga + 4, firstGooga + 5};
// Ties the hand-written list to kGoogas, so a seventh Googa cannot be left out of the contact test
// unnoticed.
static_assert(std::size(kGoogaPieces) == kGoogas);

// The sliding-wall kill: fixed cells and fixed Lefts, not an overlap test.
struct WallKill {
    float heroLeft, heroTop;
    int wallPiece;
    float wallLeft;
};
// A row matches only on exact values: with the hero at 4500, 4000, wall1 at Left 4300 arms the
// death timer, but at 4400 it does not.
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

    // Nothing in the rest of the tick moves a piece nor replaces the board: the board and the
    // hero's place are read once and held here, where the parts that may report cannot make
    // the loops read them again.
    const Piece* board = game.live(kLevel).pieces.data();
    const happened::Place heroAt = happened::placeOf(board[hero]);

    for (const WallKill& k : kWallKills)
        if (heroAt.left == k.heroLeft && heroAt.top == k.heroTop &&
            board[k.wallPiece].left == k.wallLeft)
            armDeath(game, kLevel, deathTimer, {happened::DeathBy::SlidingWall, k.wallPiece});

    const std::span<const Piece> gems(board + firstGem, kGems);
    for (const Piece& gem : gems)
        if (coincide(heroAt, gem)) takeGem(game, kLevel, int(&gem - board), rules().gems);

    // Any gem taken shows the door.
    if (std::any_of(gems.begin(), gems.end(), [](const Piece& gem) { return !gem.visible; }))
        showDoor(game, kLevel, door);

    if (coincide(heroAt, board[door])) finishLevel(game, kLevel, kExit);
}

} // namespace zorvik::level3
