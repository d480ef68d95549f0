#pragma once

// The Level 1 board as the window opens: every piece on its cell.

#include "engine/board_picture.h"
#include "toolkit/cell.h"

#include <array>
#include <string_view>

namespace zorvik::level1::board {

// One character a cell:
//   B  one or more barriers          *  a gem
//   D  the door, hidden at first, standing on Barrier(25)
//   H  the hero                      1  imgGooga, 2  imgGooga2
//   b  a free cell with Barrier(85) drawn 15 twips above it
//   .  a free cell
inline constexpr std::string_view kLegend = "B*DH12b.";
// clang-format off
inline constexpr std::string_view kGrid = R"(
          0 1 2 3 4 5 6 7 8 9 0 1 2
       0  B B B B B B B B B B B B B
       1  B H B B B B B B B B B B B
       2  B * . . . B . . . * 2 B B
       3  B B B B . B . B B B . b B
       4  B . . . . B . B . . . B B
       5  B . B . . . . . B . . B B
       6  B . B . B B * . B . . B B
       7  D . B . . B B . . B . . B
       8  B . B . B B . . . . B . B
       9  B 1 * . . . . B B . . * B
      10  B B B B B B B B B B B B B
)";

// Which Barrier(i) stands on each B and D; '+' marks a cell with more, listed below.
inline constexpr std::string_view kBarrierMap = R"(
             0   1   2   3   4   5   6   7   8   9  10  11  12
       0   74+  64  54  76  75  95  96  97  93  94  99 100 101
       1     0   .  53  55  62  23  22  21  19  18  65  83 103
       2    30   .   .   .   .  17   .   .   .   .   .  84  15
       3    29  60  61  31   .  16   .  14  13  12   .   . 102
       4    28   .   .   .   .  11   .  66   .   .   .  86 105
       5    27   .  59   .   .   .   .   .  20   .   .  87 104
       6    26   .  58   .  67  10   .   .  68   .   .  88  78
       7    25   .  57   .   .   9  63   .   .  69   .   .  89
       8    24   .  56   .   7   8   .   .   .   .  70   .  90
       9     6   .   .   .   .   .   .  71  79   .   .   .  92
      10     5   4   3   2   1  73  72 106  81  82  80  91  77
)";

// Which gem stands on each *: 1 is imgGem, 2 imgGem2, and so on.
inline constexpr std::string_view kGemMap = R"(
             0   1   2   3   4   5   6   7   8   9  10  11  12
       0     .   .   .   .   .   .   .   .   .   .   .   .   .
       1     .   .   .   .   .   .   .   .   .   .   .   .   .
       2     .   1   .   .   .   .   .   .   .   4   .   .   .
       3     .   .   .   .   .   .   .   .   .   .   .   .   .
       4     .   .   .   .   .   .   .   .   .   .   .   .   .
       5     .   .   .   .   .   .   .   .   .   .   .   .   .
       6     .   .   .   .   .   .   5   .   .   .   .   .   .
       7     .   .   .   .   .   .   .   .   .   .   .   .   .
       8     .   .   .   .   .   .   .   .   .   .   .   .   .
       9     .   .   2   .   .   .   .   .   .   .   .   3   .
      10     .   .   .   .   .   .   .   .   .   .   .   .   .
)";
// clang-format on

// Barriers the grid cannot show. The 21 at (990, 495) and Barrier(85) stand off the cells so
// that they can never touch the hero, who only ever stands on a cell.
inline constexpr picture::Placement kBarrierPlacements[] = {
    {98, 98, picture::cell(0, 0)},
    {32, 52, picture::twips(990, 495)},
    {85, 85, picture::twips(5500, 1485)},
};
// Barriers are 495 twips a side but these.
inline constexpr picture::Resize kBarrierSizes[] = {
    {0, 0, {kCell, kCell}}, {17, 17, {kCell, kCell}}, {27, 28, {kCell, kCell}},
    {26, 26, {500, 495}},   {56, 56, {500, 495}},     {24, 25, {495, 500}},
};

inline constexpr auto kCells = picture::readGrid<13, 11>(kGrid, kLegend);

inline constexpr auto kHeroRead = picture::single(kCells, 'H', {495, 495});
inline constexpr auto kDoorRead = picture::single(kCells, 'D', {kCell, kCell});
inline constexpr auto kGoogasRead = picture::numbered<2>(kCells, 1, {kCell, kCell});
inline constexpr auto kGemsRead = picture::indexed<5>(kCells, {kGemMap, "*", 1}, {kCell, kCell});
inline constexpr auto kBarriersRead = picture::indexed<107>(kCells, {kBarrierMap, "BD"}, {495, 495},
                                                            kBarrierPlacements, kBarrierSizes);
static_assert(picture::wellFormed<kHeroRead.error>());
static_assert(picture::wellFormed<kDoorRead.error>());
static_assert(picture::wellFormed<kGoogasRead.error>());
static_assert(picture::wellFormed<kGemsRead.error>());
static_assert(picture::wellFormed<kBarriersRead.error>());

inline constexpr Box kHeroBox = kHeroRead.box;
inline constexpr Box kDoorBox = kDoorRead.box;
// imgGooga, imgGooga2.
inline constexpr std::array<Box, 2> kGoogaBoxes = kGoogasRead.boxes;
// imgGem, imgGem2 to imgGem5.
inline constexpr std::array<Box, 5> kGemBoxes = kGemsRead.boxes;
// Shape1: a gem-coloured strip along the top edge of imgGem2's cell.
inline constexpr Box kSliverBox{kGemBoxes[1].left, kGemBoxes[1].top, kCell, 15};
// Barrier(0) to Barrier(106).
inline constexpr std::array<Box, 107> kBarrierBoxes = kBarriersRead.boxes;

} // namespace zorvik::level1::board
