#pragma once

#include "toolkit/window.h"

#include <array>
#include <string_view>

namespace zorvik {

class Game;

// The settings holder is never shown: its caption carries the difficulty word.
inline constexpr WindowId kSettingsHolder = WindowId::Settings;

struct Difficulty {
    std::string_view button;
    std::string_view word; // read by every level window's load handler
    std::string_view echo; // shown in the select window's txt1
};

inline constexpr std::array<Difficulty, 4> kDifficulties{{
    {"cmdEasy", "easy", "Easy!"},
    {"cmdModerate", "moderate", "Moderate!"},
    {"cmdHard", "hard", "Hard!"},
    {"cmdInsane", "insane", "insane!"},
}};

void chooseDifficulty(Game& game, const Difficulty& difficulty);

} // namespace zorvik
