#pragma once

// Level 3's movers as the rules state them, held apart from the core's own tables so that the
// checks compare two independent accounts.

#include "cell.h"
#include "levels/level3/level3.h"
#include "toolkit/cell.h"

#include <array>
#include <cstdint>

namespace zorvik::fuzz::level3_rules {

using test::Cell;

// The walker's program, as runs of phases with the same move. Phase 8, the hold phase, repeats
// until it lands on the hold cell.
struct WalkerRun {
    int first, last;
    Cell move;
};
inline constexpr std::array<WalkerRun, 6> kWalkerProgram{{
    {1, 4, {0, -kCell}},
    {5, 7, {kCell, 0}},
    {8, 8, {0, kCell}},
    {9, 10, {-kCell, 0}},
    {11, 13, {0, -kCell}},
    {14, 14, {-kCell, 0}},
}};
inline constexpr int kWalkerPhases = 14;
inline constexpr std::int16_t kHoldPhase = 8;
inline constexpr Cell kHoldCell{7000, 4500};
inline constexpr int kWalker = level3::firstGooga + 5;

inline constexpr Cell walkerMove(int phase) {
    for (const WalkerRun& r : kWalkerProgram)
        if (phase >= r.first && phase <= r.last) return r.move;
    return {0, 0};
}

// imgGooga(0)'s cell after each squad move. The others follow from it: the odd ones mirrored
// about Left 1750, and each one 1000 twips below the one before.
inline constexpr std::array<float, 10> kSquadLeadLeft{1500, 2000, 2500, 2500, 2500,
                                                      2000, 1500, 1000, 1000, 1000};
inline constexpr std::array<float, 10> kSquadLeadTop{500,  500,  500,  1000, 1500,
                                                     1500, 1500, 1500, 1000, 500};
inline constexpr Cell squadCell(std::int16_t counter, int googa) {
    const std::size_t row = std::size_t(counter == 0 ? 9 : counter - 1);
    const float left = kSquadLeadLeft[row];
    return {googa % 2 == 0 ? left : 3500 - left, kSquadLeadTop[row] + 1000.0f * float(googa)};
}

// The walls' total move after each wall counter value, in a lap that starts from 0, and
// where the walls kill.
inline constexpr std::array<float, 8> kWallTravel{0, -200, -400, -500, -500, -500, -300, -100};
inline constexpr float kWallStart = 4500;
inline constexpr std::array<float, 3> kKillingLefts{4500, 4300, 4200};
struct KillCell {
    int wall;
    Cell cell;
};
inline constexpr std::array<KillCell, 2> kKillCells{{
    {level3::wall1, {4500, 4000}},
    {level3::wall2, {4500, 5000}},
}};

} // namespace zorvik::fuzz::level3_rules
