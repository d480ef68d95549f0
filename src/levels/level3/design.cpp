/*
 * Assembles the Level 3 window and its rules from the board tables and the tick handlers. Other
 * code reaches pieces, timers and variables by position, through the enums of level3.h, so the
 * lists here must keep that order. design() and rules() each build their object on the first call
 * and return the same one afterwards.
 */
#include "levels/level3/level3.h"

#include "engine/board_order.h"
#include "engine/death.h"
#include "engine/death_marker.h"
#include "engine/hero.h"
#include "engine/pieces.h"
#include "engine/tempo.h"
#include "levels/level3/board.h"
#include "levels/level3/tick.h"
#include "levels/level3/walker.h"
#include "levels/level3/walls.h"
#include "toolkit/window_actions.h"

#include <array>
#include <string>

namespace zorvik::level3 {

// firstGem and firstBarrier rest on 6 Googas and 19 gems; another count would shift the indices
// after them.
static_assert(board::kBarrierBoxes.size() == kBarriers);
static_assert(board::kGoogaBoxes.size() == kGoogas && board::kGemBoxes.size() == kGems);

namespace {
// The wall cycle later sets wallTimer to 2200 and then 250 itself, so the tempo chosen at load
// holds there only until the first pause.
constexpr int kTempoTimers[] = {squadTimer, walkerTimer, wallTimer};
constexpr TempoRow kTempo{kTempoTimers, {250, 200, 140, 100}};

// Names each of the 150 pieces once: hero, door and two walls, 6 Googas, 19 gems and 121 barriers.
// A new piece needs an entry here too.
std::vector<int> drawOrder() {
    std::vector<int> order{firstGem + 10,  firstGem + 9,       wall2,         wall1,
                           firstGooga + 5, firstBarrier + 120, hero,          firstGooga + 4,
                           firstGooga + 3, firstGooga + 2,     firstGooga + 1};
    for (int i = 18; i >= 11; --i) order.push_back(firstGem + i);
    for (int i = 8; i >= 1; --i) order.push_back(firstGem + i);
    order.push_back(door);
    // Barrier(75) is held back here because it goes in last, after imgGem(0) and imgGooga(0).
    for (int i = 119; i >= 0; --i)
        if (i != 75) order.push_back(firstBarrier + i);
    order.insert(order.end(), {firstGem + 0, firstGooga + 0, firstBarrier + 75});
    return order;
}

WindowDesign makeDesign() {
    WindowDesign d;
    d.id = WindowId::Level3;
    d.caption = "Level 3";
    d.role = WindowRole::Level;
    d.spokenName = "Level 3";
    d.clientWidth = 7995;
    d.clientHeight = 6480;
    d.background = look::boardGreen;
    d.closeBox = true;
    // A close request closes it; the title window comes back if nothing else is on screen.
    d.onCloseRequest = [](Game& g) { closeKeepingAWindowShown(g, WindowId::Level3); };
    d.pieces = {
        pieces::hero(board::kHeroBox),
        pieces::door(board::kDoorBox),
        pieces::slidingWall("wall", board::kWallBoxes[0]),
        pieces::slidingWall("wall2", board::kWallBoxes[1]),
    };
    // Googas take indices 4 to 9, gems 10 to 28 and barriers 29 to 149, so these three calls
    // cannot swap places.
    pieces::appendRow(d.pieces, &pieces::googa, "imgGooga", pieces::RowNames::Array,
                      board::kGoogaBoxes);
    pieces::appendRow(d.pieces, &pieces::gem, "imgGem", pieces::RowNames::Array, board::kGemBoxes);
    pieces::appendBarriers(d.pieces, board::kBarrierBoxes);
    d.drawOrder = drawOrder();
    d.timers = {
        {"walltmr", 250, true, &wallTick},
        {"googatmr2", 250, true, &walkerTick},
        {"googatmr", 250, true, &squadTick},
        {"dietmr", 100, false, [](Game& g) { deathTick(g, rules()); }},
    };
    // The order of enum Variable, which differs from that of the timers: googatmr is variable 0
    // but timer 2.
    d.variables = {"googatmr", "googatmr2", "walltmr"};
    d.onLoad = [](Game& g) { applyTempo(g, WindowId::Level3, kTempo); };
    d.onKey = [](Game& g, char16_t c) { keyPress(g, rules(), c); };
    return d;
}
std::vector<int> indexRange(int first, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(first + i);
    return out;
}

} // namespace

const WindowDesign& design() {
    static const WindowDesign d = makeDesign();
    return d;
}

const LevelRules& rules() {
    static const LevelRules r{WindowId::Level3,
                              hero,
                              firstBarrier,
                              kScannedBarriers,
                              {},
                              deathTimer,
                              {DeathStage::Recolour, DeathStage::OpenGameOver,
                               DeathStage::DisableWindow, DeathStage::SetMarker,
                               DeathStage::HideHero},
                              deathMarkerOf(WindowId::Level3),
                              door,
                              indexRange(firstGem, kGems)};
    return r;
}

} // namespace zorvik::level3
