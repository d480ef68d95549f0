// What the core reports of each event: one table per kind of fact, on the virtual clock, in
// both timer orders where the order decides what happens.

#include "app/program.h"
#include "engine/pieces.h"
#include "level_facts.h"
#include "levels/level1/level1.h"
#include "levels/level1/tracks.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace zorvik {
// Readable failure messages: the kind of fact and its window.
inline void PrintTo(const Happening& h, std::ostream* os) {
    static constexpr const char* kKinds[] = {"HeroStepped",     "HeroBlocked",   "GemTaken",
                                             "DoorShown",       "HeroDied",      "LevelFinished",
                                             "PieceMoved",      "PieceShown",    "PieceHidden",
                                             "PieceRecoloured", "WindowChanged", "MoverMoved"};
    static_assert(std::size(kKinds) == std::variant_size_v<Happening>);
    *os << kKinds[h.index()] << " in " << windowName(windowOf(h));
    if (const auto* w = std::get_if<happened::WindowChanged>(&h)) *os << " #" << int(w->change);
    if (const auto* m = std::get_if<happened::PieceMoved>(&h))
        *os << " piece " << m->piece << " to (" << m->to.left << ", " << m->to.top << ")";
}
} // namespace zorvik

namespace zorvik::test {

namespace {
using namespace happened;
using W = WindowId;

// A run that keeps what happened.
struct Watched : Play {
    explicit Watched(TimerOrder order = TimerOrder::Forward)
        : Play(order) {
        game.keepHappenings(true);
    }
    // What happened since the last call.
    std::vector<Happening> take() {
        std::vector<Happening> out;
        game.takeHappenings(out);
        return out;
    }
    // The level open, and nothing of the way there kept.
    void open(W level) {
        openLevel(level);
        take();
    }
};

template <class Fact> std::vector<Fact> only(const std::vector<Happening>& all) {
    std::vector<Fact> out;
    for (const Happening& h : all)
        if (const Fact* f = std::get_if<Fact>(&h)) out.push_back(*f);
    return out;
}

// The facts of the rules alone, without the pieces, movers and windows they changed.
std::vector<Happening> ruleFacts(const std::vector<Happening>& all) {
    std::vector<Happening> out;
    for (const Happening& h : all)
        if (!std::holds_alternative<PieceMoved>(h) && !std::holds_alternative<PieceShown>(h) &&
            !std::holds_alternative<PieceHidden>(h) &&
            !std::holds_alternative<PieceRecoloured>(h) &&
            !std::holds_alternative<WindowChanged>(h) && !std::holds_alternative<MoverMoved>(h))
            out.push_back(h);
    return out;
}

template <class Fact> std::ptrdiff_t firstAt(const std::vector<Happening>& all) {
    return std::find_if(all.begin(), all.end(),
                        [](const Happening& h) { return std::holds_alternative<Fact>(h); }) -
           all.begin();
}

std::string orderName(TimerOrder order) {
    return order == TimerOrder::Forward ? "forward" : "reverse";
}

// Level 1's hero starts on (500, 500).
constexpr Place kLevel1Start{500, 500};
} // namespace

TEST(Happenings, NothingIsKeptUnlessAskedFor) {
    Play play;
    play.openLevel(W::Level1);
    play.type(W::Level1, "2");
    std::vector<Happening> out;
    play.game.takeHappenings(out);
    EXPECT_TRUE(out.empty());

    Watched watched;
    watched.openLevel(W::Level1);
    watched.game.keepHappenings(false);
    watched.type(W::Level1, "2");
    EXPECT_TRUE(watched.take().empty()) << "switched off, and what was kept is dropped";
}

TEST(Happenings, EachStepKeyMovesTheHeroAndAnyOtherKeyIsBlocked) {
    struct Row {
        char key;
        std::optional<Place> to;
    };
    const Row rows[] = {
        {'4', Place{0, 500}},    {'6', Place{1000, 500}}, {'8', Place{500, 0}},
        {'2', Place{500, 1000}}, {'5', std::nullopt},     {'\r', std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("key ") + std::to_string(int(r.key)));
        Watched play;
        play.open(W::Level1);
        play.type(W::Level1, std::string(1, r.key));
        const std::vector<Happening> all = play.take();
        if (r.to) {
            EXPECT_EQ(only<HeroStepped>(all),
                      (std::vector<HeroStepped>{{W::Level1, kLevel1Start, *r.to}}));
            EXPECT_EQ(only<PieceMoved>(all),
                      (std::vector<PieceMoved>{{W::Level1, level1::hero, kLevel1Start, *r.to}}));
            EXPECT_LT(firstAt<PieceMoved>(all), firstAt<HeroStepped>(all)) << "moved, then told";
            EXPECT_TRUE(only<HeroBlocked>(all).empty());
        } else {
            EXPECT_EQ(only<HeroBlocked>(all),
                      (std::vector<HeroBlocked>{{W::Level1, char16_t(r.key)}}));
            EXPECT_TRUE(only<PieceMoved>(all).empty());
        }
    }
}

// A gem is taken once, on the key on Levels 1 and 2 and on the level tick on Level 3, and says
// how many are left.
TEST(Happenings, AGemTakenSaysHowManyAreLeft) {
    struct Row {
        const char* what;
        W level;
        std::function<void(Watched&)> play;
        std::vector<GemTaken> taken;
    };
    const Row rows[] = {
        {"Level 1, the gem below the start",
         W::Level1,
         [](Watched& p) { p.type(W::Level1, "2"); },
         {{W::Level1, level1::gem1, 4}}},
        {"Level 1, off the gem and back: taken once",
         W::Level1,
         [](Watched& p) { p.type(W::Level1, "282"); },
         {{W::Level1, level1::gem1, 4}}},
        {"Level 1, a gem already taken by the set-up",
         W::Level1,
         [](Watched& p) {
             p.game.piece(W::Level1, level1::gem5).visible = false;
             p.type(W::Level1, "2");
         },
         {{W::Level1, level1::gem1, 3}}},
        {"Level 3, on a gem at the level tick",
         W::Level3,
         [](Watched& p) {
             const Piece& gem = p.piece(W::Level3, level3::firstGem + 7);
             p.place(W::Level3, level3::hero, gem.left, gem.top);
             p.advance(250);
             p.advance(1000);
         },
         {{W::Level3, level3::firstGem + 7, 18}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Watched play;
        play.open(r.level);
        r.play(play);
        const std::vector<Happening> all = play.take();
        EXPECT_EQ(only<GemTaken>(all), r.taken);
        for (const GemTaken& t : r.taken)
            EXPECT_NE(std::find(all.begin(), all.end(), Happening(PieceHidden{t.window, t.gem})),
                      all.end());
    }
}

// The door is told once, at the tick that shows it, however long the level runs on.
TEST(Happenings, TheDoorIsShownOnce) {
    struct Row {
        W level;
        std::vector<int> hidden; // the gems taken by the set-up
        int door;
    };
    const Row rows[] = {
        {W::Level1, level1Facts().gems, level1::door},
        {W::Level2, level2Facts().gems, level2::door},
        // On Level 3 any one gem taken shows the door.
        {W::Level3, {level3::firstGem + 3}, level3::door},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(windowName(r.level));
        Watched play;
        play.open(r.level);
        for (int g : r.hidden) play.game.piece(r.level, g).visible = false;
        play.advance(250);
        EXPECT_EQ(only<DoorShown>(play.take()), (std::vector<DoorShown>{{r.level, r.door}}));
        EXPECT_TRUE(play.piece(r.level, r.door).visible);
        play.advance(3000);
        EXPECT_TRUE(only<DoorShown>(play.take()).empty());
    }
}

// The death tick that hides the hero tells what armed the timer first; the flash that goes on
// behind the game-over window tells no second death.
TEST(Happenings, ADeathTellsItsCause) {
    struct Move {
        std::string keys;
        std::int64_t thenMs;
    };
    struct Row {
        const char* what;
        W level;
        TimerOrder order;
        std::function<void(Play&)> setUp;
        std::vector<Move> moves; // the death timer is armed by the end of these
        std::optional<DeathCause> cause;
    };
    const auto placeHero = [](W level, int hero, float left, float top) {
        return [=](Play& p) { p.place(level, hero, left, top); };
    };
    const auto wallsAt = [](float left) {
        return [=](Play& p) {
            p.game.setTimerEnabled(W::Level3, level3::wallTimer, false);
            p.game.piece(W::Level3, level3::wall1).left = left;
            p.place(W::Level3, level3::hero, 4500, 4000);
        };
    };
    const Row rows[] = {
        {"a wall above the start",
         W::Level1,
         TimerOrder::Forward,
         [](Play&) {},
         {{"8", 0}},
         DeathCause{DeathBy::Barrier, level1::firstBarrier + 64}},
        // Two barriers stand on the top-left cell: the scan finds Barrier(74) first.
        {"two walls on one cell",
         W::Level1,
         TimerOrder::Forward,
         placeHero(W::Level1, level1::hero, 500, 0),
         {{"4", 0}},
         DeathCause{DeathBy::Barrier, level1::firstBarrier + 74}},
        // The hero waits on imgGooga's start: Googa2Tmr runs first and finds it still there.
        {"a Googa, forward",
         W::Level1,
         TimerOrder::Forward,
         placeHero(W::Level1, level1::hero, 1000, 4500),
         {{"4", 250}},
         DeathCause{DeathBy::Googa, level1::googa1}},
        // ... and under the reverse order GoogaTmr moves it on first: no death.
        {"a Googa, reverse",
         W::Level1,
         TimerOrder::Reverse,
         placeHero(W::Level1, level1::hero, 1000, 4500),
         {{"4", 250}},
         std::nullopt},
        // Caught, then a step into a wall before the death tick: the Googa is still the cause.
        {"a Googa, then a wall",
         W::Level1,
         TimerOrder::Forward,
         placeHero(W::Level1, level1::hero, 1000, 4500),
         {{"4", 250}, {"4", 0}},
         DeathCause{DeathBy::Googa, level1::googa1}},
        {"the sliding wall",
         W::Level3,
         TimerOrder::Forward,
         wallsAt(4500),
         {{"", 250}},
         DeathCause{DeathBy::SlidingWall, level3::wall1}},
        {"beside the sliding wall",
         W::Level3,
         TimerOrder::Forward,
         wallsAt(4400),
         {{"", 250}},
         std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const LevelFacts& l = factsOf(r.level);
        Watched play(r.order);
        play.open(r.level);
        r.setUp(play);
        std::vector<Happening> all;
        for (const Move& m : r.moves) {
            play.type(r.level, m.keys);
            play.advance(m.thenMs);
            const std::vector<Happening> some = play.take();
            all.insert(all.end(), some.begin(), some.end());
        }
        EXPECT_TRUE(only<HeroDied>(all).empty()) << "not before the death tick";
        ASSERT_EQ(play.deathArmed(r.level, l.deathTimer), r.cause.has_value());
        play.advance(99);
        EXPECT_TRUE(only<HeroDied>(play.take()).empty()) << "not before the death tick";
        play.advance(1);
        const std::vector<Happening> death = play.take();
        const std::vector<HeroDied> died = only<HeroDied>(death);
        if (r.cause) {
            EXPECT_EQ(died, (std::vector<HeroDied>{{r.level, *r.cause}}));
            EXPECT_EQ(only<PieceHidden>(death).front(), (PieceHidden{r.level, l.hero}));
        } else {
            EXPECT_TRUE(died.empty());
        }
        play.advance(2000);
        EXPECT_TRUE(only<HeroDied>(play.take()).empty()) << "the flash tells no second death";
    }
}

// Level 1 with every gem gone and the hero stepping onto the door, which stands on Barrier(25).
// Stepping at once, the death tick (100 ms) comes before the exit (250 ms); stepping at 450 ms
// the exit at 500 ms comes first and there is no death. The timer whose tick leaves decides the
// order of the window steps: Googa2Tmr closes the level first, GoogaTmr opens Level 2 first.
TEST(Happenings, TheDoorStepEndsInTheOrderTheTimersRun) {
    const DeathCause door{DeathBy::Barrier, level1::firstBarrier + 25};
    const WindowChanged closed1{W::Level1, WindowChange::Closed};
    const WindowChanged opened2{W::Level2, WindowChange::Opened};
    const WindowChanged shown2{W::Level2, WindowChange::Shown};
    const WindowChanged gameOverClosed{W::GameOver, WindowChange::Closed};
    struct Row {
        TimerOrder order;
        bool deathFirst;
        std::vector<Happening> facts;
        std::vector<WindowChanged> exit; // after LevelFinished
    };
    const Row rows[] = {
        {TimerOrder::Forward,
         true,
         {HeroStepped{W::Level1, {500, 3500}, {0, 3500}}, HeroDied{W::Level1, door},
          DoorShown{W::Level1, level1::door}, LevelFinished{W::Level1}},
         {closed1, opened2, shown2, gameOverClosed}},
        {TimerOrder::Reverse,
         true,
         {HeroStepped{W::Level1, {500, 3500}, {0, 3500}}, HeroDied{W::Level1, door},
          DoorShown{W::Level1, level1::door}, LevelFinished{W::Level1}},
         {opened2, shown2, closed1, gameOverClosed}},
        {TimerOrder::Forward,
         false,
         {DoorShown{W::Level1, level1::door}, HeroStepped{W::Level1, {500, 3500}, {0, 3500}},
          LevelFinished{W::Level1}},
         {closed1, opened2, shown2}},
        {TimerOrder::Reverse,
         false,
         {DoorShown{W::Level1, level1::door}, HeroStepped{W::Level1, {500, 3500}, {0, 3500}},
          LevelFinished{W::Level1}},
         {closed1, opened2, shown2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(orderName(r.order) + (r.deathFirst ? ", death first" : ", exit first"));
        Watched play(r.order);
        play.open(W::Level1);
        for (int g : level1Facts().gems) play.game.piece(W::Level1, g).visible = false;
        if (!r.deathFirst) play.advance(450);
        play.place(W::Level1, level1::hero, 500, 3500);
        play.type(W::Level1, "4");
        play.advance(r.deathFirst ? 250 : 50);
        play.advance(1000);
        const std::vector<Happening> all = play.take();
        EXPECT_EQ(ruleFacts(all), r.facts);
        const auto finished =
            std::find(all.begin(), all.end(), Happening(LevelFinished{W::Level1}));
        ASSERT_NE(finished, all.end());
        EXPECT_EQ(only<WindowChanged>(std::vector<Happening>(finished, all.end())), r.exit);
    }
}

// Each mover's move, from where it stood to where it stands, in the order the timers run.
TEST(Happenings, MoversAreReportedFromAndTo) {
    const Place googa1Start{500, 4500}, googa2Start{5000, 1000};
    const auto waypoint = [](const Waypoint& w) { return Place{w.left, float(w.top)}; };
    const PieceMoved googa1{W::Level1, level1::googa1, googa1Start,
                            waypoint(level1::kGooga1Track[0])};
    const PieceMoved googa2{W::Level1, level1::googa2, googa2Start,
                            waypoint(level1::kGooga2Track[0])};
    struct Row {
        const char* what;
        W level;
        TimerOrder order;
        std::vector<int> pieces; // the movers looked at
        std::vector<PieceMoved> moved;
    };
    const Row rows[] = {
        {"Level 1 forward: Googa2Tmr first",
         W::Level1,
         TimerOrder::Forward,
         {level1::googa1, level1::googa2},
         {googa2, googa1}},
        {"Level 1 reverse: GoogaTmr first",
         W::Level1,
         TimerOrder::Reverse,
         {level1::googa1, level1::googa2},
         {googa1, googa2}},
        {"Level 3's sliding walls, out by 200",
         W::Level3,
         TimerOrder::Forward,
         {level3::wall1, level3::wall2},
         {{W::Level3, level3::wall1, {4500, 4000}, {4300, 4000}},
          {W::Level3, level3::wall2, {4500, 5000}, {4300, 5000}}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Watched play(r.order);
        play.open(r.level);
        play.advance(250);
        std::vector<PieceMoved> moved;
        for (const PieceMoved& m : only<PieceMoved>(play.take()))
            if (std::count(r.pieces.begin(), r.pieces.end(), m.piece)) moved.push_back(m);
        EXPECT_EQ(moved, r.moved);
    }
}

// Every piece that moves by itself is reported as a mover, named by kind and by its place among
// its kind, right after its piece's move, as the forecast names it; the hero's steps are not a
// mover's.
TEST(Happenings, EachMoverIsNamedByKindAndOrdinal) {
    using K = MoverKind;
    using Named = std::tuple<int, K, int>; // piece, kind, ordinal
    struct Row {
        W level;
        int hero;
        std::set<Named> movers;
    };
    const auto squad = [](int i) { return Named{level3::firstGooga + i, K::Googa, i + 1}; };
    const Row rows[] = {
        {W::Level1, level1::hero, {{level1::googa1, K::Googa, 1}, {level1::googa2, K::Googa, 2}}},
        {W::Level2,
         level2::hero,
         {{level2::googa1, K::Googa, 1},
          {level2::googa2, K::Googa, 2},
          {level2::googa3, K::Googa, 3},
          {level2::googa4, K::Googa, 4}}},
        {W::Level3,
         level3::hero,
         {squad(0),
          squad(1),
          squad(2),
          squad(3),
          squad(4),
          {level3::kLoopWalker, K::Walker, 1},
          {level3::wall1, K::Wall, 1},
          {level3::wall2, K::Wall, 2}}},
    };
    for (const Row& r : rows)
        for (TimerOrder order : {TimerOrder::Forward, TimerOrder::Reverse}) {
            SCOPED_TRACE(std::string(windowName(r.level)) + ", " + orderName(order));
            Watched play(order);
            play.open(r.level);
            play.type(r.level, "6");
            std::set<Named> seen;
            for (int tick = 0; tick < 60; ++tick) {
                play.advance(100);
                const std::vector<Happening> all = play.take();
                for (std::size_t i = 0; i < all.size(); ++i) {
                    const auto* piece = std::get_if<PieceMoved>(&all[i]);
                    const auto* mover =
                        i + 1 < all.size() ? std::get_if<MoverMoved>(&all[i + 1]) : nullptr;
                    if (const auto* m = std::get_if<MoverMoved>(&all[i])) {
                        seen.insert({m->piece, m->kind, m->ordinal});
                        EXPECT_NE(m->from, m->to);
                    }
                    if (!piece || piece->piece == r.hero) {
                        EXPECT_FALSE(mover) << "a mover's report follows its piece's move";
                        continue;
                    }
                    ASSERT_TRUE(mover) << "piece " << piece->piece;
                    EXPECT_EQ((PieceMoved{mover->window, mover->piece, mover->from, mover->to}),
                              *piece);
                }
            }
            EXPECT_EQ(seen, r.movers);
        }
    // The warning ahead of a mover must sound as that mover: the forecast names it alike.
    for (const Row& r : rows) {
        std::set<Named> forecast;
        for (const ForecastMover& m : moverTimetable(r.level)->movers)
            forecast.insert({m.piece, m.kind, m.ordinal});
        EXPECT_EQ(forecast, r.movers) << windowName(r.level);
    }
}

// The loop walker's moves chain: each starts where the last one ended, and a step of its
// cycle that does not move it reports nothing.
TEST(Happenings, EachMoveStartsWhereTheLastEnded) {
    Watched play;
    play.open(W::Level3);
    Place at{play.piece(W::Level3, level3::kLoopWalker).left,
             play.piece(W::Level3, level3::kLoopWalker).top};
    int moves = 0;
    for (int tick = 0; tick < 40; ++tick) {
        play.advance(250);
        for (const PieceMoved& m : only<PieceMoved>(play.take())) {
            if (m.piece != level3::kLoopWalker) continue;
            EXPECT_EQ(m.from, at) << "move " << moves;
            EXPECT_NE(m.from, m.to);
            at = m.to;
            ++moves;
        }
    }
    EXPECT_EQ(at, (Place{play.piece(W::Level3, level3::kLoopWalker).left,
                         play.piece(W::Level3, level3::kLoopWalker).top}));
    EXPECT_GE(moves, 20);
}

// A death tick hides the hero once and recolours the scanned barriers, in each level's order of
// death steps; later ticks recolour from the colours the last one left.
TEST(Happenings, TheDeathFlashHidesTheHeroAndRecoloursTheBarriers) {
    for (const LevelFacts* l : allLevels()) {
        SCOPED_TRACE(l->name);
        Watched play;
        play.open(l->window);
        play.dieFromStart(l->window);
        const std::vector<Happening> first = play.take();
        EXPECT_EQ(only<PieceHidden>(first), (std::vector<PieceHidden>{{l->window, l->hero}}));
        const auto at = [&](DeathStage s) {
            return std::find(l->deathOrder.begin(), l->deathOrder.end(), s);
        };
        EXPECT_EQ(firstAt<PieceHidden>(first) < firstAt<PieceRecoloured>(first),
                  at(DeathStage::HideHero) < at(DeathStage::Recolour));
        std::vector<Color> shown(std::size_t(l->firstBarrier + l->recoloured), look::barrierBlue);
        for (int tick = 0; tick < 3; ++tick) {
            const std::vector<Happening> all = tick == 0 ? first : play.take();
            for (const PieceRecoloured& c : only<PieceRecoloured>(all)) {
                ASSERT_GE(c.piece, l->firstBarrier);
                ASSERT_LT(c.piece, l->firstBarrier + l->recoloured);
                EXPECT_EQ(c.from, shown[std::size_t(c.piece)]);
                EXPECT_NE(c.from, c.to);
                shown[std::size_t(c.piece)] = c.to;
            }
            if (tick > 0) {
                EXPECT_TRUE(only<PieceHidden>(all).empty());
            }
            for (int b = l->firstBarrier; b < l->firstBarrier + l->recoloured; ++b)
                EXPECT_EQ(play.piece(l->window, b).fill, shown[std::size_t(b)]);
            play.advance(100);
        }
    }
}

// The window changes of a player's way through the screens, each only when it happens.
TEST(Happenings, WindowsOpenCloseShowHideAndAreEnabledOrDisabled) {
    using C = WindowChange;
    struct Row {
        const char* what;
        std::function<void(Play&)> before;
        std::function<void(Play&)> act;
        std::vector<WindowChanged> changes;
    };
    const auto atSelect = [](Play& p) {
        p.click(W::Title, "cmdStart");
        p.click(W::Select, "cmdEasy");
    };
    const auto deadLevel1 = [](Play& p) {
        p.openLevel(W::Level1);
        p.dieFromStart(W::Level1);
    };
    const Row rows[] = {
        {"Start",
         [](Play&) {},
         [](Play& p) { p.click(W::Title, "cmdStart"); },
         {{W::Select, C::Opened}, {W::Select, C::Shown}, {W::Title, C::Hidden}}},
        {"a level from the select window",
         atSelect,
         [](Play& p) { p.click(W::Select, "cmdLevel1"); },
         {{W::Level1, C::Opened}, {W::Level1, C::Shown}, {W::Select, C::Closed}}},
        {"Back to the title",
         atSelect,
         [](Play& p) { p.click(W::Select, "cmdBack"); },
         {{W::Title, C::Shown}, {W::Select, C::Hidden}}},
        // The level is disabled once and the game-over window shown once, though the tick
        // shows it again at every barrier.
        {"the first death tick",
         [](Play& p) {
             p.openLevel(W::Level1);
             p.type(W::Level1, "8");
         },
         [](Play& p) { p.advance(100); },
         {{W::Level1, C::Disabled}, {W::GameOver, C::Opened}, {W::GameOver, C::Shown}}},
        // RETRY reads the death marker of each level; reading it on the closed game-over window
        // creates that window again, hidden.
        {"RETRY LEVEL",
         deadLevel1,
         [](Play& p) { p.click(W::GameOver, "cmdRetry"); },
         {{W::Level1, C::Closed},
          {W::Level1, C::Opened},
          {W::Level1, C::Shown},
          {W::GameOver, C::Closed},
          {W::GameOver, C::Opened}}},
        {"a level's close box",
         [](Play& p) { p.openLevel(W::Level3); },
         [](Play& p) { p.game.closeRequest(W::Level3); },
         {{W::Level3, C::Closed}, {W::Title, C::Shown}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Watched play;
        r.before(play);
        play.take();
        r.act(play);
        EXPECT_EQ(only<WindowChanged>(play.take()), r.changes);
    }
}

} // namespace zorvik::test
