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
    for (int i = 43; i >= 0; --i)
        if (i != 30 && i != 22 && i != 10) order.push_back(firstBarrier + i);
    return order;
}

WindowDesign makeDesign() {
    WindowDesign d;
    d.id = WindowId::Level2;
    d.caption = "Level 2";
    d.clientWidth = 8460;
    d.clientHeight = 4995;
    d.background = look::boardGreen;
    d.icon = true;
    d.pieces = {
        pieces::hero(board::kHeroBox),
        pieces::door(board::kDoorBox),
        pieces::googa("imgGooga", board::kGoogaBoxes[0]),
        pieces::googa("imgGooga2", board::kGoogaBoxes[1]),
        pieces::googa("imgGooga3", board::kGoogaBoxes[2]),
        pieces::googa("imgGooga4", board::kGoogaBoxes[3]),
        pieces::gem("imgGem", board::kGemBoxes[0]),
        pieces::gem("imgGem2", board::kGemBoxes[1]),
        pieces::gem("imgGem3", board::kGemBoxes[2]),
        pieces::gem("imgGem4", board::kGemBoxes[3]),
        pieces::gem("imgGem5", board::kGemBoxes[4]),
        pieces::gem("imgGem6", board::kGemBoxes[5]),
        pieces::gem("imgGem7", board::kGemBoxes[6]),
    };
    for (int i = 0; i < kBarriers; ++i)
        d.pieces.push_back(pieces::barrier(i, board::kBarrierBoxes[std::size_t(i)]));
    d.drawOrder = drawOrder();
    d.timers = {
        {"Googa4tmr", 150, true, &googa4Tick},
        {"GppgaTmr2", 150, true, &googa3Tick}, // misspelt so in the game itself
        {"GoogaTmr", 150, true, &googa1Tick},
        {"dietmr", 100, false, [](Game& g) { deathTick(g, rules()); }},
    };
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
                              {DeathStep::HideHero, DeathStep::Recolour, DeathStep::OpenGameOver,
                               DeathStep::DisableWindow, DeathStep::SetMarker},
                              deathMarkerOf(WindowId::Level2)};
    return r;
}

} // namespace zorvik::level2
