#pragma once

// The Level 2 board as the window opens: every piece on its cell.

#include "engine/board_picture.h"
#include "toolkit/cell.h"

#include <array>
#include <string_view>

namespace zorvik::level2::board {

// One character a cell:
//   B  one or more barriers          *  a gem
//   D  the door, hidden at first, standing on Barrier(82)
//   H  the hero                      1 to 4  imgGooga, imgGooga2 to imgGooga4
//   .  a free cell
// The window shows the last column and the last row only in part.
inline constexpr std::string_view kLegend = "B*DH1234.";
// clang-format off
inline constexpr std::string_view kGrid = R"(
          0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6
       0  B B B B B B B B B B B B B B B B B
       1  B H B . . . . . B * B . . . . . B
       2  B . B . B B B . . . . . B B B . B
       3  B * . 2 . . B B B . B . B . . 4 B
       4  B . B . B . B . B . B . B . B . B
       5  B . B . B . D . B * B . B . B * B
       6  B . B * B . B . B . . . . 3 B . B
       7  B . B . B . B . B . . B B . B . B
       8  B 1 . . . . . . B B . * B * . . B
       9  B B B B B B B B B B B B B B B B B
)";

// Which Barrier(i) stands on each B and D; '+' marks a cell with more, listed below.
inline constexpr std::string_view kBarrierMap = R"(
             0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16
       0   76+  43  42  41  40  39  38  37  36  35  34  33  24  10  22  45  46
       1     1   .  75   .   .   .   .   .  92   .  98   .   .   .   .   .  47
       2     2   .  74   .  65  62  61   .   .   .   .   .  26  25  44   .  48
       3     3   .   .   .   .   .   0  30  86   .  93   .  27   .   .   .  49
       4     4   .  73   .  67   .  81   .  87   .  94   .  28   .  64   .  50
       5     5   .  72   .  68   .  82   .  88   .  95   .  29   .  59   .  51
       6     6   .  71   .  69   .  83   .  89   .   .   .   .   .  60   .  52
       7     7   .  70   .  66   .  84   .  90   .   .  96  31   .  63   .  53
       8     8   .   .   .   .   .   .   .  91  97   .   .  32   .   .   .  54
       9     9  11  12  13  14  15  16  17  18  19  20  21  23  56  57  58  55
)";

// Which gem stands on each *: 1 is imgGem, 2 imgGem2, and so on.
inline constexpr std::string_view kGemMap = R"(
             0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16
       0     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
       1     .   .   .   .   .   .   .   .   .   3   .   .   .   .   .   .   .
       2     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
       3     .   7   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
       4     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
       5     .   .   .   .   .   .   .   .   .   6   .   .   .   .   .   5   .
       6     .   .   .   1   .   .   .   .   .   .   .   .   .   .   .   .   .
       7     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
       8     .   .   .   .   .   .   .   .   .   .   .   2   .   4   .   .   .
       9     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
)";
// clang-format on

// Six barriers share cell (0, 0); every barrier stands on a cell.
inline constexpr picture::Placement kBarrierPlacements[] = {
    {77, 80, picture::cell(0, 0)},
    {85, 85, picture::cell(0, 0)},
};
// imgGooga2 is the one piece smaller than its cell.
inline constexpr picture::Resize kGoogaSizes[] = {{2, 2, {495, 495}}};

inline constexpr auto kCells = picture::readGrid<17, 10>(kGrid, kLegend);

inline constexpr auto kHeroRead = picture::single(kCells, 'H', {kCell, kCell});
inline constexpr auto kDoorRead = picture::single(kCells, 'D', {kCell, kCell});
inline constexpr auto kGoogasRead = picture::numbered<4>(kCells, 1, {kCell, kCell}, kGoogaSizes);
inline constexpr auto kGemsRead = picture::indexed<7>(kCells, {kGemMap, "*", 1}, {kCell, kCell});
inline constexpr auto kBarriersRead =
    picture::indexed<99>(kCells, {kBarrierMap, "BD"}, {kCell, kCell}, kBarrierPlacements);
static_assert(picture::wellFormed<kHeroRead.error>());
static_assert(picture::wellFormed<kDoorRead.error>());
static_assert(picture::wellFormed<kGoogasRead.error>());
static_assert(picture::wellFormed<kGemsRead.error>());
static_assert(picture::wellFormed<kBarriersRead.error>());

inline constexpr Box kHeroBox = kHeroRead.box;
inline constexpr Box kDoorBox = kDoorRead.box;
// imgGooga, imgGooga2 to imgGooga4.
inline constexpr std::array<Box, 4> kGoogaBoxes = kGoogasRead.boxes;
// imgGem, imgGem2 to imgGem7.
inline constexpr std::array<Box, 7> kGemBoxes = kGemsRead.boxes;
// Barrier(0) to Barrier(98).
inline constexpr std::array<Box, 99> kBarrierBoxes = kBarriersRead.boxes;

} // namespace zorvik::level2::board
