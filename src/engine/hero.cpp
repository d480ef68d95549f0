/*
 * Moves the hero on a key press, then checks what it stands on. A matching digit shifts one
 * coordinate and runs the barrier scan, which only arms the death timer; the death itself comes
 * with that timer's tick. Gems are tested last, at the position after the step.
 */
#include "engine/hero.h"

#include "engine/contact.h"
#include "toolkit/game.h"

namespace zorvik {

namespace {
struct Step {
    char16_t code;
    // Member pointer that lets one loop move either coordinate: '4' takes left from 1500 to 1000
    // and leaves top unchanged.
    float Piece::*axis;
    float delta;
};

// Tested one after the other, in this order.
constexpr Step kSteps[] = {
    {u'4', &Piece::left, -500.0f},
    {u'6', &Piece::left, +500.0f},
    {u'8', &Piece::top, -500.0f},
    {u'2', &Piece::top, +500.0f},
};

void barrierScan(Game& game, const LevelRules& level) {
    const Piece& hero = game.piece(level.window, level.hero);
    for (int i = 0; i < level.scanCount; ++i)
        if (coincide(hero, game.piece(level.window, level.firstBarrier + i)))
            armDeathTimer(game, level);
}
} // namespace

void armDeathTimer(Game& game, const LevelRules& level) {
    game.setTimerEnabled(level.window, level.deathTimer, true);
}

void keyPress(Game& game, const LevelRules& level, char16_t code) {
    for (const Step& step : kSteps) {
        if (code != step.code) continue;
        Piece& hero = game.piece(level.window, level.hero);
        hero.*step.axis = hero.*step.axis + step.delta;
        barrierScan(game, level);
    }
    const Piece& hero = game.piece(level.window, level.hero);
    for (int gem : level.keyGems) {
        Piece& g = game.piece(level.window, gem);
        if (coincide(hero, g)) g.visible = false;
    }
}

} // namespace zorvik
