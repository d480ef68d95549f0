#pragma once

// The Level 3 board as the window opens: every piece on its cell.

#include "engine/board_picture.h"
#include "toolkit/cell.h"

#include <array>
#include <string_view>

namespace zorvik::level3::board {

// One character a cell:
//   B  one or more barriers          *  a gem
//   D  the door, hidden at first, standing on Barrier(36) and Barrier(37)
//   H  the hero                      0 to 5  imgGooga(0) to imgGooga(5)
//   W  a sliding wall: wall above, wall2 below
//   .  a free cell
// The window shows the last column and the last row only in part.
inline constexpr std::string_view kLegend = "B*DH012345W.";
// clang-format off
inline constexpr std::string_view kGrid = R"(
          0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5
       0  B B B B B B B B B B B B B B B B
       1  B B 0 . . . * B * . B * B B * B
       2  B B . B B . B H B . B . . . . B
       3  B * . . . 1 . * B . B . B B . B
       4  B B . B B . B B B . B . B B . B
       5  B * 2 . . . * B B . . . B B . B
       6  B B . B B . B B B . B 5 . * . B
       7  B * . . . 3 * B B . . B . B . B
       8  B B . B B . B B B W B * . B . B
       9  B * 4 . . . * B B . . B . . . B
      10  B B . B B . B B B W B B B B B B
      11  D * . . . . . * . . . . * * * B
      12  B B B B B B B B B B B B B B B B
)";

// Which Barrier(i) stands on each B and D; '+' marks a cell with more, listed below.
inline constexpr std::string_view kBarrierMap = R"(
             0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15
       0  109+  31  30  29  28  27  26  25  23  24 22+  21  20  19  18  16
       1    96  50   .   .   .   .   .  75   .   .  90   .  86  85   .  17
       2     6  49   .  80  79   .  74   .  77   .  89   .   .   .   .  15
       3     5   .   .   .   .   .   .   .  70   .  88   .  84  83   .  14
       4     4  48   .  40  81   .  71  76 100   .  87   .  82 108   .  13
       5     3   .   .   .   .   .   .  72 103   .   .   . 107 106   .  12
       6     2  47   .  42  41   .  69  92  73   . 105   .   .   .   .  11
       7     1   .   .   .   .   .   .  68 102   .   . 104   . 115   .  10
       8    39  46   .  44  43   .  67  93  98   .   0   .   . 116   .   9
       9    38   .   .   .   .   .   .  64 101   .   .  97   .   .   .   8
      10   113  45   .  66  65   .  95  94  91   .  99 114 119 118 117   7
      11   36+   .   .   .   .   .   .   .   .   .   .   .   .   .   .  52
      12    35  34  33  32  63  62  61  60  59  58  57  56  54  55  53  51
)";

// Which imgGem(i) stands on each *.
inline constexpr std::string_view kGemMap = R"(
             0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15
       0     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
       1     .   .   .   .   .   .  17   .  10   .   .  12   .   .  11   .
       2     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
       3     .   8   .   .   .   .   .  18   .   .   .   .   .   .   .   .
       4     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
       5     .   7   .   .   .   .   4   .   .   .   .   .   .   .   .   .
       6     .   .   .   .   .   .   .   .   .   .   .   .   .   0   .   .
       7     .   6   .   .   .   .   3   .   .   .   .   .   .   .   .   .
       8     .   .   .   .   .   .   .   .   .   .   .  16   .   .   .   .
       9     .   5   .   .   .   .   2   .   .   .   .   .   .   .   .   .
      10     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
      11     .   1   .   .   .   .   .   9   .   .   .   .  14  15  13   .
      12     .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .
)";
// clang-format on

// Barriers the grid cannot show. Barrier(120) stands 5 twips off cell (1, 1), so it never
// touches the hero; it is also the one barrier the scan and the death flash leave out.
inline constexpr picture::Placement kBarrierPlacements[] = {
    {110, 112, picture::cell(0, 0)},
    {78, 78, picture::cell(10, 0)},
    {37, 37, picture::cell(0, 11)},
    {120, 120, picture::twips(495, 495)},
};
// Barriers are a cell a side but these.
inline constexpr picture::Resize kBarrierSizes[] = {
    {78, 78, {495, 495}},   {80, 80, {495, 495}},   {87, 87, {495, 495}},
    {113, 113, {495, 495}}, {120, 120, {495, 495}},
};
inline constexpr picture::Resize kGoogaSizes[] = {
    {1, 1, {495, 495}}, {3, 3, {495, 495}}, {5, 5, {495, 495}}};
inline constexpr picture::Resize kGemSizes[] = {{9, 10, {495, 495}}};

inline constexpr auto kCells = picture::readGrid<16, 13>(kGrid, kLegend);

inline constexpr auto kHeroRead = picture::single(kCells, 'H', {495, 495});
inline constexpr auto kDoorRead = picture::single(kCells, 'D', {495, 495});
inline constexpr auto kWallsRead = picture::inReadingOrder<2>(kCells, 'W', {495, 495});
inline constexpr auto kGoogasRead = picture::numbered<6>(kCells, 0, {kCell, kCell}, kGoogaSizes);
inline constexpr auto kGemsRead =
    picture::indexed<19>(kCells, {kGemMap, "*"}, {kCell, kCell}, {}, kGemSizes);
inline constexpr auto kBarriersRead = picture::indexed<121>(
    kCells, {kBarrierMap, "BD"}, {kCell, kCell}, kBarrierPlacements, kBarrierSizes);
static_assert(picture::wellFormed<kHeroRead.error>());
static_assert(picture::wellFormed<kDoorRead.error>());
static_assert(picture::wellFormed<kWallsRead.error>());
static_assert(picture::wellFormed<kGoogasRead.error>());
static_assert(picture::wellFormed<kGemsRead.error>());
static_assert(picture::wellFormed<kBarriersRead.error>());

inline constexpr Box kHeroBox = kHeroRead.box;
inline constexpr Box kDoorBox = kDoorRead.box;
// wall, wall2.
inline constexpr std::array<Box, 2> kWallBoxes = kWallsRead.boxes;
// imgGooga(0) to imgGooga(5).
inline constexpr std::array<Box, 6> kGoogaBoxes = kGoogasRead.boxes;
// imgGem(0) to imgGem(18).
inline constexpr std::array<Box, 19> kGemBoxes = kGemsRead.boxes;
// Barrier(0) to Barrier(120).
inline constexpr std::array<Box, 121> kBarrierBoxes = kBarriersRead.boxes;

} // namespace zorvik::level3::board
