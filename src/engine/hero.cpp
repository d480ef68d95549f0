#include "engine/hero.h"

#include "engine/board_changes.h"
#include "engine/contact.h"
#include "toolkit/cell.h"
#include "toolkit/game.h"

namespace zorvik {

namespace {
struct Step {
    char16_t code;
    float dLeft;
    float dTop;
};

// Tested one after the other, in this order.
constexpr Step kSteps[] = {
    {u'4', -kCell, 0},
    {u'6', +kCell, 0},
    {u'8', 0, -kCell},
    {u'2', 0, +kCell},
};

void barrierScan(Game& game, const LevelRules& level) {
    // Arming changes no piece: the board, the hero's place and the range scanned are read once
    // for the whole scan and held here, where a call to arm cannot make the loop read them
    // again.
    const Piece* pieces = game.live(level.window).pieces.data();
    const happened::Place hero = happened::placeOf(pieces[level.hero]);
    const int first = level.firstBarrier;
    const Piece* barriers = pieces + first;
    const int count = level.scanCount;
    // Nearly every step lands on no barrier: a first pass that only compares tells whether this
    // one did, and only then are they scanned again, in order, to arm.
    bool landed = false;
    for (int i = 0; i < count; ++i) landed |= coincide(hero, barriers[i]);
    if (!landed) return;
    for (int i = 0; i < count; ++i)
        if (coincide(hero, barriers[i]))
            armDeath(game, level.window, level.deathTimer, {happened::DeathBy::Barrier, first + i});
}

void step(Game& game, const LevelRules& level, const Step& s) {
    const Piece& hero = game.piece(level.window, level.hero);
    const happened::Place from = happened::placeOf(hero);
    // Only the axis of the step is written anew, as the game adds to it.
    const happened::Place to{s.dLeft != 0 ? hero.left + s.dLeft : hero.left,
                             s.dTop != 0 ? hero.top + s.dTop : hero.top};
    game.movePiece(level.window, level.hero, to.left, to.top);
    game.report(happened::HeroStepped{level.window, from, to});
}
} // namespace

void keyPress(Game& game, const LevelRules& level, char16_t code) {
    bool stepped = false;
    for (const Step& s : kSteps) {
        if (code != s.code) continue;
        step(game, level, s);
        barrierScan(game, level);
        stepped = true;
    }
    if (!stepped) game.report(happened::HeroBlocked{level.window, code});
    // Taking a gem moves no piece: the hero's place is read once.
    const happened::Place hero = happened::placeOf(game.piece(level.window, level.hero));
    for (int gem : level.keyGems)
        if (coincide(hero, game.piece(level.window, gem)))
            takeGem(game, level.window, gem, level.gems);
}

} // namespace zorvik
