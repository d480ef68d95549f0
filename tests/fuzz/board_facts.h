#pragma once

// What the checks and the guide need to know about each level window, as data.

#include "engine/patrol.h"
#include "level_facts.h"
#include "toolkit/game.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zorvik::fuzz {

// A phase counter that runs 1, 2, ..., length and is then set to resetTo, one phase per tick of
// its timer.
struct CyclicCounter {
    int variable;
    int timer;
    std::int16_t length;
    std::int16_t resetTo;
    bool setsItsTimersInterval = false; // Level 3's wall cycle

    std::int16_t next(std::int16_t c) const {
        return c + 1 == length ? resetTo : std::int16_t(c + 1);
    }
};

// A Googa of Levels 1 and 2: where it stands is a function of its counter.
struct TrackedGooga {
    int piece;
    int counter; // index into LevelFacts::counters
    std::span<const Waypoint> track;
};

// A timer whose interval the load handler takes from the difficulty word.
struct TempoTimer {
    int timer;
    int design;
    std::array<int, 4> byWord; // easy, moderate, hard, insane

    int expected(std::string_view word) const;
};

// What a tick of the timer behind one of a level's counters does besides moving its Googas.
using Exit = test::Exit;
struct TickChecks {
    int counter;              // index into LevelFacts::counters: it moves on every tick
    std::vector<int> contact; // Googas tested against the hero
    bool reveals;
    Exit exit;
};

struct LevelFacts {
    WindowId window;
    int hero, door, deathTimer;
    std::vector<int> gems;
    bool revealNeedsEveryGem; // Levels 1 and 2; on Level 3 one gem taken shows the door
    int firstBarrier, barriers, recoloured;
    std::vector<CyclicCounter> counters;
    std::vector<TrackedGooga> googas; // those that walk a track
    std::vector<int> allGoogas;
    std::vector<TempoTimer> tempo;
    std::vector<TickChecks> ticks;
    WindowId next;        // opened by the door exit
    int walkerTimer = -1; // Level 3's walker, whose counter is no simple cycle

    const Piece& designPiece(int piece) const;
};

// Level 3's counters in LevelFacts::counters; the walker's is no simple cycle and stands apart.
inline constexpr int kSquadCounter = 0, kWallCounter = 1;

inline constexpr std::array<std::string_view, 4> kDifficultyWords{"easy", "moderate", "hard",
                                                                  "insane"};
inline constexpr int kDeathTimerInterval = 100;

const std::array<LevelFacts, 3>& levels();
const LevelFacts* levelFacts(WindowId window);

} // namespace zorvik::fuzz
