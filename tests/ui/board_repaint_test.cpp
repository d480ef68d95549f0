// What a board paints again after the game's facts: each piece a fact names, where it stands
// and, moved, where it stood; nothing for facts of other windows or of no piece; the whole
// board for a new opening or background; and under the calm display, a snapshot held until
// the gap has passed.

#include "app/program.h"
#include "level_route.h"
#include "levels/level1/level1.h"
#include "toolkit/cell.h"
#include "ui/front/board_repaint.h"
#include "ui/widgets/twips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;

// The middle of a piece's box in window pixels. Pieces are placed in twips while a repaint region
// is in pixels, so the sum is cut to whole twips and then converted.
QPoint centre(const Piece& p) {
    return {ui::twipsToPixels(int(p.left + p.width / 2)),
            ui::twipsToPixels(int(p.top + p.height / 2))};
}

// Level 1 opened, with a repaint that follows it. The repaint is optional because it can be built
// only after openLevel has run in the constructor body. It is declared last, so it goes before the
// game and the calm display it was built on.
struct Level1Board {
    explicit Level1Board(bool calmOn)
        : game(startProgram())
        , calm(calmOn) {
        openLevel(game, W::Level1);
        repaint.emplace(game, W::Level1, calm);
    }
    const LiveState& live() const { return game.window(W::Level1).live(); }
    const Piece& piece(int index) const { return live().pieces[std::size_t(index)]; }

    Game game;
    ui::CalmDisplay calm;
    std::optional<ui::BoardRepaint> repaint;
};
} // namespace

// The game itself stays as it is through all the cases: facts are merely handed in, so what is
// repainted must come from the fact and from where its piece stands.
TEST(BoardRepaint, EachFactRepaintsThePiecesItNamesAndNothingElse) {
    Level1Board board(false);
    // This first call has to come before the cases, since it answers with the whole board and
    // leaves no part to look at.
    ASSERT_TRUE(board.repaint->follow(board.live(), {}).whole) << "a window's first paint";

    const Piece& hero = board.piece(level1::hero);
    const Piece& gem = board.piece(level1::gem1);
    const Piece& barrier = board.piece(level1::firstBarrier);
    const Color fill = barrier.fill;
    // Three cells right of the hero and two below, so that his old and new centres are well apart
    // and each can be looked for on its own.
    const happened::Place elsewhere{hero.left + 3 * kCell, hero.top + 2 * kCell};
    Piece heroBefore = hero;
    heroBefore.left = elsewhere.left;
    heroBefore.top = elsewhere.top;
    struct Case {
        std::string name;
        Happening fact;
        std::vector<QPoint> repainted; // each of these pixels, and none of the others below
    };
    const std::vector<QPoint> all{centre(hero), centre(heroBefore), centre(gem), centre(barrier)};
    // Shown and hidden ask for the same pixels, and a recolouring counts even from a fill to the
    // same fill. The Level 2 case uses a piece index that exists on Level 1 too, so the window's
    // id alone rules it out.
    const std::vector<Case> cases{
        {"moved",
         happened::PieceMoved{W::Level1, level1::hero, elsewhere, {hero.left, hero.top}},
         {centre(hero), centre(heroBefore)}},
        {"shown", happened::PieceShown{W::Level1, level1::gem1}, {centre(gem)}},
        {"hidden", happened::PieceHidden{W::Level1, level1::gem1}, {centre(gem)}},
        {"recoloured",
         happened::PieceRecoloured{W::Level1, level1::firstBarrier, fill, fill},
         {centre(barrier)}},
        {"another window's piece", happened::PieceShown{W::Level2, level1::gem1}, {}},
        {"a step, with no piece of its own",
         happened::HeroStepped{W::Level1, elsewhere, {hero.left, hero.top}},
         {}},
        {"a gem taken, whose piece is hidden apart",
         happened::GemTaken{W::Level1, level1::gem1, 4},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Happening> facts{c.fact};
        const ui::BoardRepaint::Repaint r = board.repaint->follow(board.live(), facts);
        EXPECT_FALSE(r.whole);
        for (const QPoint& p : all) {
            // Checked both ways: for "shown" the gem's centre must be in the region and the other
            // three centres must be outside it.
            const bool wanted =
                std::find(c.repainted.begin(), c.repainted.end(), p) != c.repainted.end();
            EXPECT_EQ(r.part.contains(p), wanted) << p.x() << ", " << p.y();
        }
    }

    // No fact tells of the new background: the list is empty, so the repaint has to notice it in
    // the live state.
    board.game.setBackground(W::Level1, Color::rgb(1, 2, 3));
    EXPECT_TRUE(board.repaint->follow(board.live(), {}).whole) << "a new background";
}

TEST(BoardRepaint, TheCalmDisplayHoldsASnapshotUntilTheGapHasPassed) {
    Level1Board board(true);
    board.repaint->follow(board.live(), {});
    const int barrier = level1::firstBarrier;
    const Color first = board.piece(barrier).fill;
    // Recolours the barrier in the game and then reports it, as a real change would arrive. The
    // old fill must be read before the new one is written, or the fact would name one colour
    // twice.
    const auto recolour = [&](Color to) {
        const Color from = board.piece(barrier).fill;
        board.game.piece(W::Level1, barrier).fill = to;
        const std::vector<Happening> facts{happened::PieceRecoloured{W::Level1, barrier, from, to}};
        return board.repaint->follow(board.live(), facts);
    };
    const Color second = Color::rgb(0, 0, 128), third = Color::rgb(128, 0, 0);
    ASSERT_NE(first, second);

    // The gap runs from the first change, made at this time. Were it counted from the second, at
    // start + 1, the snapshot would still be held at start + kGapMs.
    const std::int64_t start = board.game.now();
    EXPECT_FALSE(recolour(second).part.isEmpty()) << "the first change goes on screen";
    EXPECT_FALSE(board.repaint->snapshotHeld());

    board.game.advanceTo(start + 1);
    const ui::BoardRepaint::Repaint held = recolour(third);
    EXPECT_TRUE(!held.whole && held.part.isEmpty()) << "too soon: nothing is painted";
    ASSERT_TRUE(board.repaint->snapshotHeld());
    // While a snapshot is held, pieces() gives the held pieces: the barrier is still `second`
    // here, though the game already has it as `third`.
    EXPECT_EQ((*board.repaint->pieces())[std::size_t(barrier)].fill, second)
        << "what is on screen stays as it was";

    // One millisecond short of the gap, asking for the held snapshot to be replaced changes
    // nothing, and it stays held.
    board.game.advanceTo(start + ui::CalmDisplay::kGapMs - 1);
    EXPECT_FALSE(board.repaint->showHeldSnapshot().whole);
    EXPECT_TRUE(board.repaint->snapshotHeld());

    board.game.advanceTo(start + ui::CalmDisplay::kGapMs);
    EXPECT_TRUE(board.repaint->showHeldSnapshot().whole) << "the game as it stands, whole";
    EXPECT_FALSE(board.repaint->snapshotHeld());
    EXPECT_EQ((*board.repaint->pieces())[std::size_t(barrier)].fill, third);
}

} // namespace zorvik::test
