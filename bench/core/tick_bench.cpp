// One event of each kind that the game handles while a level is played, timed through the
// public API on a game prepared the way a player gets there: as the proof tools and the solver
// run it, keeping nothing of what happened, and (".kept") as the front end runs it, keeping
// the happenings and taking them after each event into the one buffer it hands back.

#include "core_benchmarks.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "prepared_games.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace zorvik::bench {

namespace {

struct TickCase {
    std::string_view name;
    WindowId level;
    int timer;
    int deathTimer;
    std::u16string_view setupKeys; // typed before timing; a step onto a barrier arms the death
};

// A step up from the hero's starting cell on Level 3 lands on a barrier and arms the death.
constexpr TickCase kTicks[] = {
    {"level1/Googa2Tmr", WindowId::Level1, level1::googa2Timer, level1::deathTimer, u""},
    {"level1/GoogaTmr", WindowId::Level1, level1::googa1Timer, level1::deathTimer, u""},
    {"level2/Googa4tmr", WindowId::Level2, level2::googa4Timer, level2::deathTimer, u""},
    {"level2/GoogaTmr", WindowId::Level2, level2::googa1Timer, level2::deathTimer, u""},
    {"level2/GppgaTmr2", WindowId::Level2, level2::googa3Timer, level2::deathTimer, u""},
    {"level3/googatmr", WindowId::Level3, level3::squadTimer, level3::deathTimer, u""},
    {"level3/googatmr2", WindowId::Level3, level3::walkerTimer, level3::deathTimer, u""},
    {"level3/walltmr", WindowId::Level3, level3::wallTimer, level3::deathTimer, u""},
    {"level3/dietmr", WindowId::Level3, level3::deathTimer, level3::deathTimer, u"8"},
};

// What a listener does with the happenings of each event: it takes them, handing its buffer
// back, so that a steady game allocates nothing for them. A game nobody listens to is timed
// without any of this, as it was before anything was kept.
template <bool kKept> struct Listener {
    explicit Listener(Game& game)
        : game(game) {
        game.keepHappenings(kKept);
    }
    void take() {
        if constexpr (kKept) {
            game.takeHappenings(taken);
            benchmark::DoNotOptimize(taken.data());
        }
    }
    Game& game;
    std::vector<Happening> taken;
};

// Every other timer of the level is stopped, so that one period of the measured timer is one
// tick of it and nothing else.
template <bool kKept> void timerTick(benchmark::State& state, const TickCase& c) {
    Game game = openLevel(c.level, "cmdEasy");
    Listener<kKept> listener(game);
    for (char16_t key : c.setupKeys) game.type(c.level, key);
    const int timers = int(game.window(c.level).design().timers.size());
    for (int t = 0; t < timers; ++t)
        if (t != c.timer) game.setTimerEnabled(c.level, t, false);
    if (!game.timerEnabled(c.level, c.timer)) {
        state.SkipWithError("the measured timer is not running");
        return;
    }

    listener.take();
    for (auto _ : state) {
        game.advanceTo(game.now() + game.timerInterval(c.level, c.timer));
        listener.take();
        benchmark::ClobberMemory();
    }

    // A tick that armed the death would have let death ticks into the figure.
    if (c.timer != c.deathTimer && game.timerEnabled(c.level, c.deathTimer))
        state.SkipWithError("the hero died during the run");
    if (!game.window(c.level).isOpen()) state.SkipWithError("the level window closed");
}

struct KeyCase {
    std::string_view name;
    WindowId level;
    int deathTimer;
    char16_t setupKey;   // onto a free cell beside another free one
    char16_t away, back; // two steps between the two free cells, each with its barrier scan
};

constexpr KeyCase kKeys[] = {
    {"level1/key", WindowId::Level1, level1::deathTimer, u'2', u'6', u'4'},
    {"level3/key", WindowId::Level3, level3::deathTimer, u'2', u'4', u'6'},
};

template <bool kKept> void keyStep(benchmark::State& state, const KeyCase& c) {
    Game game = openLevel(c.level, "cmdEasy");
    Listener<kKept> listener(game);
    game.type(c.level, c.setupKey);
    listener.take();
    bool away = true;
    for (auto _ : state) {
        game.type(c.level, away ? c.away : c.back);
        listener.take();
        away = !away;
        benchmark::ClobberMemory();
    }
    if (game.timerEnabled(c.level, c.deathTimer)) state.SkipWithError("a step hit a barrier");
}

template <bool kKept> void registerAll(const std::string& suffix) {
    for (const TickCase& c : kTicks)
        benchmark::RegisterBenchmark(("tick/" + std::string(c.name) + suffix).c_str(),
                                     [&c](benchmark::State& s) { timerTick<kKept>(s, c); });
    for (const KeyCase& c : kKeys)
        benchmark::RegisterBenchmark(("step/" + std::string(c.name) + suffix).c_str(),
                                     [&c](benchmark::State& s) { keyStep<kKept>(s, c); });
}

} // namespace

void registerTickBenchmarks() {
    registerAll<false>("");
    registerAll<true>("/kept");
}

} // namespace zorvik::bench
