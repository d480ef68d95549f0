/*
 * Sets the speed of a level's movers by matching the settings holder's caption against the
 * difficulty words and looking up the interval in a table. Timers not listed, such as Level 2's
 * Googa4tmr, are left alone.
 */
#include "patrols/tempo.h"

#include "app/difficulty.h"
#include "levels/level1.h"
#include "levels/level2.h"
#include "levels/level3.h"
#include "toolkit/game.h"

#include <array>
#include <vector>

namespace zorvik {

namespace {
struct TempoRow {
    WindowId level;
    std::vector<int> timers;
    // Indexed by position in kDifficulties, so both must keep the same order and kDifficulties may
    // not grow past four entries.
    std::array<int, 4> intervals; // easy, moderate, hard, insane
};

const std::array<TempoRow, 3>& tempoTable() {
    static const std::array<TempoRow, 3> table{{
        {WindowId::Level1, {level1::Googa2Tmr, level1::GoogaTmr}, {250, 200, 150, 50}},
        {WindowId::Level2, {level2::GppgaTmr2, level2::GoogaTmr}, {250, 200, 150, 100}},
        {WindowId::Level3,
         {level3::googatmr, level3::googatmr2, level3::walltmr},
         {250, 200, 140, 100}},
    }};
    return table;
}
} // namespace

void applyTempo(Game& game, WindowId level) {
    const std::string_view word = game.caption(kSettingsHolder);
    for (const TempoRow& row : tempoTable()) {
        if (row.level != level) continue;
        for (std::size_t d = 0; d < kDifficulties.size(); ++d) {
            if (word != kDifficulties[d].word) continue;
            // All timers in a row get the same value: "hard" on Level 3 gives each of the three
            // 140.
            for (int timer : row.timers) game.setTimerInterval(level, timer, row.intervals[d]);
        }
    }
}

} // namespace zorvik
