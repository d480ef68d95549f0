/*
 * Checks the starting board of Level 3 against hand-written tables, then plays a few steps on it.
 * Pieces are reached in two ways: by index, counted from the start of the Googa, gem and barrier
 * blocks, and by name through named(). ArraysAreIndexedInOrder ties the two together for Googas
 * and gems, which the tests that use bare indices depend on. The last two tests need a running
 * level: one compares the freshly opened board with the design's grid, the other moves the hero to
 * show that Barrier(120) takes no part in the game.
 */
#include "board_text.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zorvik::test {

namespace {
using namespace level3;

constexpr int kColumns = 16;
constexpr int kRows = 13;

// Each cell is 500 by 500, so the hero at (3500, 1000) is the H in column 7, row 2. A digit is a
// Googa's array index and W a sliding wall. The D at column 0, row 11 hides two barriers, which is
// why the grid shows 114 cells with B while the index map fills 115.
constexpr std::string_view kGrid = R"(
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

// The lowest index stands for a cell with several barriers, and the plus sign says that there are
// more. Barrier(120) is absent because it does not sit on a cell position.
constexpr std::string_view kBarrierMap = R"(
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

// The blocks follow one another as named pieces, Googas, gems, barriers, so the tests must run
// from the highest start to the lowest. A Googa's digit comes from its offset: firstGooga + 5
// gives '5'. That works for up to ten Googas; an eleventh would run past '9'.
char symbol(int piece) {
    if (piece >= firstBarrier) return 'B';
    if (piece >= firstGem) return '*';
    if (piece >= firstGooga) return char('0' + piece - firstGooga);
    static const std::map<int, char> marks{{hero, 'H'}, {door, 'D'}, {wall1, 'W'}, {wall2, 'W'}};
    return marks.at(piece);
}

const std::vector<Piece>& designPieces() {
    return level3::design().pieces;
}

// Walks the list from the front and returns the first piece with that name, as a reference into
// the design itself, not a copy.
const Piece& named(std::string_view name) {
    const auto& pieces = designPieces();
    const auto it =
        std::find_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.name == name; });
    // Throwing fails the calling test with the missing name in the message; without it the next
    // line would dereference end().
    if (it == pieces.end()) throw std::runtime_error("no piece " + std::string(name));
    return *it;
}
} // namespace

TEST(Level3Board, GridIsTheDesign) {
    const auto expected = gridRows(kGrid);
    ASSERT_EQ(expected.size(), std::size_t(kRows));
    EXPECT_EQ(drawGrid(designPieces(), kColumns, kRows, symbol), expected);
}

TEST(Level3Board, BarrierIndexMapIsTheDesign) {
    ASSERT_EQ(designPieces().size(), std::size_t(firstBarrier + 121));
    const BarrierLayout layout = barrierLayout(designPieces(), firstBarrier, 121, kColumns, kRows);
    EXPECT_EQ(layout.map, tableTokens(kBarrierMap));
    // Keys are column first, then row, and each list runs upwards. The stacks account for five
    // barriers beyond one per cell and Barrier(120) for one more: 115 + 5 + 1 = 121.
    const std::map<CellPos, std::vector<int>> stacks{
        {{0, 0}, {109, 110, 111, 112}}, {{10, 0}, {22, 78}}, {{0, 11}, {36, 37}}};
    EXPECT_EQ(layout.stacks, stacks);

    // The one barrier off the grid, just off cell (1, 1).
    EXPECT_EQ(layout.offGrid, std::vector<int>{120});
    // Both position and size are 495, so it covers 495 to 990 each way and lies almost wholly
    // within cell (1, 1), where Barrier(50) already stands.
    const Piece& b120 = designPieces()[std::size_t(firstBarrier + 120)];
    EXPECT_EQ(b120.left, 495.0f);
    EXPECT_EQ(b120.top, 495.0f);
    EXPECT_EQ(b120.width, 495);
    EXPECT_EQ(b120.height, 495);
}

TEST(Level3Board, BarrierNamesLooksAndSizes) {
    const std::vector<int> small{78, 80, 87, 113, 120}; // 495 by 495; the rest are 500 by 500
    for (int i = 0; i < 121; ++i) {
        const Piece& b = designPieces()[std::size_t(firstBarrier + i)];
        // A barrier counts as small if its index is in the list above; any other must be exactly
        // 500 on both sides, so a new odd-sized barrier fails until it is listed.
        const int side = std::count(small.begin(), small.end(), i) ? 495 : 500;
        EXPECT_EQ(b.name, "Barrier(" + std::to_string(i) + ")");
        EXPECT_TRUE(looksLike(b, kind::barrier)) << b.name;
        EXPECT_EQ(b.width, side) << b.name;
        EXPECT_EQ(b.height, side) << b.name;
        EXPECT_TRUE(b.visible) << b.name;
    }
}

