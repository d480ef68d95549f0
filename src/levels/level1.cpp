/*
 * Builds the fixed description of Level 1: the window with its pieces, timers and handlers, and
 * the rules that the shared engine code works from. The death timer and key handlers fetch the
 * rules only when they run, so neither table has to be built before the other. Pieces are
 * addressed by their position in the design, which ties the piece list, the draw order and the
 * rules to PieceId.
 */
#include "levels/level1.h"

#include "engine/death.h"
#include "engine/hero.h"
#include "engine/pieces.h"
#include "levels/board_order.h"
#include "patrols/level_ticks.h"
#include "patrols/tempo.h"

#include <algorithm>
#include <array>

namespace zorvik::level1 {

namespace {
// Barrier(i) as Left, Top, width, height: 21 stacked off the grid at (990, 495) and
// Barrier(85) 15 twips above cell (11, 3), so that neither can ever touch the hero.
// clang-format off
constexpr std::array<Box, kBarriers> kBarrierBoxes{{
    {0, 500, 500, 500}, {2000, 5000, 495, 495}, {1500, 5000, 495, 495}, {1000, 5000, 495, 495},  // 0
    {500, 5000, 495, 495}, {0, 5000, 495, 495}, {0, 4500, 495, 495}, {2000, 4000, 495, 495},  // 4
    {2500, 4000, 495, 495}, {2500, 3500, 495, 495}, {2500, 3000, 495, 495}, {2500, 2000, 495, 495},  // 8
    {4500, 1500, 495, 495}, {4000, 1500, 495, 495}, {3500, 1500, 495, 495}, {6000, 1000, 495, 495},  // 12
    {2500, 1500, 495, 495}, {2500, 1000, 500, 500}, {4500, 500, 495, 495}, {4000, 500, 495, 495},  // 16
    {4000, 2500, 495, 495}, {3500, 500, 495, 495}, {3000, 500, 495, 495}, {2500, 500, 495, 495},  // 20
    {0, 4000, 495, 500}, {0, 3500, 495, 500}, {0, 3000, 500, 495}, {0, 2500, 500, 500},  // 24
    {0, 2000, 500, 500}, {0, 1500, 495, 495}, {0, 1000, 495, 495}, {1500, 1500, 495, 495},  // 28
    {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495},  // 32
    {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495},  // 36
    {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495},  // 40
    {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495},  // 44
    {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495}, {990, 495, 495, 495},  // 48
    {990, 495, 495, 495}, {1000, 500, 495, 495}, {1000, 0, 495, 495}, {1500, 500, 495, 495},  // 52
    {1000, 4000, 500, 495}, {1000, 3500, 495, 495}, {1000, 3000, 495, 495}, {1000, 2500, 495, 495},  // 56
    {500, 1500, 495, 495}, {1000, 1500, 495, 495}, {2000, 500, 495, 495}, {3000, 3500, 495, 495},  // 60
    {500, 0, 495, 495}, {5000, 500, 495, 495}, {3500, 2000, 495, 495}, {2000, 3000, 495, 495},  // 64
    {4000, 3000, 495, 495}, {4500, 3500, 495, 495}, {5000, 4000, 495, 495}, {3500, 4500, 495, 495},  // 68
    {3000, 5000, 495, 495}, {2500, 5000, 495, 495}, {0, 0, 495, 495}, {2000, 0, 495, 495},  // 72
    {1500, 0, 495, 495}, {6000, 5000, 495, 495}, {6000, 3000, 495, 495}, {4000, 4500, 495, 495},  // 76
    {5000, 5000, 495, 495}, {4000, 5000, 495, 495}, {4500, 5000, 495, 495}, {5500, 500, 495, 495},  // 80
    {5500, 1000, 495, 495}, {5500, 1485, 495, 495}, {5500, 2000, 495, 495}, {5500, 2500, 495, 495},  // 84
    {5500, 3000, 495, 495}, {6000, 3500, 495, 495}, {6000, 4000, 495, 495}, {5500, 5000, 495, 495},  // 88
    {6000, 4500, 495, 495}, {4000, 0, 495, 495}, {4500, 0, 495, 495}, {2500, 0, 495, 495},  // 92
    {3000, 0, 495, 495}, {3500, 0, 495, 495}, {0, 0, 495, 495}, {5000, 0, 495, 495},  // 96
    {5500, 0, 495, 495}, {6000, 0, 495, 495}, {6000, 1500, 495, 495}, {6000, 500, 495, 495},  // 100
    {6000, 2500, 495, 495}, {6000, 2000, 495, 495}, {3500, 5000, 495, 495},  // 104
}};
// clang-format on

std::vector<int> drawOrder() {
    // The order matters where pieces overlap: the door shares its cell with Barrier(25) at (0,
    // 3500), and Shape1 lies along the top of imgGem2 at (1000, 4500).
    std::vector<int> order{imgZor,  imgDoor, imgGooga2, imgGooga, imgGem5,
                           imgGem4, imgGem3, imgGem2,   Shape1,   imgGem};
    // 106 is kBarriers - 1 written out, so it has to change with the barrier count.
    appendBarriersDown(order, Barrier0, 106, 0);
    // Barrier(55) lies between Barrier(62) and Barrier(61).
    order.erase(std::find(order.begin(), order.end(), Barrier0 + 55));
    // insert places the entry before Barrier(61), giving 62, 55, 61. The erase has to come first:
    // with both entries in the list, find would meet the new one and remove it, and nothing would
    // have moved.
    order.insert(std::find(order.begin(), order.end(), Barrier0 + 61), Barrier0 + 55);
    return order;
}

WindowDesign makeDesign() {
    WindowDesign d;
    d.id = WindowId::Level1;
    d.caption = "Level 1";
    // The board is 13 by 11 cells of 500 twips, 6500 by 5500, which leaves 25 twips over in width
    // and 5 in height.
    d.clientWidth = 6525;
    d.clientHeight = 5505;
    d.background = look::boardGreen;
    d.icon = true;
    // Must keep the order of PieceId, whose values serve as indices into this list: imgZor is 0,
    // imgGem 4, Shape1 9. A piece put in or left out here shifts those after it, and the rules
    // would then point at the wrong ones.
    d.pieces = {
        hero({500, 500, 495, 495}),
        door({0, 3500, 500, 500}),
        googa("imgGooga", {500, 4500, 500, 500}),
        googa("imgGooga2", {5000, 1000, 500, 500}),
        gem("imgGem", {500, 1000, 500, 500}),
        gem("imgGem2", {1000, 4500, 500, 500}),
        gem("imgGem3", {5500, 4500, 500, 500}),
        gem("imgGem4", {4500, 1000, 500, 500}),
        gem("imgGem5", {3000, 3000, 500, 500}),
        sliver("Shape1", {1000, 4500, 500, 15}),
    };
    // Follows the ten named pieces, so Barrier(i) gets index Barrier0 + i: Barrier(25) is piece 35
    // and the last, Barrier(106), piece 116.
    for (int i = 0; i < kBarriers; ++i)
        d.pieces.push_back(barrier(i, kBarrierBoxes[std::size_t(i)]));
    d.drawOrder = drawOrder();
    // Timers and variables are known by position too, so both lists keep the order of the enums
    // Timer and Variable.
    d.timers = {
        {"Googa2Tmr", 100, true, &onGooga2Tmr},
        {"GoogaTmr", 100, true, &onGoogaTmr},
        {"dietmr", 100, false, [](Game& g) { deathTick(g, rules()); }},
    };
    d.variables = {"Googa2Tmr", "GoogaTmr"};
    d.onLoad = [](Game& g) { applyTempo(g, WindowId::Level1); };
    d.onKey = [](Game& g, char16_t c) { keyPress(g, rules(), c); };
    return d;
}
} // namespace

// Built on the first call and shared by later ones, so callers can hold the reference while the
// program runs.
const WindowDesign& design() {
    static const WindowDesign d = makeDesign();
    return d;
}

const LevelRules& rules() {
    // Filled by position, so the values must follow the order of the members in LevelRules.
    static const LevelRules r{WindowId::Level1,
                              imgZor,
                              Barrier0,
                              kBarriers,
                              {imgGem, imgGem2, imgGem3, imgGem4, imgGem5},
                              dietmr,
                              {DeathStep::HideHero, DeathStep::Recolour, DeathStep::DisableWindow,
                               DeathStep::OpenGameOver, DeathStep::SetMarker},
                              5};
    return r;
}

} // namespace zorvik::level1
