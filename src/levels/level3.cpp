/*
 * Builds the Level 3 window, with its sliding walls, six googas and nineteen gems, and the rules
 * for its keys and death sequence. The box tables feed makeDesign(), which appends the pieces
 * group by group, then adds the draw order, timers and handlers. Piece ids are positions in that
 * list, so the tables, the append order and the ids have to agree. design() and rules() each
 * create their object on first use; the handlers call rules() only when they fire.
 */
#include "levels/level3.h"

#include "app/navigation.h"
#include "engine/death.h"
#include "engine/hero.h"
#include "engine/pieces.h"
#include "level3/level3_tick.h"
#include "levels/board_order.h"
#include "patrols/tempo.h"

#include <array>
#include <string>

namespace zorvik::level3 {

namespace {
// Barrier(i) as Left, Top, width, height. Barrier(120) stands 5 twips off cell (1, 1).
// clang-format off
constexpr std::array<Box, kBarriers> kBarrierBoxes{{
    {5000, 4000, 500, 500}, {0, 3500, 500, 500}, {0, 3000, 500, 500}, {0, 2500, 500, 500},  // 0
    {0, 2000, 500, 500}, {0, 1500, 500, 500}, {0, 1000, 500, 500}, {7500, 5000, 500, 500},  // 4
    {7500, 4500, 500, 500}, {7500, 4000, 500, 500}, {7500, 3500, 500, 500}, {7500, 3000, 500, 500},  // 8
    {7500, 2500, 500, 500}, {7500, 2000, 500, 500}, {7500, 1500, 500, 500}, {7500, 1000, 500, 500},  // 12
    {7500, 0, 500, 500}, {7500, 500, 500, 500}, {7000, 0, 500, 500}, {6500, 0, 500, 500},  // 16
    {6000, 0, 500, 500}, {5500, 0, 500, 500}, {5000, 0, 500, 500}, {4000, 0, 500, 500},  // 20
    {4500, 0, 500, 500}, {3500, 0, 500, 500}, {3000, 0, 500, 500}, {2500, 0, 500, 500},  // 24
    {2000, 0, 500, 500}, {1500, 0, 500, 500}, {1000, 0, 500, 500}, {500, 0, 500, 500},  // 28
    {1500, 6000, 500, 500}, {1000, 6000, 500, 500}, {500, 6000, 500, 500}, {0, 6000, 500, 500},  // 32
    {0, 5500, 500, 500}, {0, 5500, 500, 500}, {0, 4500, 500, 500}, {0, 4000, 500, 500},  // 36
    {1500, 2000, 500, 500}, {2000, 3000, 500, 500}, {1500, 3000, 500, 500}, {2000, 4000, 500, 500},  // 40
    {1500, 4000, 500, 500}, {500, 5000, 500, 500}, {500, 4000, 500, 500}, {500, 3000, 500, 500},  // 44
    {500, 2000, 500, 500}, {500, 1000, 500, 500}, {500, 500, 500, 500}, {7500, 6000, 500, 500},  // 48
    {7500, 5500, 500, 500}, {7000, 6000, 500, 500}, {6000, 6000, 500, 500}, {6500, 6000, 500, 500},  // 52
    {5500, 6000, 500, 500}, {5000, 6000, 500, 500}, {4500, 6000, 500, 500}, {4000, 6000, 500, 500},  // 56
    {3500, 6000, 500, 500}, {3000, 6000, 500, 500}, {2500, 6000, 500, 500}, {2000, 6000, 500, 500},  // 60
    {3500, 4500, 500, 500}, {2000, 5000, 500, 500}, {1500, 5000, 500, 500}, {3000, 4000, 500, 500},  // 64
    {3500, 3500, 500, 500}, {3000, 3000, 500, 500}, {4000, 1500, 500, 500}, {3000, 2000, 500, 500},  // 68
    {3500, 2500, 500, 500}, {4000, 3000, 500, 500}, {3000, 1000, 500, 500}, {3500, 500, 500, 500},  // 72
    {3500, 2000, 500, 500}, {4000, 1000, 500, 500}, {5000, 0, 495, 495}, {2000, 1000, 500, 500},  // 76
    {1500, 1000, 495, 495}, {2000, 2000, 500, 500}, {6000, 2000, 500, 500}, {6500, 1500, 500, 500},  // 80
    {6000, 1500, 500, 500}, {6500, 500, 500, 500}, {6000, 500, 500, 500}, {5000, 2000, 495, 495},  // 84
    {5000, 1500, 500, 500}, {5000, 1000, 500, 500}, {5000, 500, 500, 500}, {4000, 5000, 500, 500},  // 88
    {3500, 3000, 500, 500}, {3500, 4000, 500, 500}, {3500, 5000, 500, 500}, {3000, 5000, 500, 500},  // 92
    {0, 500, 500, 500}, {5500, 4500, 500, 500}, {4000, 4000, 500, 500}, {5000, 5000, 500, 500},  // 96
    {4000, 2000, 500, 500}, {4000, 4500, 500, 500}, {4000, 3500, 500, 500}, {4000, 2500, 500, 500},  // 100
    {5500, 3500, 500, 500}, {5000, 3000, 500, 500}, {6500, 2500, 500, 500}, {6000, 2500, 500, 500},  // 104
    {6500, 2000, 500, 500}, {0, 0, 500, 500}, {0, 0, 500, 500}, {0, 0, 500, 500},  // 108
    {0, 0, 500, 500}, {0, 5000, 495, 495}, {5500, 5000, 500, 500}, {6500, 3500, 500, 500},  // 112
    {6500, 4000, 500, 500}, {7000, 5000, 500, 500}, {6500, 5000, 500, 500}, {6000, 5000, 500, 500},  // 116
    {495, 495, 495, 495},  // 120
}};
// clang-format on

constexpr std::array<Box, kGoogas> kGoogaBoxes{{
    {1000, 500, 500, 500},
    {2500, 1500, 495, 495},
    {1000, 2500, 500, 500},
    {2500, 3500, 495, 495},
    {1000, 4500, 500, 500},
    {5500, 3000, 495, 495},
}};

// The position in the table is the number in the name: entry 9, at (3500, 5500), becomes
// imgGem(9). Too many entries for kGems fail to compile, but too few do not: the remaining boxes
// are value-initialised without any message.
constexpr std::array<Box, kGems> kGemBoxes{{
    {6500, 3000, 500, 500}, {500, 5500, 500, 500},  {3000, 4500, 500, 500}, {3000, 3500, 500, 500},
    {3000, 2500, 500, 500}, {500, 4500, 500, 500},  {500, 3500, 500, 500},  {500, 2500, 500, 500},
    {500, 1500, 500, 500},  {3500, 5500, 495, 495}, {4000, 500, 495, 495},  {7000, 500, 500, 500},
    {5500, 500, 500, 500},  {7000, 5500, 500, 500}, {6000, 5500, 500, 500}, {6500, 5500, 500, 500},
    {5500, 4000, 500, 500}, {3000, 500, 500, 500},  {3500, 1500, 500, 500},
}};

// Forms the name of one member of a row, such as imgGem(3) from "imgGem" and 3. The outer
// parentheses matter: they make the right-hand side a std::string first, whereas name + "(" would
// try to add two character pointers and not compile.
std::string indexed(const char* name, int i) {
    return name + ("(" + std::to_string(i) + ")");
}

std::vector<int> drawOrder() {
    // The list has to name each piece once, 150 in all. Gems 10 and 9 lead, so the two gem loops
    // below run from 18 to 11 and from 8 to 1, stepping around them. Barrier(120) also goes in
    // here, ahead of imgZor, which is why the barrier loop starts at 119.
    std::vector<int> order{Gem0 + 10,  Gem0 + 9,       wall2,     wall,
                           Googa0 + 5, Barrier0 + 120, imgZor,    Googa0 + 4,
                           Googa0 + 3, Googa0 + 2,     Googa0 + 1};
    for (int i = 18; i >= 11; --i) order.push_back(Gem0 + i);
    for (int i = 8; i >= 1; --i) order.push_back(Gem0 + i);
    order.push_back(imgDoor);
    for (int i = 119; i >= 0; --i)
        if (i != 75) order.push_back(Barrier0 + i);
    // These three were held back from the groups above and close the list: gem 0 by the lower
    // bound of the second gem loop, googa 0 by its absence from the opening list, and Barrier(75),
    // the cell directly above the hero's start, by the test in the barrier loop.
    order.insert(order.end(), {Gem0 + 0, Googa0 + 0, Barrier0 + 75});
    return order;
}

WindowDesign makeDesign() {
    WindowDesign d;
    d.id = WindowId::Level3;
    d.caption = "Level 3";
    // Cuts into the last column and row of the 16 by 13 cells of 500: column 15 ends at 8000
    // against a width of 7995, row 12 at 6500 against a height of 6480.
    d.clientWidth = 7995;
    d.clientHeight = 6480;
    d.background = look::boardGreen;
    d.closeBox = true;
    // Belongs with closeBox above: this window sets its own handler for a close request.
    d.onCloseRequest = &nav::level3CloseRequest;
    // The append order fixes the indices: these four take 0 to 3, the googas 4 to 9, the gems 10
    // to 28 and the barriers 29 to 149. imgZor, wall, Googa0, Gem0 and Barrier0 are used as such
    // indices, so adding a piece to one group moves the start of the groups after it.
    d.pieces = {
        hero({3500, 1000, 495, 495}),
        door({0, 5500, 495, 495}),
        slidingWall("wall", {4500, 4000, 495, 495}),
        slidingWall("wall2", {4500, 5000, 495, 495}),
    };
    for (int i = 0; i < kGoogas; ++i)
        d.pieces.push_back(googa(indexed("imgGooga", i), kGoogaBoxes[std::size_t(i)]));
    for (int i = 0; i < kGems; ++i)
        d.pieces.push_back(gem(indexed("imgGem", i), kGemBoxes[std::size_t(i)]));
    for (int i = 0; i < kBarriers; ++i)
        d.pieces.push_back(barrier(i, kBarrierBoxes[std::size_t(i)]));
    d.drawOrder = drawOrder();
    d.timers = {
        {"walltmr", 250, true, &onWalltmr},
        {"googatmr2", 250, true, &onGoogatmr2},
        {"googatmr", 250, true, &onGoogatmr},
        {"dietmr", 100, false, [](Game& g) { deathTick(g, rules()); }},
    };
    // The reverse of the order in which the timers of the same names are listed, so a timer's
    // position cannot serve as its variable's position.
    d.variables = {"googatmr", "googatmr2", "walltmr"};
    d.onLoad = [](Game& g) { applyTempo(g, WindowId::Level3); };
    d.onKey = [](Game& g, char16_t c) { keyPress(g, rules(), c); };
    return d;
}
} // namespace

const WindowDesign& design() {
    static const WindowDesign d = makeDesign();
    return d;
}

const LevelRules& rules() {
    // Takes kScannedBarriers, not kBarriers, so that the scan can leave out Barrier(120); this
    // works because it is the last barrier, and a new one appended after it would not be scanned
    // either. The gem list is empty here, unlike in Levels 1 and 2. The hero is hidden as the last
    // death step, after the marker is set, where those levels hide it first.
    static const LevelRules r{WindowId::Level3,
                              imgZor,
                              Barrier0,
                              kScannedBarriers,
                              {},
                              dietmr,
                              {DeathStep::Recolour, DeathStep::OpenGameOver,
                               DeathStep::DisableWindow, DeathStep::SetMarker, DeathStep::HideHero},
                              8};
    return r;
}

} // namespace zorvik::level3
