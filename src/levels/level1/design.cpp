/*
 * Builds the fixed description of the Level 1 window and the rules its key and death handlers pass
 * on. makeDesign joins the boxes read from the board picture with timers, counters and handlers;
 * design() and rules() each build their object on first call and then return the same one. Pieces,
 * timers and variables are found by position, so each list must keep the order of its enum in
 * level1.h.
 */
#include "levels/level1/level1.h"

#include "engine/board_order.h"
#include "engine/death.h"
#include "engine/death_marker.h"
#include "engine/hero.h"
#include "engine/pieces.h"
#include "engine/tempo.h"
#include "levels/level1/board.h"

#include <algorithm>
#include <array>

namespace zorvik::level1 {

static_assert(board::kBarrierBoxes.size() == kBarriers);

namespace {
// The death timer is not listed, so applyTempo leaves its 100 alone. The third difficulty word,
// for example, sets both patrol timers to 150.
constexpr int kTempoTimers[] = {googa2Timer, googa1Timer};
constexpr TempoRow kTempo{kTempoTimers, {250, 200, 150, 50}};

std::vector<int> drawOrder() {
    std::vector<int> order{hero, door, googa2, googa1, gem5, gem4, gem3, gem2, sliver, gem1};
    appendBarriersDown(order, firstBarrier, 106, 0);
    // Barrier(55) lies between Barrier(62) and Barrier(61).
    order.erase(std::find(order.begin(), order.end(), firstBarrier + 55));
    // The search for 61 must follow the erase, which invalidates earlier iterators. The run 62,
    // 61, ..., 56, 55, 54 becomes 62, 55, 61, ..., 56, 54, with each barrier still listed once.
    order.insert(std::find(order.begin(), order.end(), firstBarrier + 61), firstBarrier + 55);
    return order;
}

WindowDesign makeDesign() {
    WindowDesign d;
    d.id = WindowId::Level1;
    d.caption = "Level 1";
    d.role = WindowRole::Level;
    d.spokenName = "Level 1";
    d.clientWidth = 6525;
    d.clientHeight = 5505;
    d.background = look::boardGreen;
    d.icon = true;
    // Filled in PieceId order: hero 0, door 1, Googas from 2, gems from 4, the sliver 9 and
    // Barrier(0) 10.
    d.pieces = {pieces::hero(board::kHeroBox), pieces::door(board::kDoorBox)};
    pieces::appendRow(d.pieces, &pieces::googa, "imgGooga", pieces::RowNames::Numbered,
                      board::kGoogaBoxes);
    pieces::appendRow(d.pieces, &pieces::gem, "imgGem", pieces::RowNames::Numbered,
                      board::kGemBoxes);
    d.pieces.push_back(pieces::sliver("Shape1", board::kSliverBox));
    pieces::appendBarriers(d.pieces, board::kBarrierBoxes);
    d.drawOrder = drawOrder();
    d.timers = {
        {"Googa2Tmr", 100, true, &googa2Tick},
        {"GoogaTmr", 100, true, &googa1Tick},
        {"dietmr", 100, false, [](Game& g) { deathTick(g, rules()); }},
    };
    d.variables = {"Googa2Tmr", "GoogaTmr"};
    d.onLoad = [](Game& g) { applyTempo(g, WindowId::Level1, kTempo); };
    d.onKey = [](Game& g, char16_t c) { keyPress(g, rules(), c); };
    return d;
}
} // namespace

const WindowDesign& design() {
    static const WindowDesign d = makeDesign();
    return d;
}

const LevelRules& rules() {
    static const LevelRules r{WindowId::Level1,
                              hero,
                              firstBarrier,
                              kBarriers,
                              {gem1, gem2, gem3, gem4, gem5},
                              deathTimer,
                              {DeathStage::HideHero, DeathStage::Recolour,
                               DeathStage::DisableWindow, DeathStage::OpenGameOver,
                               DeathStage::SetMarker},
                              deathMarkerOf(WindowId::Level1),
                              door,
                              {gem1, gem2, gem3, gem4, gem5}};
    return r;
}

} // namespace zorvik::level1