TEST(Level3Board, NamedPieces) {
    struct Row {
        std::string_view name;
        Look look;
        float left, top;
        int width, height;
        bool shown;
    };
    const Row rows[] = {
        {"imgZor", kind::hero, 3500, 1000, 495, 495, true},
        {"imgDoor", kind::door, 0, 5500, 495, 495, false},
        {"wall", kind::slidingWall, 4500, 4000, 495, 495, true},
        {"wall2", kind::slidingWall, 4500, 5000, 495, 495, true},
        {"imgGooga(0)", kind::googa, 1000, 500, 500, 500, true},
        {"imgGooga(1)", kind::googa, 2500, 1500, 495, 495, true},
        {"imgGooga(2)", kind::googa, 1000, 2500, 500, 500, true},
        {"imgGooga(3)", kind::googa, 2500, 3500, 495, 495, true},
        {"imgGooga(4)", kind::googa, 1000, 4500, 500, 500, true},
        {"imgGooga(5)", kind::googa, 5500, 3000, 495, 495, true},
        {"imgGem(0)", kind::gem, 6500, 3000, 500, 500, true},
        {"imgGem(1)", kind::gem, 500, 5500, 500, 500, true},
        {"imgGem(2)", kind::gem, 3000, 4500, 500, 500, true},
        {"imgGem(3)", kind::gem, 3000, 3500, 500, 500, true},
        {"imgGem(4)", kind::gem, 3000, 2500, 500, 500, true},
        {"imgGem(5)", kind::gem, 500, 4500, 500, 500, true},
        {"imgGem(6)", kind::gem, 500, 3500, 500, 500, true},
        {"imgGem(7)", kind::gem, 500, 2500, 500, 500, true},
        {"imgGem(8)", kind::gem, 500, 1500, 500, 500, true},
        {"imgGem(9)", kind::gem, 3500, 5500, 495, 495, true},
        {"imgGem(10)", kind::gem, 4000, 500, 495, 495, true},
        {"imgGem(11)", kind::gem, 7000, 500, 500, 500, true},
        {"imgGem(12)", kind::gem, 5500, 500, 500, 500, true},
        {"imgGem(13)", kind::gem, 7000, 5500, 500, 500, true},
        {"imgGem(14)", kind::gem, 6000, 5500, 500, 500, true},
        {"imgGem(15)", kind::gem, 6500, 5500, 500, 500, true},
        {"imgGem(16)", kind::gem, 5500, 4000, 500, 500, true},
        {"imgGem(17)", kind::gem, 3000, 500, 500, 500, true},
        {"imgGem(18)", kind::gem, 3500, 1500, 500, 500, true},
    };
    // The 29 rows and 121 barriers make 150 pieces. The sum fails if a piece is added to the
    // design without a row here.
    EXPECT_EQ(std::size(rows) + 121, designPieces().size()); // nothing else on the board
    for (const Row& r : rows) {
        const Piece& p = named(r.name);
        EXPECT_TRUE(looksLike(p, r.look)) << r.name;
        EXPECT_EQ(p.left, r.left) << r.name;
        EXPECT_EQ(p.top, r.top) << r.name;
        EXPECT_EQ(p.width, r.width) << r.name;
        EXPECT_EQ(p.height, r.height) << r.name;
        EXPECT_EQ(p.visible, r.shown) << r.name;
    }
}

// The name's number must equal the offset within the block. Other tests count on it when they
// write firstGem + 18 for imgGem(18).
TEST(Level3Board, ArraysAreIndexedInOrder) {
    for (int i = 0; i < kGoogas; ++i)
        EXPECT_EQ(designPieces()[std::size_t(firstGooga + i)].name,
                  "imgGooga(" + std::to_string(i) + ")");
    for (int i = 0; i < kGems; ++i)
        EXPECT_EQ(designPieces()[std::size_t(firstGem + i)].name,
                  "imgGem(" + std::to_string(i) + ")");
}

