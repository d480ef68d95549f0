/*
 * Builds the Level 2 window's description and its rules, each made once on first call and shared
 * afterwards. makeDesign takes the boxes from the board picture and adds the timers, counters and
 * handlers, whose positions must agree with the enums in level2.h.
 */
#include "levels/level2/level2.h"

#include "engine/board_order.h"
#include "engine/death.h"
#include "engine/death_marker.h"
#include "engine/hero.h"
#include "engine/pieces.h"
#include "engine/tempo.h"
#include "levels/level2/board.h"

#include <algorithm>
#include <array>

namespace zorvik::level2 {

static_assert(board::kBarrierBoxes.size() == kBarriers);

namespace {
// googa4Timer is not listed, so it keeps its 150 whatever the difficulty; at the fourth word the
// other two go to 100.
constexpr int kTempoTimers[] = {googa3Timer, googa1Timer};
constexpr TempoRow kTempo{kTempoTimers, {250, 200, 150, 100}};

std::vector<int> drawOrder() {
    std::vector<int> order{googa4, door, googa3, googa2, firstBarrier + 30,
                           googa1, gem7, gem6,   gem5,   gem4,
                           gem3,   gem2, gem1};
    appendBarriersDown(order, firstBarrier, 98, 65);
    order.push_back(hero);
    appendBarriersDown(order, firstBarrier, 64, 44);
    order.push_back(firstBarrier + 22);
    order.push_back(firstBarrier + 10);
    // Barriers 30, 22 and 10 were placed earlier and would be listed twice without the test. All
    // 99 are covered: 34 from 98 to 65, 21 from 64 to 44, 41 here and those 3.
    for (int i = 43; i >= 0; --i)
        if (i != 30 && i != 22 && i != 10) order.push_back(firstBarrier + i);
    return order;
}

WindowDesign makeDesign() {
    WindowDesign d;
    d.id = WindowId::Level2;
    d.caption = "Level 2";
    d.role = WindowRole::Level;
    d.spokenName = "Level 2";
    // Seventeen columns of 500 twips need 8500 and ten rows need 5000, so 460 twips of the last
    // column and 495 of the last row show.
    d.clientWidth = 8460;
    d.clientHeight = 4995;
    d.background = look::boardGreen;
    d.icon = true;
    d.pieces = {pieces::hero(board::kHeroBox), pieces::door(board::kDoorBox)};
    pieces::appendRow(d.pieces, &pieces::googa, "imgGooga", pieces::RowNames::Numbered,
                      board::kGoogaBoxes);
    pieces::appendRow(d.pieces, &pieces::gem, "imgGem", pieces::RowNames::Numbered,
                      board::kGemBoxes);
    pieces::appendBarriers(d.pieces, board::kBarrierBoxes);
    d.drawOrder = drawOrder();
    d.timers = {
        {"Googa4tmr", 150, true, &googa4Tick},
        {"GppgaTmr2", 150, true, &googa3Tick}, // misspelt so in the game itself
        {"GoogaTmr", 150, true, &googa1Tick},
        {"dietmr", 100, false, [](Game& g) { deathTick(g, rules()); }},
    };
    // This follows Variable, not Timer: GoogaTmr is 1 and GppgaTmr2 is 2 here, while the timers
    // have them the other way round. Reordering it to match the timers would make the counter
    // indices point at the wrong entries.
    d.variables = {"Googa4tmr", "GoogaTmr", "GppgaTmr2"};
    d.onLoad = [](Game& g) { applyTempo(g, WindowId::Level2, kTempo); };
    d.onKey = [](Game& g, char16_t c) { keyPress(g, rules(), c); };
    return d;
}
} // namespace

const WindowDesign& design() {
    static const WindowDesign d = makeDesign();
    return d;
}

const LevelRules& rules() {
    static const LevelRules r{WindowId::Level2,
                              hero,
                              firstBarrier,
                              kBarriers,
                              {gem1, gem2, gem3, gem4, gem5, gem6, gem7},
                              deathTimer,
                              {DeathStage::HideHero, DeathStage::Recolour, DeathStage::OpenGameOver,
                               DeathStage::DisableWindow, DeathStage::SetMarker},
                              deathMarkerOf(WindowId::Level2),
                              door,
                              {gem1, gem2, gem3, gem4, gem5, gem6, gem7}};
    return r;
}

} // namespace zorvik::level2
