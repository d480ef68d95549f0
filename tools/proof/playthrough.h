#pragma once

// Levels played one after the other from program start: the select window's clicks open the
// first, and each next level is solved from the state the exit of the one before left, step
// counters and all.

#include "proof/log.h"
#include "proof/solver.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik::proof {

struct LevelRun {
    const LevelGoal* goal;
    Route route;
};

struct Playthrough {
    std::string difficulty;
    std::vector<LogEvent> opening; // Start, the difficulty, the first level's button
    std::vector<LevelRun> levels;  // the levels won, in order
    std::string failure;           // why the next level was not won; empty if all were
};

// The select window's button for "easy", "moderate", "hard" or "insane".
std::optional<std::string_view> difficultyButton(std::string_view difficulty);

// Fails (see `failure`) on an unknown difficulty or level, on a level whose window the one
// before did not open, and on a level the search cannot win.
Playthrough playLevels(std::string_view difficulty, const std::vector<int>& levels,
                       TimerOrder order, const SolveOptions& options);

// The whole schedule as an input log, with comments, from program start.
std::string playthroughLog(const Playthrough& play);

} // namespace zorvik::proof