// Most barriers lie behind the gems and Googas, but not all: Barrier(120) is drawn in front of the
// hero, and imgGem(0) and imgGooga(0) come behind every barrier except Barrier(75).
TEST(Level3Board, DrawingOrderFrontToBack) {
    const auto expected =
        expandNames("imgGem(10) imgGem(9) wall2 wall imgGooga(5) Barrier(120) imgZor "
                    "imgGooga(4..1) imgGem(18..11) imgGem(8..1) imgDoor "
                    "Barrier(119..76) Barrier(74..0) imgGem(0) imgGooga(0) Barrier(75)");
    ASSERT_EQ(expected.size(), designPieces().size()); // every piece drawn exactly once
    EXPECT_EQ(drawingOrderNames(level3::design()), expected);
}

TEST(Level3Board, WindowAndTimersAsCreated) {
    const WindowDesign& d = level3::design();
    EXPECT_EQ(d.id, WindowId::Level3);
    EXPECT_EQ(d.caption, "Level 3");
    // The client area falls just short of the full cells: 16 columns make 8000 and 13 rows 6500,
    // so 5 is cut off on the right and 20 at the bottom.
    EXPECT_EQ(d.clientWidth, 7995);
    EXPECT_EQ(d.clientHeight, 6480);
    EXPECT_EQ(d.background, Color{0x0000FF00});
    EXPECT_TRUE(d.closeBox);
    EXPECT_FALSE(d.icon);

    // Three timers run from the start at the same interval, so their ticks fall due together. The
    // death timer waits disabled until a hazard arms it.
    expectTimersAsCreated(WindowId::Level3, {{"walltmr", 250, true},
                                             {"googatmr2", 250, true},
                                             {"googatmr", 250, true},
                                             {"dietmr", 100, false}});
}

TEST(Level3Board, AFreshOpenShowsTheGridWithTheDoorHidden) {
    Play play;
    play.openLevel(WindowId::Level3);
    const std::vector<Piece>& live = play.window(WindowId::Level3).live().pieces;
    // The door must appear as D here even though the next line expects it hidden, since the grid
    // takes no account of visibility.
    EXPECT_EQ(drawGrid(live, kColumns, kRows, symbol), gridRows(kGrid));
    for (const Piece& p : live) EXPECT_EQ(p.visible, p.name != "imgDoor") << p.name;
}

// Barrier(120) is outside the scan range: a step onto its position arms nothing, and the death
// flash leaves its colour alone while every scanned barrier leaves the design blue (which is
// not in the palette).
TEST(Level3Board, Barrier120IsNeverScannedNorRecoloured) {
    Play play;
    play.openLevel(WindowId::Level3);
    // A reference to the live piece, so the writes below move the hero without a key press, and
    // the checks see where each key took it.
    Piece& hero = play.game.piece(WindowId::Level3, level3::hero);
    // A key press moves the hero by 500, so starting at -5 makes one step right end at 495,
    // exactly on Barrier(120). From a normal cell position the hero could never land there.
    hero.left = -5;
    hero.top = 495;
    play.type(WindowId::Level3, "6");
    // Without this check the next one would prove nothing: a hero that had not moved would leave
    // the death timer unarmed as well.
    ASSERT_EQ(hero.left, 495.0f);
    EXPECT_FALSE(play.deathArmed(WindowId::Level3, deathTimer));

    play.type(WindowId::Level3, "8"); // (495, -5): nothing there either
    hero.left = 3500;                 // back to the start, then onto Barrier(74) on its left
    hero.top = 1000;
    // One step left from (3500, 1000) is (3000, 1000), column 6, row 2, where the index map has
    // 74. This shows that a scanned barrier does arm the timer, in contrast to the step above.
    play.type(WindowId::Level3, "4");
    ASSERT_TRUE(play.deathArmed(WindowId::Level3, deathTimer));
    // The death timer runs for 100 ms and the level's other timers for 250 ms, so the death tick
    // is the only one to have run when the colours are read.
    play.advance(100);
    ASSERT_FALSE(play.window(WindowId::Level3).live().enabled); // the death tick has run
    for (int i = 0; i < 121; ++i) {
        const Piece& b = play.piece(WindowId::Level3, firstBarrier + i);
        if (i == 120)
            EXPECT_EQ(b.fill, kind::barrier.fill);
        else
            EXPECT_NE(b.fill, kind::barrier.fill) << b.name;
    }
}

} // namespace zorvik::test
