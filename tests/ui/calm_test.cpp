// The calm display: while a level is dead its barriers change colour ten times a second; with
// the calm display the screen shows at most three colour changes a second, each painted from
// the game's state at that moment, and the game runs exactly as without it.

#include "desk.h"
#include "engine/death_marker.h"
#include "engine/palette.h"
#include "levels/level1/level1.h"
#include "toolkit/cell.h"
#include "ui/front/calm_display.h"

#include <QImage>

#include <algorithm>
#include <deque>
#include <optional>

namespace zorvik::test {

namespace {
using W = WindowId;

constexpr std::int64_t kLookEveryMs = 1;
constexpr std::int64_t kWatchMs = 3000;

// A barrier of Level 1's top row that nothing else covers: its centre shows its own fill colour.
constexpr int kLoneBarrier = level1::firstBarrier + 73;
// The board's top row of cells holds only barriers: no Googa walks there, so every change of
// what it shows is a colour change.
constexpr int kTopRowPixels = kCell / 15;
} // namespace

class Calm : public Desk {
protected:
    // Level 1 on easy, a step into the wall above the hero, and its first death tick.
    void dieOnLevel1(bool calm) {
        start(startProgram(), calm);
        openLevel("cmdLevel1");
        typeDigit('8');
        advanceBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
    }

    QImage topRow() const {
        ui::GameWindow& level = window(W::Level1);
        return level.grab(QRect(0, 0, level.width(), kTopRowPixels)).toImage();
    }

    // Watches the dead board on the manual clock; returns the moments its top row changed.
    std::vector<std::int64_t> topRowChanges() {
        std::vector<std::int64_t> changes;
        QImage last = topRow();
        for (std::int64_t t = 0; t < kWatchMs; t += kLookEveryMs) {
            advanceBy(kLookEveryMs);
            QImage now = topRow();
            if (now == last) continue;
            changes.push_back(time.now());
            const Piece& barrier = piece(W::Level1, kLoneBarrier);
            EXPECT_EQ(pixelAtCentre(W::Level1, barrier), rgb(barrier.fill))
                << "the top row at " << time.now() << " ms is the game's state of that moment";
            last = std::move(now);
        }
        return changes;
    }

    // The most changes seen in any one second.
    static std::size_t mostInASecond(const std::vector<std::int64_t>& changes) {
        std::size_t most = 0;
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            const auto end = std::lower_bound(it, changes.end(), *it + 1000);
            most = std::max(most, std::size_t(end - it));
        }
        return most;
    }
};

TEST_F(Calm, TheDeadBoardChangesTenTimesASecondWithoutTheCalmDisplay) {
    dieOnLevel1(false);
    const auto changes = topRowChanges();
    EXPECT_GE(mostInASecond(changes), 9u);
    EXPECT_GE(changes.size(), std::size_t(kWatchMs / 100 - 1));
}

TEST_F(Calm, TheCalmDisplayShowsAtMostThreeChangesASecondAndKeepsChanging) {
    dieOnLevel1(true);
    const auto changes = topRowChanges();
    EXPECT_LE(mostInASecond(changes), 3u);
    EXPECT_EQ(mostInASecond(changes), 3u) << "the held snapshots give way as soon as they may";
    // The board keeps changing colour, so each held snapshot gives way the moment the gap
    // has passed, not at some later death tick.
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_EQ(changes[i] - changes[i - 1], ui::CalmDisplay::kGapMs) << "change " << i;
}

