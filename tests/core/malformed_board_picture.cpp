// Must not compile: the grid has an 'x' in row 2, column 3, which its legend does not have. The
// test that compiles this file passes only if the compiler's message names that row and column.

#include "engine/board_picture.h"

#include <string_view>

namespace {
constexpr std::string_view kGrid = R"(
          0 1 2 3
       0  B B B B
       1  B H . B
       2  B . . x
       3  B B B B
)";
constexpr auto kCells = zorvik::picture::readGrid<4, 4>(kGrid, "BH.");
static_assert(zorvik::picture::wellFormed<kCells.error>());
} // namespace
