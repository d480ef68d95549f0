// The piece setters, in a game that keeps what happened and in one that does not: the same
// board either way, one fact and the window's change bit for each real change, and nothing
// kept for a piece set to what it already was.

#include "levels/level1/level1.h"
#include "play.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <variant>
#include <vector>

namespace zorvik::test {

namespace {
using namespace happened;
using W = WindowId;

constexpr std::uint32_t kLevel1Bit = 1u << index(W::Level1);
constexpr int kPiece = level1::gem1;

struct SetterCase {
    const char* what;
    std::function<void(Game&)> set;
    // What the kept list holds after `set` on a fresh Level 1; empty where nothing changes.
    std::vector<Happening> kept;
};

std::vector<SetterCase> cases(const Piece& before) {
    const Color other =
        before.fill == Color::rgb(1, 2, 3) ? Color::rgb(4, 5, 6) : Color::rgb(1, 2, 3);
    const Place at{before.left, before.top};
    const Place right{before.left + 500, before.top};
    return {
        {"moved",
         [=](Game& g) { g.movePiece(W::Level1, kPiece, right.left, right.top); },
         {PieceMoved{W::Level1, kPiece, at, right}}},
        {"moved where it is",
         [=](Game& g) { g.movePiece(W::Level1, kPiece, at.left, at.top); },
         {}},
        {"moved across only",
         [=](Game& g) { g.movePiece(W::Level1, kPiece, at.left, 0); },
         {PieceMoved{W::Level1, kPiece, at, {at.left, 0}}}},
        {"hidden",
         [](Game& g) { g.setPieceVisible(W::Level1, kPiece, false); },
         {PieceHidden{W::Level1, kPiece}}},
        {"shown while shown", [](Game& g) { g.setPieceVisible(W::Level1, kPiece, true); }, {}},
        {"hidden and shown again",
         [](Game& g) {
             g.setPieceVisible(W::Level1, kPiece, false);
             g.setPieceVisible(W::Level1, kPiece, true);
         },
         {PieceHidden{W::Level1, kPiece}, PieceShown{W::Level1, kPiece}}},
        {"recoloured",
         [=](Game& g) { g.setPieceFill(W::Level1, kPiece, other); },
         {PieceRecoloured{W::Level1, kPiece, before.fill, other}}},
        {"given its own colour",
         [=](Game& g) { g.setPieceFill(W::Level1, kPiece, before.fill); },
         {}},
    };
}
} // namespace

TEST(PieceSetters, KeepOneFactPerRealChangeAndLeaveTheSameBoardWhetherKeptOrNot) {
    Play fresh;
    fresh.openLevel(W::Level1);
    ASSERT_TRUE(fresh.game.piece(W::Level1, kPiece).visible);
    for (const SetterCase& c : cases(fresh.game.piece(W::Level1, kPiece))) {
        SCOPED_TRACE(c.what);
        Play kept;
        kept.openLevel(W::Level1);
        kept.game.keepHappenings(true);
        kept.game.takeChanges();
        Play unkept;
        unkept.openLevel(W::Level1);

        c.set(kept.game);
        c.set(unkept.game);

        std::vector<Happening> list;
        kept.game.takeHappenings(list);
        EXPECT_TRUE(list == c.kept)
            << list.size() << " facts kept, " << c.kept.size() << " expected";
        EXPECT_EQ(kept.game.takeChanges(), c.kept.empty() ? 0u : kLevel1Bit);
        const Piece& a = kept.game.piece(W::Level1, kPiece);
        const Piece& b = unkept.game.piece(W::Level1, kPiece);
        EXPECT_EQ(std::tie(a.left, a.top, a.visible, a.fill),
                  std::tie(b.left, b.top, b.visible, b.fill));
    }
}

} // namespace zorvik::test