// The calm display only changes what is painted: the game, its random colours and its timers
// end up where they would without it.
TEST_F(Calm, TheGameRunsTheSameWithAndWithoutTheCalmDisplay) {
    std::vector<Game> runs;
    std::vector<std::int64_t> startedAt;
    for (bool calm : {false, true}) {
        startedAt.push_back(time.now()); // one clock for both runs
        dieOnLevel1(calm);
        advanceBy(2345);
        click(W::GameOver, "cmdRetry");
        typeDigit('6');
        advanceBy(777);
        runs.push_back(game());
    }
    EXPECT_EQ(runs[0].now() - startedAt[0], runs[1].now() - startedAt[1]);
    ASSERT_TRUE(runs[0].nextDue() && runs[1].nextDue());
    EXPECT_EQ(*runs[0].nextDue() - startedAt[0], *runs[1].nextDue() - startedAt[1]);
    for (W id : {W::Level1}) {
        const Window& a = runs[0].window(id);
        const Window& b = runs[1].window(id);
        for (int v : {level1::googa2Counter, level1::googa1Counter})
            EXPECT_EQ(a.variable(v), b.variable(v));
    }
    for (W id : {W::Level1, W::GameOver}) {
        SCOPED_TRACE(int(id));
        ASSERT_EQ(runs[0].window(id).isOpen(), runs[1].window(id).isOpen());
        if (!runs[0].window(id).isOpen()) continue;
        EXPECT_EQ(runs[0].window(id).live().pieces, runs[1].window(id).live().pieces);
        EXPECT_EQ(runs[0].window(id).live().background, runs[1].window(id).live().background);
    }
}

// Steps, gems and Googas change no colour: they are never held back, dead or alive.
TEST_F(Calm, MovesAreShownAtOnce) {
    start(startProgram(), true);
    openLevel("cmdLevel1");
    typeDigit('2'); // onto the gem
    EXPECT_EQ(pixelAtCentre(W::Level1, piece(W::Level1, level1::hero)), QColor(255, 255, 0));
    typeDigit('8'); // back, and into the wall: dying from the next tick
    advanceBy(100);
    const Piece& googa = piece(W::Level1, level1::googa1);
    const Piece before = googa;
    for (int i = 0; i < 1000 && googa == before; ++i) advanceBy(kLookEveryMs);
    ASSERT_NE(googa, before) << "the Googa walks on behind the game-over window";
    EXPECT_EQ(pixelAtCentre(W::Level1, googa), QColor(64, 64, 64)) << "drawn where it stands";
}

// A level opened again shows its design at once, even right after a flash.
TEST_F(Calm, RetryShowsTheFreshBoardOnceTheGateOpens) {
    dieOnLevel1(true);
    click(W::GameOver, "cmdRetry");
    advanceBy(ui::CalmDisplay::kGapMs);
    const Piece& barrier = piece(W::Level1, kLoneBarrier);
    EXPECT_EQ(pixelAtCentre(W::Level1, barrier), rgb(barrier.fill));
    EXPECT_EQ(pixelAtCentre(W::Level1, piece(W::Level1, level1::hero)), QColor(255, 255, 0));
}

// Colour changes at the same game instant, in several windows, are one change: a death whose
// first tick recolours the level's barriers and turns the game-over window's background to the
// level's marker shows both at once. Here the game-over window comes back after an earlier death
// on another level, so its new background is a colour change of its own.
TEST_F(Calm, ChangesInSeveralWindowsAtOneInstantGoOnScreenTogether) {
    dieOnLevel1(true);
    click(W::GameOver, "cmdExit");
    advanceBy(1000);
    openLevel("cmdLevel2");
    typeDigit('4'); // into the wall left of the hero: dying from the next tick
    ui::GameWindow& level = window(W::Level2);
    const QColor marker = rgb(kPalette[std::size_t(deathMarkerOf(W::Level2))]);
    const QImage alive = level.grab().toImage();
    std::optional<std::int64_t> boardChanged, markerShown;
    for (std::int64_t t = 0; t < 1000 && !(boardChanged && markerShown); t += kLookEveryMs) {
        advanceBy(kLookEveryMs);
        if (!boardChanged && level.grab().toImage() != alive) boardChanged = time.now();
        if (!markerShown && onScreen(W::GameOver) && pixel(W::GameOver, 150, 150) == marker)
            markerShown = time.now();
    }
    ASSERT_TRUE(boardChanged) << "the dead board never changed";
    ASSERT_TRUE(markerShown) << "the game-over window never showed Level 2's marker";
    EXPECT_EQ(*markerShown, *boardChanged);
}

} // namespace zorvik::test
