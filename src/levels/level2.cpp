/*
 * Builds the Level 2 window from literal coordinates and supplies the rules for its keys and its
 * death sequence. makeDesign() fills the piece list, adds the draw order and wires timers, load
 * and key handlers; design() keeps the result in a static, so that work happens once. Pieces are
 * referred to by their position in the list, which makes the order of appending part of the
 * contract with PieceId. The key and death handlers fetch rules() on each call, so the design can
 * be built before the rules exist.
 */
#include "levels/level2.h"

#include "engine/death.h"
#include "engine/hero.h"
#include "engine/pieces.h"
#include "levels/board_order.h"
#include "patrols/level_ticks.h"
#include "patrols/tempo.h"

#include <algorithm>
#include <array>

namespace zorvik::level2 {

namespace {
// Barrier(i) as Left, Top, width, height; six of them share cell (0, 0).
// clang-format off
constexpr std::array<Box, kBarriers> kBarrierBoxes{{
    {3000, 1500, 500, 500}, {0, 500, 500, 500}, {0, 1000, 500, 500}, {0, 1500, 500, 500},  // 0
    {0, 2000, 500, 500}, {0, 2500, 500, 500}, {0, 3000, 500, 500}, {0, 3500, 500, 500},  // 4
    {0, 4000, 500, 500}, {0, 4500, 500, 500}, {6500, 0, 500, 500}, {500, 4500, 500, 500},  // 8
    {1000, 4500, 500, 500}, {1500, 4500, 500, 500}, {2000, 4500, 500, 500}, {2500, 4500, 500, 500},  // 12
    {3000, 4500, 500, 500}, {3500, 4500, 500, 500}, {4000, 4500, 500, 500}, {4500, 4500, 500, 500},  // 16
    {5000, 4500, 500, 500}, {5500, 4500, 500, 500}, {7000, 0, 500, 500}, {6000, 4500, 500, 500},  // 20
    {6000, 0, 500, 500}, {6500, 1000, 500, 500}, {6000, 1000, 500, 500}, {6000, 1500, 500, 500},  // 24
    {6000, 2000, 500, 500}, {6000, 2500, 500, 500}, {3500, 1500, 500, 500}, {6000, 3500, 500, 500},  // 28
    {6000, 4000, 500, 500}, {5500, 0, 500, 500}, {5000, 0, 500, 500}, {4500, 0, 500, 500},  // 32
    {4000, 0, 500, 500}, {3500, 0, 500, 500}, {3000, 0, 500, 500}, {2500, 0, 500, 500},  // 36
    {2000, 0, 500, 500}, {1500, 0, 500, 500}, {1000, 0, 500, 500}, {500, 0, 500, 500},  // 40
    {7000, 1000, 500, 500}, {7500, 0, 500, 500}, {8000, 0, 500, 500}, {8000, 500, 500, 500},  // 44
    {8000, 1000, 500, 500}, {8000, 1500, 500, 500}, {8000, 2000, 500, 500}, {8000, 2500, 500, 500},  // 48
    {8000, 3000, 500, 500}, {8000, 3500, 500, 500}, {8000, 4000, 500, 500}, {8000, 4500, 500, 500},  // 52
    {6500, 4500, 500, 500}, {7000, 4500, 500, 500}, {7500, 4500, 500, 500}, {7000, 2500, 500, 500},  // 56
    {7000, 3000, 500, 500}, {3000, 1000, 500, 500}, {2500, 1000, 500, 500}, {7000, 3500, 500, 500},  // 60
    {7000, 2000, 500, 500}, {2000, 1000, 500, 500}, {2000, 3500, 500, 500}, {2000, 2000, 500, 500},  // 64
    {2000, 2500, 500, 500}, {2000, 3000, 500, 500}, {1000, 3500, 500, 500}, {1000, 3000, 500, 500},  // 68
    {1000, 2500, 500, 500}, {1000, 2000, 500, 500}, {1000, 1000, 500, 500}, {1000, 500, 500, 500},  // 72
    {0, 0, 500, 500}, {0, 0, 500, 500}, {0, 0, 500, 500}, {0, 0, 500, 500},  // 76
    {0, 0, 500, 500}, {3000, 2000, 500, 500}, {3000, 2500, 500, 500}, {3000, 3000, 500, 500},  // 80
    {3000, 3500, 500, 500}, {0, 0, 500, 500}, {4000, 1500, 500, 500}, {4000, 2000, 500, 500},  // 84
    {4000, 2500, 500, 500}, {4000, 3000, 500, 500}, {4000, 3500, 500, 500}, {4000, 4000, 500, 500},  // 88
    {4000, 500, 500, 500}, {5000, 1500, 500, 500}, {5000, 2000, 500, 500}, {5000, 2500, 500, 500},  // 92
    {5500, 3500, 500, 500}, {4500, 4000, 500, 500}, {5000, 500, 500, 500},  // 96
}};
// clang-format on

std::vector<int> drawOrder() {
    // The finished list names each of the 112 pieces once: 13 here, 34 barriers from 98 to 65,
    // imgZor, 21 barriers from 64 to 44, Barrier(22), Barrier(10), and the 41 left below 44.
    // Barrier(30) is placed here among the googas, so the loop at the end has to leave it out.
    std::vector<int> order{imgGooga4, imgDoor, imgGooga3, imgGooga2, Barrier0 + 30,
                           imgGooga,  imgGem7, imgGem6,   imgGem5,   imgGem4,
                           imgGem3,   imgGem2, imgGem};
    appendBarriersDown(order, Barrier0, 98, 65);
    order.push_back(imgZor);
    appendBarriersDown(order, Barrier0, 64, 44);
    order.push_back(Barrier0 + 22);
    order.push_back(Barrier0 + 10);
    // Skips the three barriers already placed by hand; without the test they would be listed
    // twice. A barrier moved elsewhere in the order needs the same exclusion here.
    for (int i = 43; i >= 0; --i)
        if (i != 30 && i != 22 && i != 10) order.push_back(Barrier0 + i);
    return order;
}

WindowDesign makeDesign() {
    WindowDesign d;
    d.id = WindowId::Level2;
    d.caption = "Level 2";
    // Slightly smaller than the 17 by 10 cells of 500: the last column spans 8000 to 8500 and is
    // cut at 8460, the last row spans 4500 to 5000 and is cut at 4995.
    d.clientWidth = 8460;
    d.clientHeight = 4995;
    d.background = look::boardGreen;
    d.icon = true;
    // Must follow PieceId entry by entry: these 13 pieces take indices 0 to 12, and the loop after
    // them puts Barrier(i) at Barrier0 + i, so Barrier(98) ends up at 111. A piece inserted here
    // without its enumerator would shift the meaning of every later index.
    d.pieces = {
        hero({500, 500, 500, 500}),
        door({3000, 2500, 500, 500}),
        googa("imgGooga", {500, 4000, 500, 500}),
        googa("imgGooga2", {1500, 1500, 495, 495}),
        googa("imgGooga3", {6500, 3000, 500, 500}),
        googa("imgGooga4", {7500, 1500, 500, 500}),
        gem("imgGem", {1500, 3000, 500, 500}),
        gem("imgGem2", {5500, 4000, 500, 500}),
        gem("imgGem3", {4500, 500, 500, 500}),
        gem("imgGem4", {6500, 4000, 500, 500}),
        gem("imgGem5", {7500, 2500, 500, 500}),
        gem("imgGem6", {4500, 2500, 500, 500}),
        gem("imgGem7", {500, 1500, 500, 500}),
    };
    for (int i = 0; i < kBarriers; ++i)
        d.pieces.push_back(barrier(i, kBarrierBoxes[std::size_t(i)]));
    d.drawOrder = drawOrder();
    // Same order as the Timer enum, which is how rules() can name the death timer as dietmr.
    d.timers = {
        {"Googa4tmr", 150, true, &onGooga4tmr},
        {"GppgaTmr2", 150, true, &onGppgaTmr2},
        {"GoogaTmr", 150, true, &onGoogaTmr},
        {"dietmr", 100, false, [](Game& g) { deathTick(g, rules()); }},
    };
    // Same order as the Variable enum, which is not the order of the timers: GoogaTmr is timer 2
    // but variable 1, and GppgaTmr2 is timer 1 but variable 2. Do not use one enum's value for the
    // other.
    d.variables = {"Googa4tmr", "GoogaTmr", "GppgaTmr2"};
    d.onLoad = [](Game& g) { applyTempo(g, WindowId::Level2); };
    d.onKey = [](Game& g, char16_t c) { keyPress(g, rules(), c); };
    return d;
}
} // namespace

const WindowDesign& design() {
    static const WindowDesign d = makeDesign();
    return d;
}

const LevelRules& rules() {
    // Barrier0 and kBarriers together describe the run of pieces 13 to 111, which works only while
    // the barriers stay contiguous in the piece list.
    static const LevelRules r{WindowId::Level2,
                              imgZor,
                              Barrier0,
                              kBarriers,
                              {imgGem, imgGem2, imgGem3, imgGem4, imgGem5, imgGem6, imgGem7},
                              dietmr,
                              {DeathStep::HideHero, DeathStep::Recolour, DeathStep::OpenGameOver,
                               DeathStep::DisableWindow, DeathStep::SetMarker},
                              6};
    return r;
}

} // namespace zorvik::level2
